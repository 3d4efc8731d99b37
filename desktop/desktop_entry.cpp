// The window icon from the program's resources and the desktop file name, set once per program.

#include "desktop_entry.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QString>

namespace kestrom {

void presentAsDesktopEntry(const char* id) {
    const QString name = QString::fromLatin1(id);
    const QDir sizes(QStringLiteral(":/icons/") + name);
    QIcon icon;
    for (const QString& file : sizes.entryList(QDir::Files)) icon.addFile(sizes.filePath(file));
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(name);
}

}  // namespace kestrom
