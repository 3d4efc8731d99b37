// What the marks of a recursion decomposition's open calls cost the user on the real window,
// offscreen, driven through the menu's action as F6 would, at 10 discs. Figures that are compared
// are measured side by side, command for command in turns, in windows of their own, so that a
// machine busy with other work weighs on both alike:
//   (e) with the marks on, the first 100 commands of a decomposition against the last 100 but the
//       completing one, made in a second window brought that far beforehand: marking that grew
//       with the tree would show;
//   (f) each command of a whole decomposition with the marks on against the same command in a
//       window with them off.
// Each figure is a median over repeated runs; each window is painted after each of its commands,
// timed apart, and reported with it as well, since the tints are painted there.

#include <QAction>
#include <QApplication>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench_support.h"
#include "fonts.h"

namespace {

using kestrom::bench::answering;
using kestrom::bench::median;
using kestrom::bench::seconds;

// One window with its own game, at 10 discs.
class Window : public kestrom::bench::TenDiscWindow {
  public:
    explicit Window(bool marks) { form().view().setCallMarks(marks); }

    void startAgain() {
        action("startAgain")->trigger();
        QApplication::processEvents();
    }

    // One F6, timed, then the painting it asked for, timed apart.
    void step(std::vector<double>& command, std::vector<double>& painted) {
        const double c = seconds([&] { action("decompositionStep")->trigger(); });
        const double p = seconds([] { QApplication::processEvents(); });
        command.push_back(c);
        painted.push_back(c + p);
    }

    void steps(int count) {
        for (int k = 0; k < count; ++k) action("decompositionStep")->trigger();
        QApplication::processEvents();
    }

    // The completing F6, with its congratulation answered.
    void complete() {
        answering([&] { action("decompositionStep")->trigger(); });
        QApplication::processEvents();
        if (form().state().pegStack[3][0] != 10) throw std::runtime_error("did not complete");
    }
};

constexpr int kCommands = 2046;

void report(const char* what, const std::vector<double>& a, const std::vector<double>& b,
            const char* aName, const char* bName) {
    std::printf("marks %s: %s median %.1f us, %s median %.1f us, ratio %.2f\n", what, aName,
                median(a) * 1e6, bName, median(b) * 1e6, median(a) / median(b));
}

// (e) The first 100 commands in one window, the last 100 in another, in turns.
void firstAndLast(int runs) {
    Window early(true), late(true);
    std::vector<double> first, last, firstPainted, lastPainted;
    for (int run = 0; run < runs; ++run) {
        early.startAgain();
        late.startAgain();
        late.steps(kCommands - 101);
        for (int k = 0; k < 100; ++k) {
            early.step(first, firstPainted);
            late.step(last, lastPainted);
        }
        late.complete();
    }
    std::printf("marks (e) decompositionStep at 10 discs with the marks on, %d runs side by side\n",
                runs);
    report("(e) with the window painted", lastPainted, firstPainted, "last 100", "first 100");
    report("(e)", last, first, "last 100 (before the completing one)", "first 100");
    std::printf("marks (e) ratio last 100 / first 100 with the marks on: %.2f (goal at most 1.2)\n",
                median(last) / median(first));
}

// (f) Every command of a decomposition with the marks on and off, in turns.
void onAndOff(int runs) {
    Window marked(true), plain(false);
    std::vector<double> on, off, onPainted, offPainted;
    for (int run = 0; run < runs; ++run) {
        marked.startAgain();
        plain.startAgain();
        for (int k = 1; k < kCommands; ++k) {
            marked.step(on, onPainted);
            plain.step(off, offPainted);
        }
        marked.complete();
        plain.complete();
    }
    std::printf("marks (f) decompositionStep x2045 at 10 discs, %d runs side by side\n", runs);
    report("(f) with the window painted", onPainted, offPainted, "marks on", "marks off");
    report("(f)", on, off, "marks on", "marks off");
    std::printf("marks (f) ratio marks on / marks off: %.2f (goal at most 1.3)\n",
                median(on) / median(off));
}

}  // namespace

int main(int argc, char** argv) {
    const kestrom::bench::NewUserSettings settings;
    kestrom::setUpFonts();
    QApplication app(argc, argv);
    firstAndLast(10);
    onAndOff(5);
    return 0;
}
