// Kestrom: starts the window, or says why it cannot without a display.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop_entry.h"
#include "fonts.h"
#include "language.h"
#include "main_window.h"

namespace {

// Without a display Qt would abort with a plugin trace; say what is missing instead.
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "Kestrom needs a graphical display and none is set (DISPLAY or "
                     "WAYLAND_DISPLAY): run it from a desktop session, or give it a virtual one "
                     "(apt-get install xvfb, then: xvfb-run -a Kestrom).\n");
        return 1;
    }
    kestrom::setUpFonts();
    QApplication app(argc, argv);  // takes the arguments Qt knows out of argv
    kestrom::presentAsDesktopEntry(KESTROM_DESKTOP_ID);
    kestrom::installTranslations("kestrom");
    kestrom::MainWindow form;
    form.show();
    // A lesson's prepared moment, once the window stands with its start-up board.
    // "--program file.py" opens that program in the 写程序 panel, not run; the rest is a lesson's
    // prepared moment.
    std::vector<std::string> arguments;
    QString program;
    for (int k = 1; k < argc; ++k) {
        if (std::string(argv[k]) == "--program" && k + 1 < argc) {
            program = QString::fromLocal8Bit(argv[++k]);
            continue;
        }
        arguments.push_back(QString::fromLocal8Bit(argv[k]).toStdString());
    }
    form.openCommandLine(arguments);
    if (!program.isEmpty()) form.showProgramPanel().openFile(program);
    return app.exec();
}
