// Runs one tool with the Qt boxes: the entry point both tool programs share.

#include "cipher/qt_tool.h"

#include <QApplication>
#include <QString>
#include <iostream>

#include "cipher/command_line.h"
#include "cipher/qt_dialogs.h"
#include "cipher/tool.h"
#include "desktop_entry.h"
#include "language.h"

namespace kestrom::cipher {

int runWithQt(Direction d, const std::vector<std::string>& files) {
    // The program keeps its Chinese name; its boxes show the name in the user's language.
    QApplication::setApplicationName(QString::fromStdString(toolWordsIn(sourceLanguage(), d).name));
    installTranslations("tools");
    QApplication::setApplicationDisplayName(
        QString::fromStdString(toolWordsIn(installedLanguage(), d).name));
    QtDialogs dialogs;
    if (!files.empty())
        return runToolOnFiles(files, d, dialogs, systemFileSystem(), installedLanguage());
    return runTool(d, dialogs, systemFileSystem(), installedLanguage());
}

int runToolProgram(Direction d, int argc, char** argv, const char* desktopId) {
    const CommandLine command = readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    int qtArgc = 1;  // the program's name only
    if (command.request != CommandLine::Request::Shift) {
        QCoreApplication app(qtArgc, argv);
        installTranslations("tools");
        return answerOnTerminal(command, d, installedLanguage(), std::cout, std::cerr);
    }
    QApplication app(qtArgc, argv);
    presentAsDesktopEntry(desktopId);
    return runWithQt(d, command.files);
}

}  // namespace kestrom::cipher
