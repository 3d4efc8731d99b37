// Moves that glide on the real window, on a clock the test moves: which moves glide and for how
// long, the way a disc takes, and every kind of event in mid-glide landing the disc first and
// leaving the game exactly as it would be without glides.

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "glide_fixture.h"
#include "hand_run_clock.h"

namespace kestrom::test {
namespace {

// The label of disc number `number` (1 = the smallest) in a game of `discs`.
int labelOf(int discs, int number) {
    return discs + 1 - number;
}

class GlideMoves : public GlideTest {
  protected:
    void chooseSpeed(int entry) { action(QStringLiteral("runSpeed(%1)").arg(entry))->trigger(); }
    void setGlides(bool on) {
        if (action("glides")->isChecked() != on) action("glides")->trigger();
    }
    // Lands whatever a setup step left in the air, as the display would in time.
    void settle() {
        finishGlide();
        QApplication::processEvents();
    }
};

TEST_F(GlideMoves, MovesTheProgramMakesGlideAndMovesTheHandMadeDoNot) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> act;
        int disc;          // the number of the disc that glides, 0 for none
        int milliseconds;  // how long it glides
    };
    const auto f5 = [&] { press(Qt::Key_F5); };
    const Case cases[] = {
        {"F5, a demonstration step", [] {}, f5, 1, 330},
        {"F6 that writes a call line", [] {}, [&] { press(Qt::Key_F6); }, 0, 0},
        {"F6 that moves a disc", [] {},
         [&] {
             while (state().moveCount == 0) press(Qt::Key_F6);
         },
         1, 330},
        {"F7 lifting a disc", [] {}, [&] { press(Qt::Key_F7); }, 0, 0},
        {"F9 dropping the lifted disc", [&] { press(Qt::Key_F7); }, [&] { press(Qt::Key_F9); }, 1,
         330},
        {"Escape putting the lifted disc back", [&] { press(Qt::Key_F7); },
         [&] { press(Qt::Key_Escape); }, 0, 0},
        {"F9 refused with a warning, which lands the disc before it shows",
         [&] { press(Qt::Key_F7), settle(), press(Qt::Key_F9), settle(), press(Qt::Key_F7); },
         [&] {
             const auto boxes = press(Qt::Key_F9, [&] {
                 EXPECT_TRUE(discsAway().empty()) << "a disc is in the air behind the box";
             });
             EXPECT_EQ(boxes.size(), 1u);
         },
         0, 0},
        {"a mouse drop on another peg", [] {}, [&] { answering([&] { drag(3, overPeg(3)); }); }, 0,
         0},
        {"a mouse drop over its own peg, going back", [] {},
         [&] { answering([&] { drag(3, overPeg(1) - QPoint(0, 40)); }); }, 1, 330},
        {"Ctrl+Z taking a move back", f5, [&] { pressWith(Qt::ControlModifier, Qt::Key_Z); }, 1,
         330},
        {"Ctrl+Y making it again",
         [&] { f5(), settle(), pressWith(Qt::ControlModifier, Qt::Key_Z); },
         [&] { pressWith(Qt::ControlModifier, Qt::Key_Y); }, 1, 330},
        {"F2, a new game", f5, [&] { press(Qt::Key_F2); }, 0, 0},
        {"Shift+F5 at 慢速", [&] { chooseSpeed(1); },
         [&] { pressWith(Qt::ShiftModifier, Qt::Key_F5); }, 1, 330},
        {"Shift+F5 at 中速", [&] { chooseSpeed(2); },
         [&] { pressWith(Qt::ShiftModifier, Qt::Key_F5); }, 1, 125},
        {"Shift+F5 at 快速", [&] { chooseSpeed(3); },
         [&] { pressWith(Qt::ShiftModifier, Qt::Key_F5); }, 0, 0},
        {"Shift+F5 at 极速", [&] { chooseSpeed(4); },
         [&] { pressWith(Qt::ShiftModifier, Qt::Key_F5); }, 0, 0},
        {"F5 with 移动动画 off", [&] { setGlides(false); }, f5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setGlides(true);
        chooseSpeed(2);
        chooseDiscs(3);
        c.setUp();
        settle();
        c.act();
        if (c.disc == 0) {
            EXPECT_FALSE(inAir());
            EXPECT_EQ(discsAway(), std::vector<int>{});
        } else {
            ASSERT_TRUE(inAir());
            EXPECT_EQ(glide()->duration(), c.milliseconds);
            const int gliding = labelOf(3, c.disc);
            EXPECT_EQ(discsAway(), std::vector<int>{gliding}) << "only the gliding disc is away";
            EXPECT_EQ(client()->children().last(), label("disc", gliding))
                << "the gliding disc is in front of everything";
            finishGlide();
            EXPECT_FALSE(inAir());
            EXPECT_EQ(discsAway(), std::vector<int>{}) << "landed on its place";
        }
        if (state().liftedLabel == 0) {
            EXPECT_EQ(screenBoard(), stateBoard());
        }
        if (form().autoRun().running()) pressWith(Qt::ShiftModifier, Qt::Key_F5);  // stops it
    }
}

// Frames sampled every 5 ms of a glide: the disc leaves straight up its peg, crosses above the
// tops of all pegs towards the other peg, never beyond either and never back, comes straight
// down, and its last frame is exactly its place. Meanwhile the game reads the disc at its new
// place. Glides between every ordered pair of pegs, leftward (an undo, the second half of a
// demonstration) as well as rightward.
TEST_F(GlideMoves, AGlideLeavesUpwardCrossesAboveEveryPegAndEndsExactlyOnItsPlace) {
    struct Case {
        const char* name;
        int discs;
        std::function<void()> setUp;
        std::function<void()> act;
        int label;
        int fromPeg, toPeg;
    };
    const auto undo = [&] { pressWith(Qt::ControlModifier, Qt::Key_Z); };
    // The smallest of three discs dropped by hand on each of `pegs` in turn (no glide).
    const auto dropsOn = [&](std::vector<int> pegs) {
        return [this, pegs] {
            for (int p : pegs) answering([&] { drag(3, overPeg(p)); });
        };
    };
    const Case cases[] = {
        {"F5 with 3 discs: disc 1 from peg 1 to peg 3", 3, [] {}, [&] { press(Qt::Key_F5); }, 3, 1,
         3},
        {"Ctrl+Z: disc 1 back from peg 3 to peg 1", 3, [&] { press(Qt::Key_F5); }, undo, 3, 3, 1},
        {"F5 with 10 discs: disc 1 from peg 1 to peg 2", 10, [] {}, [&] { press(Qt::Key_F5); }, 10,
         1, 2},
        {"F5 with 10 discs: disc 2 from peg 1 to peg 3", 10, [&] { press(Qt::Key_F5); },
         [&] { press(Qt::Key_F5); }, 9, 1, 3},
        {"Ctrl+Z: disc 1 back from peg 2 to peg 1", 3, dropsOn({2}), undo, 3, 2, 1},
        {"Ctrl+Z: disc 1 back from peg 3 to peg 2", 3, dropsOn({2, 3}), undo, 3, 3, 2},
        {"Ctrl+Z: disc 1 back from peg 2 to peg 3", 3, dropsOn({3, 2}), undo, 3, 2, 3},
        {"Ctrl+Z: disc 1 back from peg 1 to peg 2", 3, dropsOn({2, 1}), undo, 3, 1, 2},
    };
    int pegTops = client()->height();
    for (int p = 1; p <= 3; ++p) pegTops = std::min(pegTops, label("pegBar", p)->y());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseDiscs(c.discs);
        c.setUp();
        settle();
        QLabel* disc = label("disc", c.label);
        const QPoint start = disc->pos();
        ASSERT_EQ(state().discPeg[c.label], c.fromPeg);
        c.act();
        ASSERT_TRUE(inAir());
        ASSERT_EQ(state().discPeg[c.label], c.toPeg);
        const QtBoardView& view = form().view();
        const QPoint place(view.twips().toPixelsX(view.left(Control::Disc, c.label)),
                           view.twips().toPixelsY(view.top(Control::Disc, c.label)));
        ASSERT_NE(place, start);
        const int duration = glide()->duration();
        // Half-way through its time it is on its way across, strictly between the two pegs.
        glideTo(duration / 2);
        const int halfWay = disc->x();
        EXPECT_GT(halfWay, std::min(start.x(), place.x())) << "half-way at x " << halfWay;
        EXPECT_LT(halfWay, std::max(start.x(), place.x())) << "half-way at x " << halfWay;
        std::vector<QPoint> frames;
        for (int t = 0; t < duration; t += 5) {
            glideTo(t);
            frames.push_back(disc->pos());
        }
        glideTo(duration);
        frames.push_back(disc->pos());

        EXPECT_EQ(frames.front(), start) << "the first frame is where the disc stood";
        EXPECT_EQ(frames.back(), place) << "the last frame is exactly its place";
        EXPECT_FALSE(inAir());
        std::ostringstream path;
        for (const QPoint& f : frames) PrintTo(f, &path), path << " ";
        // Up its own peg, across at one height above all pegs, down the other: in this order.
        const int over = std::min_element(frames.begin(), frames.end(), [](QPoint a, QPoint b) {
                             return a.y() < b.y();
                         })->y();
        EXPECT_LT(over + disc->height(), pegTops) << "crossing above the pegs: " << path.str();
        int phase = 0;
        for (std::size_t k = 1; k < frames.size(); ++k) {
            const QPoint from = frames[k - 1], to = frames[k];
            EXPECT_GE(to.x(), std::min(start.x(), place.x()))
                << "beyond the pegs at frame " << k << ": " << path.str();
            EXPECT_LE(to.x(), std::max(start.x(), place.x()))
                << "beyond the pegs at frame " << k << ": " << path.str();
            EXPECT_LE(std::abs(place.x() - to.x()), std::abs(place.x() - from.x()))
                << "back away from its new peg at frame " << k << ": " << path.str();
            if (phase == 0 && to.x() != start.x()) phase = 1;
            if (phase == 1 && to.x() == place.x()) phase = 2;
            if (phase == 0) {
                EXPECT_LE(to.y(), from.y()) << "going up at frame " << k << ": " << path.str();
            } else if (phase == 1) {
                EXPECT_EQ(to.y(), over)
                    << "level while crossing at frame " << k << ": " << path.str();
            } else {
                EXPECT_EQ(to.x(), place.x()) << path.str();
                EXPECT_GE(to.y(), from.y()) << "coming down at frame " << k << ": " << path.str();
            }
        }
        EXPECT_EQ(phase, 2) << "it never got across: " << path.str();
    }
}

