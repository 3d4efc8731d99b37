// How long a user waits for the Kestrom window, from the moment the program is started until
// its board is shown and laid out, against a bare Qt main window of the same size shown by
// the same build: what the toolkit costs anyway.
//
// A third kind, reported for reference only, is the same bare window with one Chinese
// caption in the board's bold Song face and one text box in its regular face: it pays for
// the system's font list and the two CJK faces, which any window showing the board's text
// pays, and so marks the floor under Kestrom's own figure.
//
// Every start is a fresh process (this program run again with a mode argument), timed from
// the fork until the child says its window is exposed and laid out. The kinds take turns so
// that a busy moment of the machine falls on all alike; the medians and the ratio are printed.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "fonts.h"
#include "language.h"
#include "main_window.h"

namespace {

using kestrom::bench::median;

constexpr int kRuns = 15;

enum class Kind { Kestrom, Bare, SongFloor };

// The child: brings up its window, says so on stdout with the window's outer size, and ends.
int showWindow(Kind kind, int argc, char** argv, int width, int height) {
    if (kind != Kind::Bare) kestrom::setUpFonts();
    QApplication app(argc, argv);
    if (kind == Kind::Kestrom) kestrom::installTranslations("kestrom");
    std::unique_ptr<QMainWindow> window;
    if (kind == Kind::Kestrom) {
        window = std::make_unique<kestrom::MainWindow>();
    } else {
        window = std::make_unique<QMainWindow>();
        window->resize(width, height);
        if (kind == Kind::SongFloor) {
            auto* client = new QWidget;
            window->setCentralWidget(client);
            const QString song = QString::fromUtf8(kestrom::kSongFamily);
            auto* caption = new QLabel(QString::fromUtf8("1号柱"), client);
            QFont bold(song, 12);
            bold.setBold(true);
            caption->setFont(bold);
            caption->move(100, 300);
            auto* box = new QPlainTextEdit(client);
            box->setFont(QFont(song, 12));
            box->setPlainText(QString::fromUtf8("单步演示或手工操作过程如下："));
            box->setGeometry(10, 350, 400, 150);
        }
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return 1;
    QApplication::processEvents();  // the layout that follows the first show
    std::printf("shown %d %d\n", window->width(), window->height());
    std::fflush(stdout);
    return 0;
}

// Starts this program in a child mode; returns the seconds until it reports its window
// shown, and the report.
double timeStart(const std::vector<std::string>& args, std::string& report) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        // Qt's start-up notes on a headless machine; run a child mode by hand to see them.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        static char self[] = "/proc/self/exe";
        argv.push_back(self);
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(self, argv.data());
        _exit(127);
    }
    close(out[1]);
    report.clear();
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') report += c;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (report.rfind("shown", 0) != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child did not show its window: " + report);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        const std::string mode = argv[2];
        const Kind kind = mode == "kestrom" ? Kind::Kestrom
                          : mode == "text"  ? Kind::SongFloor
                                            : Kind::Bare;
        const int width = argc >= 5 ? std::atoi(argv[3]) : 0;
        const int height = argc >= 5 ? std::atoi(argv[4]) : 0;
        return showWindow(kind, argc, argv, width, height);
    }

    // Every child starts with the settings a new user has.
    const kestrom::bench::NewUserSettings settings;

    // One start of each, not counted, warms the caches and tells the Kestrom window's size.
    std::string report;
    timeStart({"--child", "kestrom"}, report);
    int width = 0, height = 0;
    std::sscanf(report.c_str(), "shown %d %d", &width, &height);
    const std::string w = std::to_string(width), h = std::to_string(height);
    const std::vector<std::string> bare = {"--child", "bare", w, h};
    const std::vector<std::string> text = {"--child", "text", w, h};
    timeStart(bare, report);
    timeStart(text, report);

    std::vector<double> kestrom, baseline, withText;
    for (int run = 0; run < kRuns; ++run) {
        baseline.push_back(timeStart(bare, report));
        kestrom.push_back(timeStart({"--child", "kestrom"}, report));
        withText.push_back(timeStart(text, report));
    }
    const double k = median(kestrom), b = median(baseline), t = median(withText);
    std::printf("startup bare QMainWindow %dx%d: median %.1f ms over %d starts\n", width, height,
                b * 1e3, kRuns);
    std::printf("startup Kestrom window: median %.1f ms over %d starts\n", k * 1e3, kRuns);
    std::printf("startup ratio Kestrom / bare: %.2f (goal at most 1.5)\n", k / b);
    std::printf(
        "startup for reference, bare window with one Song-face caption and text box: median "
        "%.1f ms, "
        "Kestrom / that %.2f\n",
        t * 1e3, k / t);
    return 0;
}
