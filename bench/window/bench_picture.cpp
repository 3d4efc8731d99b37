// What the recursion picture costs the user on the real window, offscreen, driven through the
// menu's actions as the keys would, at 10 discs. Figures compared are measured side by side, a
// command in each window in turns, so that a machine busy with other work weighs on both alike:
//   (g) with the picture shown, the first 100 F6 of a decomposition against the last 100 but the
//       completing one, made in a second window brought that far beforehand: a picture whose
//       cost grew with the decomposition would show;
//   (h) each F6 of a whole decomposition with the picture shown against the same F6 in a window
//       with it hidden;
//   (i) 自动分解 at 中速 in real time with the picture shown: the share of the frames of the
//       picture's movements (each tick of its animation) that the call tree is painted in.
// Each window is painted after each command, and that is timed with it.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QVariantAnimation>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench_support.h"
#include "fonts.h"

namespace {

using kestrom::bench::answering;
using kestrom::bench::median;
using kestrom::bench::seconds;

constexpr int kCommands = 2046;

// One window with its own game, at 10 discs, the picture shown or hidden.
class Window : public kestrom::bench::TenDiscWindow {
  public:
    explicit Window(bool picture) {
        if (action("callPicture")->isChecked() != picture) action("callPicture")->trigger();
        QApplication::processEvents();
    }

    void startAgain() {
        action("startAgain")->trigger();
        QApplication::processEvents();
    }

    // One F6 and the painting it asks for, timed together.
    double step() {
        return seconds([&] {
            action("decompositionStep")->trigger();
            QApplication::processEvents();
        });
    }

    void steps(int count) {
        for (int k = 0; k < count; ++k) action("decompositionStep")->trigger();
        QApplication::processEvents();
    }

    void complete() {
        answering([&] { action("decompositionStep")->trigger(); });
        QApplication::processEvents();
        if (form().state().pegStack[3][0] != 10) throw std::runtime_error("did not complete");
    }
};

void report(const char* what, const std::vector<double>& a, const std::vector<double>& b,
            const char* aName, const char* bName, const char* goal) {
    std::printf("picture %s: %s median %.1f us, %s median %.1f us, ratio %.2f (goal %s)\n", what,
                aName, median(a) * 1e6, bName, median(b) * 1e6, median(a) / median(b), goal);
}

void firstAndLast(int runs) {
    Window early(true), late(true);
    std::vector<double> first, last;
    for (int run = 0; run < runs; ++run) {
        early.startAgain();
        late.startAgain();
        late.steps(kCommands - 101);
        for (int k = 0; k < 100; ++k) {
            first.push_back(early.step());
            last.push_back(late.step());
        }
        late.complete();
    }
    report("(g) F6 at 10 discs, shown", last, first, "last 100", "first 100", "at most 1.2");
}

void shownAndHidden(int runs) {
    Window shown(true), hidden(false);
    std::vector<double> on, off;
    for (int run = 0; run < runs; ++run) {
        shown.startAgain();
        hidden.startAgain();
        for (int k = 1; k < kCommands; ++k) {
            on.push_back(shown.step());
            off.push_back(hidden.step());
        }
        shown.complete();
        hidden.complete();
    }
    report("(h) F6 x2045 at 10 discs", on, off, "shown", "hidden", "at most 1.5");
}

// Counts the frames of the picture's movement (each new place of its boxes) and those the call
// tree was painted in before the next one came: a frame is painted once at most. The last frame
// of a movement is painted after the movement has ended, and counts too.
class MovementFrames : public QObject {
  public:
    MovementFrames(QWidget* tree, QVariantAnimation* movement) {
        tree->installEventFilter(this);
        connect(movement, &QVariantAnimation::valueChanged, this, [this, movement] {
            if (movement->state() != QAbstractAnimation::Running) return;
            ++frames;
            waiting_ = true;
        });
    }
    int frames = 0, painted = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && waiting_) {
            ++painted;
            waiting_ = false;
        }
        return false;
    }

  private:
    bool waiting_ = false;  // a frame of the movement not painted yet
};

void duringARun(int milliseconds) {
    Window w(true);
    w.action("runSpeed(2)")->trigger();  // 中速
    auto* movement = w.form().findChild<QVariantAnimation*>(QStringLiteral("callPictureMotion"));
    QWidget* tree = w.form().findChild<QWidget*>(QStringLiteral("callTree"));
    if (!movement || !tree) throw std::runtime_error("no picture");
    MovementFrames count(tree, movement);
    w.action("decompositionRun")->trigger();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    w.action("decompositionRun")->trigger();  // stops it
    std::printf(
        "picture (i) 自动分解 at 中速 for %d ms: %d movement frames, %d painted, share %.3f "
        "(goal at least 0.95)\n",
        milliseconds, count.frames, count.painted,
        count.frames ? double(count.painted) / count.frames : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    const kestrom::bench::NewUserSettings settings;
    kestrom::setUpFonts();
    QApplication app(argc, argv);
    firstAndLast(3);
    shownAndHidden(1);
    duringARun(8000);
    return 0;
}
