// Runs one tool with the Qt boxes: the entry point both tool programs share.

#include "cipher/qt_tool.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "cipher/qt_dialogs.h"
#include "cipher/tool.h"

namespace kestrom::cipher {

int runWithQt(Direction d) {
    const QString name = QString::fromUtf8(wordsFor(d).name);
    QApplication::setApplicationName(name);
    QApplication::setApplicationDisplayName(name);
    // The boxes' standard buttons (OK, Cancel) in Chinese, like the prompts.
    QTranslator buttons;
    if (buttons.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&buttons);
    QtDialogs dialogs;
    return runTool(d, dialogs);
}

}  // namespace kestrom::cipher
