// Reading and writing the view settings file.

#include "settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace kestrom {

namespace {

QString key(std::string_view name) {
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Makes room for the file where something that is not a file stands: a FIFO there would
// block every read and write, a folder would refuse both. Only an empty folder is removed;
// one with anything in it is the user's and is left alone, and the settings are not kept.
bool clearPlace(const QString& path) {
    const QFileInfo place(path);
    if (!place.exists() || place.isFile()) return true;
    if (place.isDir()) return QDir().rmdir(path);
    return QFile::remove(path);
}

}  // namespace

QString settingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kestrom/Kestrom.conf");
}

ViewSettings readSettingsFile(const QString& path) {
    // Only a regular file is read: QSettings would wait forever on a FIFO.
    if (!QFileInfo(path).isFile()) return ViewSettings{};
    const QSettings file(path, QSettings::IniFormat);
    return readViewSettings([&file](std::string_view name) -> std::optional<std::string> {
        const QVariant value = file.value(key(name));
        // A value of another type (a list, a number saved as a variant) is no setting of ours.
        if (value.typeId() != QMetaType::QString) return std::nullopt;
        return value.toString().toStdString();
    });
}

QByteArray readCallPictureGeometry(const QString& path) {
    if (!QFileInfo(path).isFile()) return {};
    const QSettings file(path, QSettings::IniFormat);
    const QVariant value = file.value(key(kCallPictureGeometryKey));
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

bool writeSettingsFile(const QString& path, const ViewSettings& settings,
                       const QByteArray& callPictureGeometry) {
    if (!clearPlace(path) || !QDir().mkpath(QFileInfo(path).path())) return false;
    QSettings file(path, QSettings::IniFormat);
    // QSettings keeps whatever else it could parse in a damaged file; the file is ours, and
    // only our values are written back.
    file.clear();
    file.setValue(key(kTextSizeKey), QString::fromStdString(textSizeText(settings)));
    file.setValue(key(kGlidesKey), QString::fromStdString(glidesText(settings)));
    file.setValue(key(kRunSpeedKey), QString::fromStdString(runSpeedText(settings)));
    file.setValue(key(kCallPictureKey), QString::fromStdString(callPictureText(settings)));
    file.setValue(key(kCallPictureShareKey),
                  QString::fromStdString(callPictureShareText(settings)));
    file.setValue(key(kCallPictureWindowKey),
                  QString::fromStdString(callPictureWindowText(settings)));
    if (!callPictureGeometry.isEmpty())
        file.setValue(key(kCallPictureGeometryKey), callPictureGeometry);
    file.sync();
    // A format error of the old file stays reported, though the new one is written.
    return file.status() != QSettings::AccessError;
}

}  // namespace kestrom
