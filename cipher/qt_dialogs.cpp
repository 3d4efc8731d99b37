// The tools' input box and completion box, as Qt dialogs.

#include "cipher/qt_dialogs.h"

#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>

namespace kestrom::cipher {

std::optional<std::string> QtDialogs::ask(const std::string& prompt) {
    bool accepted = false;
    const QString text = QInputDialog::getText(nullptr, QString(), QString::fromStdString(prompt),
                                               QLineEdit::Normal, QString(), &accepted);
    if (!accepted) return std::nullopt;
    // The path exactly as typed, in the file system's own encoding.
    return QFile::encodeName(text).toStdString();
}

void QtDialogs::tell(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace kestrom::cipher
