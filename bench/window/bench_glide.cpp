// What moving pictures and larger text cost on the real window:
//   (a) a 10-disc 自动演示 at 慢速 with glides, run in real time: the share of the display's
//       frames (at its refresh rate) that are drawn while a disc glides, each with the disc one
//       step further;
//   (b) one frame of a glide against moving the same disc the same way one step by a mouse
//       drag, each with the window painted, taken in turns on a clock the benchmark moves;
//   (c) a text size change with both boxes full (the 2046 lines of a whole 10-disc
//       decomposition and its 1023 moves) against the same change with the boxes nearly empty:
//       what the full boxes add, against giving them their new font alone, is one layout of
//       their lines, not one per line.
// Each figure is a median over many samples, or a total over the run for (a).

#include <QAction>
#include <QAnimationDriver>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QVariantAnimation>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "fonts.h"
#include "text_size.h"

namespace {

using kestrom::bench::answering;
using kestrom::bench::median;
using kestrom::bench::seconds;

// Animations stand still while this is installed; (b) moves a glide frame by frame itself.
class StillClock : public QAnimationDriver {};

// Counts the frames the window draws: each paint of the window while a disc glides, with the
// disc where it was drawn.
class FrameCounter : public QObject {
  public:
    FrameCounter(QWidget* window, QVariantAnimation* glide) : glide_(glide) {
        window->installEventFilter(this);
    }
    struct Frame {
        qint64 at;  // milliseconds since the counter started
        QPoint disc;
    };
    std::vector<Frame> frames;
    QWidget* disc = nullptr;  // the disc gliding now
    QElapsedTimer clock;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && disc &&
            glide_->state() == QAbstractAnimation::Running)
            frames.push_back({clock.elapsed(), disc->pos()});
        return false;
    }

  private:
    QVariantAnimation* glide_;
};

class Bench : public kestrom::bench::TenDiscWindow {
  public:
    Bench() {
        glide_ = form().findChild<QVariantAnimation*>(QStringLiteral("discGlide"));
        if (!glide_ || !form().viewSettings().glides) throw std::runtime_error("glides are off");
    }

    QLabel* disc(int label) {
        return form().findChild<QLabel*>(QStringLiteral("disc(%1)").arg(label));
    }

    // (a) `steps` steps of the run at 慢速, in real time.
    void runFrames(int steps) {
        action("runSpeed(1)")->trigger();
        action("startAgain")->trigger();
        FrameCounter counter(&form(), glide_);
        std::vector<std::pair<qint64, qint64>> glides;  // start and end, ms
        QObject::connect(glide_, &QAbstractAnimation::stateChanged, glide_,
                         [&](QAbstractAnimation::State now, QAbstractAnimation::State) {
                             if (now == QAbstractAnimation::Running) {
                                 glides.push_back({counter.clock.elapsed(), -1});
                                 for (int i = 1; i <= 10; ++i)
                                     if (disc(i)->pos() != placed(i)) counter.disc = disc(i);
                             } else if (!glides.empty() && glides.back().second < 0) {
                                 glides.back().second = counter.clock.elapsed();
                             }
                         });
        counter.clock.start();
        action("demonstrationRun")->trigger();
        while (form().state().moveCount < steps) QTest::qWait(5);
        QTest::qWait(500);  // the last glide ends
        action("demonstrationRun")->trigger();
        QObject::disconnect(glide_, &QAbstractAnimation::stateChanged, glide_, nullptr);

        // Animations advance every 16 ms, Qt's animation timer, a little faster than a 60 Hz
        // display: each tick of a glide's time is a frame it should draw.
        constexpr double kTick = 16;
        const double refresh = form().screen()->refreshRate();
        int drawn = 0, counted = 0;
        for (const auto& [start, end] : glides) {
            if (end < 0) continue;
            ++counted;
            QPoint last(-1, -1);
            for (const auto& f : counter.frames)
                if (f.at >= start && f.at <= end && f.disc != last) ++drawn, last = f.disc;
        }
        const double ticks = counted * glide_->duration() / kTick;
        const double shown = counted * glide_->duration() * refresh / 1000;
        std::printf(
            "glide (a) 10-disc run at 慢速, %d glides of %d ms: %d frames drawn with the disc "
            "moved; %.0f animation ticks of 16 ms, %.0f frames of the %.0f Hz display\n",
            counted, glide_->duration(), drawn, ticks, shown, refresh);
        std::printf(
            "glide (a) share of the frames drawn while gliding: %.1f%% of the animation's ticks "
            "(goal at least 95%%), %.1f%% of the display's frames\n",
            100 * drawn / ticks, 100 * drawn / shown);
    }

