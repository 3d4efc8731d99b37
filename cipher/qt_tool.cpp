// Runs one tool with the Qt boxes: the entry point both tool programs share.

#include "cipher/qt_tool.h"

#include <QApplication>
#include <QString>

#include "cipher/qt_dialogs.h"
#include "cipher/tool.h"
#include "language.h"

namespace kestrom::cipher {

int runWithQt(Direction d) {
    // The program keeps its Chinese name; its boxes show the name in the user's language.
    QApplication::setApplicationName(QString::fromStdString(toolWordsIn(sourceLanguage(), d).name));
    installTranslations("tools");
    QApplication::setApplicationDisplayName(
        QString::fromStdString(toolWordsIn(installedLanguage(), d).name));
    QtDialogs dialogs;
    return runTool(d, dialogs, systemFileSystem(), installedLanguage());
}

}  // namespace kestrom::cipher
