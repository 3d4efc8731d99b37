// What the marks of a recursion decomposition's open calls cost the user on the real window,
// offscreen, driven through the menu's action as F6 would: every command of a 10-disc
// decomposition but the last, timed one by one, in runs with the marks on and runs with them off
// taken in turns.
//   (e) with the marks on, the last 100 commands against the first 100: marking that grew with
//       the tree would show;
//   (f) one command with the marks on against one with them off, over all the commands.
// Each figure is a median; the window is painted after each command, timed apart, and reported
// with it as well, since the tints are painted there.

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

#include "fonts.h"
#include "main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs `act`, pressing OK on any message box it brings up (the completion of the puzzle).
void answering(const std::function<void()>& act) {
    QTimer look;
    look.setSingleShot(true);
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) box->button(QMessageBox::Ok)->click();
        look.start();
    });
    look.start();
    act();
    look.stop();
}

// The commands of one kind of run: each alone, and each with the painting after it.
struct Timings {
    std::vector<double> all, first, last, allPainted, firstPainted, lastPainted;
};

class Bench {
  public:
    Bench() {
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_)) throw std::runtime_error("no window");
        action("discCountEntry(10)")->trigger();
        QApplication::processEvents();
    }

    QAction* action(const char* name) {
        auto* a = form_.findChild<QAction*>(QString::fromLatin1(name));
        if (!a) throw std::runtime_error(std::string("no action ") + name);
        return a;
    }

    // One whole decomposition, its marks on or off from its new game on.
    void run(bool marks, Timings& t) {
        constexpr int kCommands = 2046;
        QAction* step = action("decompositionStep");
        action("startAgain")->trigger();  // takes any marks of the run before away
        form_.view().setCallMarks(marks);
        QApplication::processEvents();
        for (int k = 1; k < kCommands; ++k) {
            const double c = seconds([&] { step->trigger(); });
            const double p = seconds([] { QApplication::processEvents(); });
            t.all.push_back(c), t.allPainted.push_back(c + p);
            if (k <= 100) t.first.push_back(c), t.firstPainted.push_back(c + p);
            if (k >= kCommands - 100) t.last.push_back(c), t.lastPainted.push_back(c + p);
        }
        answering([&] { step->trigger(); });
        QApplication::processEvents();
        if (form_.state().pegStack[3][0] != 10) throw std::runtime_error("did not complete");
    }

    void measure(int runs) {
        Timings on, off;
        for (int r = 0; r < runs; ++r) {
            run(true, on);
            run(false, off);
        }
        form_.view().setCallMarks(true);
        std::printf(
            "marks (e) decompositionStep x2046 at 10 discs with the marks on, %d runs: first 100 "
            "median %.1f us, last 100 (before the completing one) median %.1f us\n",
            runs, median(on.first) * 1e6, median(on.last) * 1e6);
        std::printf(
            "marks (e) with the window painted: first 100 median %.1f us, last 100 median %.1f "
            "us, ratio %.2f\n",
            median(on.firstPainted) * 1e6, median(on.lastPainted) * 1e6,
            median(on.lastPainted) / median(on.firstPainted));
        std::printf(
            "marks (e) ratio last 100 / first 100 with the marks on: %.2f (goal at most 1.2)\n",
            median(on.last) / median(on.first));
        std::printf(
            "marks (e) the same with the marks off: first 100 median %.1f us, last 100 median "
            "%.1f us, ratio %.2f\n",
            median(off.first) * 1e6, median(off.last) * 1e6, median(off.last) / median(off.first));
        std::printf(
            "marks (f) one decompositionStep, median of all 2045: marks on %.1f us, marks off "
            "%.1f us\n",
            median(on.all) * 1e6, median(off.all) * 1e6);
        std::printf(
            "marks (f) with the window painted: marks on %.1f us, marks off %.1f us, ratio %.2f\n",
            median(on.allPainted) * 1e6, median(off.allPainted) * 1e6,
            median(on.allPainted) / median(off.allPainted));
        std::printf("marks (f) ratio marks on / marks off: %.2f (goal at most 1.3)\n",
                    median(on.all) / median(off.all));
    }

  private:
    kestrom::MainWindow form_;
};

}  // namespace

int main(int argc, char** argv) {
    kestrom::setUpFonts();
    QApplication app(argc, argv);
    Bench bench;
    bench.measure(5);
    return 0;
}
