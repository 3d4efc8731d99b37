// Undo and redo on the real window: the entries greyed while they have nothing to do, their
// keys, a box with the focus keeping the keys for its own typing, a run stopped first, and the
// boxes cut back line by line.

#include <QScrollBar>
#include <QTest>

#include "hand_run_clock.h"
#include "window_fixture.h"

namespace kestrom::test {
namespace {

class UndoTest : public WindowTest {
  protected:
    // Which of undo and redo can be chosen: "undo redo", "undo -", "- redo" or "- -".
    std::string entries() {
        return std::string(action("undo")->isEnabled() ? "undo" : "-") + " " +
               (action("redo")->isEnabled() ? "redo" : "-");
    }

    // A box's text as it reads on the screen, and the log the game holds for it.
    std::string shown(const char* name) { return box(name)->toPlainText().toStdString(); }
    static std::string asShown(std::string log) {
        for (std::size_t at; (at = log.find("\r\n")) != std::string::npos;) log.erase(at, 1);
        return log;
    }
};

TEST_F(UndoTest, EntriesAreGreyedUntilThereIsAStepAndTheirKeysTakeItBackAndMakeItAgain) {
    EXPECT_EQ(entries(), "- -");
    chooseDiscs(3);
    EXPECT_EQ(entries(), "- -");
    const std::string start = screenBoard();

    answering([&] { drag(3, overPeg(3)); });
    const std::string afterMove = screenBoard();
    const std::string log = shown("moveLogBox");
    EXPECT_EQ(entries(), "undo -");
    EXPECT_EQ(action("undo")->shortcut().toString().toStdString(), "Ctrl+Z");

    EXPECT_TRUE(pressWith(Qt::ControlModifier, Qt::Key_Z).empty());
    EXPECT_EQ(screenBoard(), start);
    EXPECT_EQ(shown("moveLogBox"), kMoveLogBoxHeader);
    EXPECT_EQ(label("disc", 3)->accessibleDescription().toStdString(), "在1号柱第3层");
    EXPECT_EQ(entries(), "- redo");
    EXPECT_TRUE(pressWith(Qt::ControlModifier, Qt::Key_Z).empty()) << "nothing more to undo";
    EXPECT_EQ(screenBoard(), start);

    EXPECT_TRUE(pressWith(Qt::ControlModifier, Qt::Key_Y).empty());
    EXPECT_EQ(screenBoard(), afterMove);
    EXPECT_EQ(shown("moveLogBox"), log);
    EXPECT_EQ(entries(), "undo -");

    pressWith(Qt::ControlModifier, Qt::Key_Z);
    pressWith(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    EXPECT_EQ(screenBoard(), afterMove) << "Ctrl+Shift+Z makes the step again too";

    chooseDiscs(3);
    EXPECT_EQ(entries(), "- -") << "a new game forgets the steps before it";
}

// What is typed into a box is the box's own to undo and redo; with nothing typed to take
// back, the keys reach the game, and the entries always do.
TEST_F(UndoTest, ABoxWithTheFocusKeepsCtrlZForItsTyping) {
    chooseDiscs(3);
    answering([&] { drag(3, overPeg(2)); });
    answering([&] { drag(2, overPeg(3)); });
    const std::string log = shown("moveLogBox");
    QPlainTextEdit* typedInto = box("moveLogBox");
    typedInto->setFocus();
    QTest::keyClicks(typedInto, "abc");
    EXPECT_EQ(shown("moveLogBox"), "abc" + log);

    QTest::keyClick(typedInto, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown("moveLogBox"), log);
    EXPECT_EQ(state().moveCount, 2) << "the game's move stays";
    QTest::keyClick(typedInto, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(shown("moveLogBox"), "abc" + log);
    EXPECT_EQ(state().moveCount, 2);

    action("undo")->trigger();
    EXPECT_EQ(state().moveCount, 1);
    EXPECT_EQ(shown("moveLogBox"), asShown(state().moveLog))
        << "the game's text replaces the typing";
    QTest::keyClick(typedInto, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state().moveCount, 0) << "nothing typed to take back: the game's step goes";
    QTest::keyClick(typedInto, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(state().moveCount, 1);
    EXPECT_EQ(shown("moveLogBox"), asShown(state().moveLog));
}

// Ten F6 presses taken back one by one: each undo leaves the boxes showing their logs whole,
// from the top, until the decomposition's first line is all that is left; made again, they
// read as before.
TEST_F(UndoTest, StepsOfTheDecompositionComeOffTheBoxLineByLine) {
    chooseDiscs(3);
    std::vector<std::string> strategy, moves;
    for (int k = 0; k < 10; ++k) {
        strategy.push_back(shown("strategyBox"));
        moves.push_back(shown("moveLogBox"));
        EXPECT_TRUE(press(Qt::Key_F6).empty());
    }
    const std::string after = shown("strategyBox");
    for (int k = 9; k >= 0; --k) {
        EXPECT_TRUE(pressWith(Qt::ControlModifier, Qt::Key_Z).empty());
        if (k > 0) {
            EXPECT_EQ(shown("strategyBox"), strategy[k]) << "after undo back to step " << k;
            EXPECT_EQ(shown("moveLogBox"), moves[k]) << "after undo back to step " << k;
        }
        EXPECT_EQ(shown("strategyBox"), asShown(state().strategyLog));
        EXPECT_EQ(box("strategyBox")->verticalScrollBar()->value(), 0);
    }
    EXPECT_EQ(shown("strategyBox"), "递归执行过程如下：\n\n");
    EXPECT_EQ(shown("moveLogBox"), kMoveLogBoxHeader);
    EXPECT_EQ(entries(), "- redo");
    for (int k = 0; k < 10; ++k) pressWith(Qt::ControlModifier, Qt::Key_Y);
    EXPECT_EQ(shown("strategyBox"), after);
}

// An undo during either self-running run stops the run, then takes back its last step; the
// run's clock stops with it, so nothing steps however long the run would have gone on.
TEST_F(UndoTest, AnUndoStopsARunFirst) {
    struct Case {
        const char* run;                     // the run's menu entry
        std::function<int()> steps;          // how far the run has gone
        std::function<std::string()> shows;  // what the run's steps change on the screen
    };
    const Case cases[] = {
        {"decompositionRun", [&] { return state().traceCursor; },
         [&] { return shown("strategyBox") + shown("moveLogBox") + screenBoard(); }},
        {"demonstrationRun", [&] { return state().moveCount; },
         [&] { return shown("moveLogBox") + screenBoard(); }},
    };
    HandRunClock clock;
    action("runSpeed(4)")->trigger();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        chooseDiscs(4);
        action(c.run)->trigger();
        clock.advance(30);  // the first step at once, three more at 极速
        ASSERT_EQ(c.steps(), 4);
        const std::string afterFourSteps = c.shows();
        clock.advance(10);
        ASSERT_EQ(c.steps(), 5);
        action("undo")->trigger();
        EXPECT_FALSE(form().autoRun().running().has_value());
        EXPECT_FALSE(action(c.run)->isChecked());
        EXPECT_FALSE(clock.isActive()) << "the run's clock still ticks";
        EXPECT_EQ(c.steps(), 4);
        EXPECT_EQ(c.shows(), afterFourSteps);
        clock.advance(1000);
        EXPECT_EQ(c.steps(), 4) << "the run stays stopped";
        EXPECT_EQ(shown("strategyBox"), asShown(state().strategyLog));
        EXPECT_EQ(screenBoard(), stateBoard());
    }
}

}  // namespace
}  // namespace kestrom::test