// Something the user does while a disc is half-way: the disc lands first, then the event acts,
// and the game ends up exactly as it does with glides off.
TEST_F(GlideMoves, AnEventInMidGlideLandsTheDiscFirstAndLeavesTheGameAsWithoutGlides) {
    struct Case {
        const char* name;
        std::function<void()> event;
    };
    const QSize startSize = form().size();
    const Case cases[] = {
        {"F5", [&] { press(Qt::Key_F5); }},
        {"F6", [&] { press(Qt::Key_F6); }},
        {"Ctrl+Z", [&] { pressWith(Qt::ControlModifier, Qt::Key_Z); }},
        {"F7", [&] { press(Qt::Key_F7); }},
        {"a click on the top disc of peg 1",
         [&] {
             QLabel* top = label("disc", 2);
             const QPoint at = top->geometry().center();
             sendMouse(top, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
             sendMouse(top, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
         }},
        {"a drag of the top disc of peg 1 to peg 2",
         [&] { answering([&] { drag(2, overPeg(2)); }); }},
        {"a resize",
         [&] {
             form().resize(startSize + QSize(180, 120));
             ASSERT_TRUE(waitUntil([&] { return form().size() != startSize; }));
         }},
        {"a disc count", [&] { chooseDiscs(4); }},
        {"a message box",
         [&] {
             press(Qt::Key_F3, [&] {
                 EXPECT_EQ(discsAway(), std::vector<int>{}) << "in the air behind the box";
             });
         }},
    };
    // Everything that decides what the user sees next, once every glide has landed.
    const auto outcome = [&] {
        settle();
        std::ostringstream out;
        out << stateBoard() << " / " << screenBoard() << " / moves " << state().moveCount
            << " / lifted " << state().liftedLabel << " / dragged " << state().draggedLabel
            << " / counter \""
            << client()->findChild<QLabel*>(QStringLiteral("moveCounter"))->text().toStdString()
            << "\" / undo " << action("undo")->isEnabled() << " redo "
            << action("redo")->isEnabled() << "\n"
            << box("moveLogBox")->toPlainText().toStdString() << "\n"
            << box("strategyBox")->toPlainText().toStdString();
        return out.str();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string without;
        for (const bool glides : {false, true}) {
            form().resize(startSize);
            ASSERT_TRUE(waitUntil([&] { return form().size() == startSize; }));
            setGlides(glides);
            chooseDiscs(3);
            press(Qt::Key_F5);
            if (glides) {
                ASSERT_TRUE(inAir());
                glideTo(glide()->duration() / 2);
                ASSERT_EQ(discsAway(), std::vector<int>{3}) << "disc 1 half-way";
            }
            const QtBoardView& view = form().view();
            const QPoint landing(view.twips().toPixelsX(view.left(Control::Disc, 3)),
                                 view.twips().toPixelsY(view.top(Control::Disc, 3)));
            c.event();
            // The disc that was half-way has landed; at most a disc the event moved glides,
            // from its start: one glide taking disc 1 on from where it landed.
            const std::vector<int> away = discsAway();
            EXPECT_LE(away.size(), 1u);
            if (glides && !away.empty()) {
                EXPECT_TRUE(inAir());
                EXPECT_EQ(glide()->currentTime(), 0) << "a new glide, from its start";
                if (away[0] == 3) {
                    EXPECT_EQ(label("disc", 3)->pos(), landing);
                }
            }
            if (glides) {
                EXPECT_EQ(outcome(), without);
            } else {
                without = outcome();
            }
        }
    }
}

// A self-running demonstration's next step comes on its timer and lands the glide of the step
// before, if it is still in the air: the run never waits for a picture.
TEST_F(GlideMoves, ARunsNextStepLandsTheDiscStillInTheAir) {
    HandRunClock clock;
    chooseDiscs(3);
    chooseSpeed(2);
    pressWith(Qt::ShiftModifier, Qt::Key_F5);
    ASSERT_TRUE(inAir());
    EXPECT_EQ(discsAway(), std::vector<int>{3});
    clock.advance(250);
    ASSERT_EQ(state().moveCount, 2);
    EXPECT_EQ(discsAway(), std::vector<int>{2}) << "disc 1 landed, disc 2 glides";
    EXPECT_EQ(glide()->duration(), 125);
    pressWith(Qt::ShiftModifier, Qt::Key_F5);
    EXPECT_FALSE(form().autoRun().running());
    EXPECT_EQ(discsAway(), std::vector<int>{}) << "stopping the run landed it";
}

TEST_F(GlideMoves, TurningGlidesOffLandsTheDiscInTheAirAndLaterMovesJump) {
    chooseDiscs(3);
    press(Qt::Key_F5);
    ASSERT_TRUE(inAir());
    action("glides")->trigger();
    EXPECT_FALSE(action("glides")->isChecked());
    EXPECT_FALSE(inAir());
    EXPECT_EQ(screenBoard(), "1: 3 2 | 2: | 3: 1");
    press(Qt::Key_F5);
    EXPECT_FALSE(inAir());
    EXPECT_EQ(screenBoard(), "1: 3 | 2: 2 | 3: 1");
}

}  // namespace
}  // namespace kestrom::test