    // (b) The frames of one glide of the top disc of peg 1 at the display's pace, against the
    // same disc dragged through the same places, each step with the window painted.
    void frameCost(int rounds) {
        StillClock still;
        still.install();
        const double frame = 1000 / form().screen()->refreshRate();
        std::vector<double> glideFrames, dragSteps;
        for (int round = 0; round < rounds; ++round) {
            action("startAgain")->trigger();
            action("demonstrationStep")->trigger();  // disc 1 glides from peg 1 to peg 2
            QApplication::processEvents();
            QLabel* moved = disc(10);
            std::vector<QPoint> path;
            for (double t = frame; t < glide_->duration(); t += frame) {
                glideFrames.push_back(seconds([&] {
                    glide_->setCurrentTime(int(t));
                    QApplication::processEvents();
                }));
                path.push_back(moved->pos());
            }
            glide_->setCurrentTime(glide_->duration());
            QApplication::processEvents();

            // The same disc, now on top of peg 2, carried by the mouse through the same places.
            const QPoint grab = moved->rect().center();
            const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                                   Qt::MouseButtons held) {
                QMouseEvent event(type, QPointF(at - moved->pos()), QPointF(at),
                                  QPointF(moved->parentWidget()->mapToGlobal(at)), button, held,
                                  Qt::NoModifier);
                QApplication::sendEvent(moved, &event);
            };
            const QPoint home = moved->pos();
            mouse(QEvent::MouseButtonPress, home + grab, Qt::LeftButton, Qt::LeftButton);
            for (auto place = path.rbegin(); place != path.rend(); ++place)
                dragSteps.push_back(seconds([&] {
                    mouse(QEvent::MouseMove, *place + grab, Qt::NoButton, Qt::LeftButton);
                    QApplication::processEvents();
                }));
            mouse(QEvent::MouseButtonRelease, home + grab, Qt::LeftButton, Qt::NoButton);
            QApplication::processEvents();
        }
        still.uninstall();
        const double g = median(glideFrames), d = median(dragSteps);
        std::printf(
            "glide (b) one glide frame with the window painted: median %.1f us over %zu frames\n",
            g * 1e6, glideFrames.size());
        std::printf(
            "glide (b) the same disc dragged one step through the same places: median %.1f us "
            "over %zu steps\n",
            d * 1e6, dragSteps.size());
        std::printf("glide (b) ratio glide frame / drag step: %.2f (goal at most 1.2)\n", g / d);
    }

    // (c) Text size changes in turns with the floor and with nearly empty boxes.
    void textSizeCost(int rounds) {
        form().resize(1500, 950);  // room for every size: no change grows the window
        QApplication::processEvents();
        QAction* larger = action("largerText");
        QAction* smaller = action("smallerText");
        QPlainTextEdit* boxes[] = {form().findChild<QPlainTextEdit*>("moveLogBox"),
                                   form().findChild<QPlainTextEdit*>("strategyBox")};
        const auto change = [&](std::vector<double>& into) {
            into.push_back(seconds([&] {
                larger->trigger();
                QApplication::processEvents();
            }));
            into.push_back(seconds([&] {
                smaller->trigger();
                QApplication::processEvents();
            }));
        };
        const auto fontsAlone = [&](std::vector<double>& into) {
            for (int percent : {125, 100})
                into.push_back(seconds([&] {
                    const QFont font =
                        kestrom::logBoxFont(kestrom::scaledPoints(kestrom::kLogBoxPoints, percent));
                    for (QPlainTextEdit* box : boxes) box->setFont(font);
                    QApplication::processEvents();
                }));
        };

        std::vector<double> emptyChanges;
        action("startAgain")->trigger();
        QApplication::processEvents();
        for (int round = 0; round < rounds; ++round) change(emptyChanges);

        QAction* step = action("decompositionStep");
        for (int k = 1; k < 2046; ++k) step->trigger();
        answering([&] { step->trigger(); });
        QApplication::processEvents();
        const qsizetype lines =
            boxes[0]->document()->blockCount() + boxes[1]->document()->blockCount();
        std::vector<double> fullChanges, floor;
        for (int round = 0; round < rounds; ++round) {
            change(fullChanges);
            fontsAlone(floor);
        }
        const double f = median(fullChanges), e = median(emptyChanges), b = median(floor);
        std::printf(
            "text size (c) a change with %lld lines in the boxes, the window painted: median "
            "%.2f ms\n",
            static_cast<long long>(lines), f * 1e3);
        std::printf("text size (c) the boxes given the new font alone: median %.2f ms\n", b * 1e3);
        std::printf("text size (c) the same change with nearly empty boxes: median %.2f ms\n",
                    e * 1e3);
        std::printf(
            "text size (c) what the full boxes add to a change / their new font alone: %.2f "
            "(one layout of their lines: about 1); change with full boxes / nearly empty: "
            "%.2f\n",
            (f - e) / b, f / e);
    }

  private:
    // Where disc `label` stands for the game.
    QPoint placed(int label) {
        kestrom::QtBoardView& view = form().view();
        return {view.twips().toPixelsX(view.left(kestrom::Control::Disc, label)),
                view.twips().toPixelsY(view.top(kestrom::Control::Disc, label))};
    }

    QVariantAnimation* glide_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    const kestrom::bench::NewUserSettings settings;
    kestrom::setUpFonts();
    QApplication app(argc, argv);
    Bench bench;
    bench.runFrames(12);
    bench.frameCost(25);
    bench.textSizeCost(15);
    return 0;
}
