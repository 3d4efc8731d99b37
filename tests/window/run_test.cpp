// Demonstrations that run by themselves on the real window: started and stopped by their keys,
// stopped by any other command or a press on a disc, paced by the speed entries, held while a
// message box is up, and the text boxes following the newest line meanwhile; and the hint. The
// runs keep time on a clock the test moves, so every step comes when the test says.

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "hand_run_clock.h"
#include "window_fixture.h"

namespace kestrom::test {
namespace {

class RunTest : public WindowTest {
  protected:
    std::optional<AutoRun> running() { return form().autoRun().running(); }

    void chooseSpeed(int entry) { action(QStringLiteral("runSpeed(%1)").arg(entry))->trigger(); }

    HandRunClock& clock() { return clock_; }

    // Moves the run's clock on a step at a time until `done` holds, for at most a thousand
    // steps; returns whether it holds.
    bool stepUntil(const std::function<bool()>& done) {
        for (int k = 0; k < 1000 && !done() && clock().isActive(); ++k)
            clock().advance(clock().interval());
        return done();
    }

    // The milliseconds on the run's clock until the next move, at most two seconds.
    int millisecondsToTheNextMove() {
        const int before = state().moveCount;
        int waited = 0;
        while (state().moveCount == before && waited < 2000) clock().advance(1), ++waited;
        return waited;
    }

    // Starts a run with its key and answers every box until it has ended by itself.
    std::vector<Box> runToTheEnd(Qt::Key key) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
        return answering([&] {
            QTest::keyClick(&form(), key, Qt::ShiftModifier);
            EXPECT_TRUE(stepUntil([&] { return !running(); })) << "the run did not end";
        });
    }

    std::string text(const char* name) { return box(name)->toPlainText().toStdString(); }

    // The view of a box: its scroll position and caret, and whether that is the end.
    struct View {
        int scroll, maximum, caret, length;
        bool atEnd() const { return maximum > 0 && scroll == maximum && caret == length; }
        bool atTop() const { return scroll == 0 && caret == 0; }
    };
    View view(const char* name) {
        QPlainTextEdit* b = box(name);
        return {b->verticalScrollBar()->value(), b->verticalScrollBar()->maximum(),
                b->textCursor().position(), int(b->toPlainText().size())};
    }

  private:
    HandRunClock clock_;
};

Box congratulation(int moves) {
    return {"恭喜", "恭喜您在" + std::to_string(moves) + "次移动后完成任务！！"};
}

// A 4-disc decomposition run at the fastest pace, to its end: the same texts and boxes as
// pressing F6 as many times, the boxes at their newest lines, and they stay there until the
// next described update puts them back at the top.
TEST_F(RunTest, DecompositionRunEndsWithTheCongratulationAsThirtyF6PressesWould) {
    chooseDiscs(4);
    chooseSpeed(4);
    const auto boxes = runToTheEnd(Qt::Key_F6);
    EXPECT_EQ(boxes, std::vector<Box>{congratulation(15)});
    EXPECT_EQ(state().traceCursor, 30);
    EXPECT_FALSE(action("decompositionRun")->isChecked());
    const std::string strategy = text("strategyBox"), moves = text("moveLogBox");
    EXPECT_TRUE(view("strategyBox").atEnd());
    EXPECT_TRUE(view("moveLogBox").atEnd());
    EXPECT_FALSE(clock().isActive());
    QApplication::processEvents();  // whatever the box still had to lay out or scroll
    EXPECT_TRUE(view("strategyBox").atEnd()) << "the box stays where the run left it";

    std::vector<Box> byKeys;
    for (int k = 0; k < 30; ++k) {
        const auto seen = press(Qt::Key_F6);
        byKeys.insert(byKeys.end(), seen.begin(), seen.end());
        if (k == 0) {
            EXPECT_TRUE(view("strategyBox").atTop()) << "a described update shows the top";
            EXPECT_TRUE(view("moveLogBox").atTop());
        }
    }
    EXPECT_EQ(byKeys, boxes);
    EXPECT_EQ(text("strategyBox"), strategy);
    EXPECT_EQ(text("moveLogBox"), moves);
}

TEST_F(RunTest, DemonstrationRunSolvesThreeDiscsAsSevenF5PressesWould) {
    chooseDiscs(3);
    chooseSpeed(4);
    std::string movesWhileUp;
    const auto boxes = answering(
        [&] {
            QTest::keyClick(&form(), Qt::Key_F5, Qt::ShiftModifier);
            EXPECT_TRUE(action("demonstrationRun")->isChecked());
            EXPECT_TRUE(stepUntil([&] { return !running(); }));
        },
        [&] { movesWhileUp = text("moveLogBox"); });
    EXPECT_EQ(boxes, std::vector<Box>{congratulation(7)});
    EXPECT_EQ(movesWhileUp, text("moveLogBox")) << "the last move is shown behind the box";
    EXPECT_EQ(screenBoard(), "1: | 2: | 3: 3 2 1");
    const std::string moves = text("moveLogBox");
    for (int k = 0; k < 7; ++k) press(Qt::Key_F5);
    EXPECT_EQ(text("moveLogBox"), moves);
}

TEST_F(RunTest, WithoutADiscCountEachRunRemindsAndNothingStarts) {
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6}) {
        EXPECT_EQ(pressWith(Qt::ShiftModifier, key), (std::vector<Box>{{"提示", "请选择盘子数!"}}));
        EXPECT_FALSE(running().has_value());
        EXPECT_FALSE(action("demonstrationRun")->isChecked());
        EXPECT_FALSE(action("decompositionRun")->isChecked());
    }
}

// Started at a moderate pace, a demonstration run stops on its own key again, on any other
// command or shortcut, and on a press on a disc; then its clock stops, and nothing moves
// however long it would have gone on.
TEST_F(RunTest, AnyOtherCommandOrAPressOnADiscStopsARun) {
    struct Stopper {
        const char* name;
        std::function<void()> act;
        std::optional<AutoRun> after;  // the run going afterwards
    };
    const Stopper stoppers[] = {
        {"Shift+F5 again", [&] { pressWith(Qt::ShiftModifier, Qt::Key_F5); }, {}},
        {"F3", [&] { press(Qt::Key_F3); }, {}},
        {"F5", [&] { press(Qt::Key_F5); }, {}},
        {"F7", [&] { press(Qt::Key_F7); }, {}},
        {"Escape", [&] { press(Qt::Key_Escape); }, {}},
        {"F12", [&] { press(Qt::Key_F12); }, {}},
        {"the help entry", [&] { answering([&] { action("keyboardHelp")->trigger(); }); }, {}},
        {"a press on the top disc of peg 3",
         [&] {
             const int top = state().pegStack[3][state().pegStack[3][0]];
             answering([&] { drag(top, label("disc", top)->geometry().center()); });
         },
         {}},
        {"Shift+F6, which starts the other run", [&] { pressWith(Qt::ShiftModifier, Qt::Key_F6); },
         AutoRun::Decomposition},
    };
    chooseSpeed(3);
    for (const Stopper& stopper : stoppers) {
        SCOPED_TRACE(stopper.name);
        chooseDiscs(10);
        pressWith(Qt::ShiftModifier, Qt::Key_F5);
        ASSERT_TRUE(stepUntil([&] { return state().moveCount >= 3; }));
        ASSERT_EQ(running(), AutoRun::Demonstration);
        stopper.act();
        EXPECT_EQ(running(), stopper.after);
        EXPECT_FALSE(action("demonstrationRun")->isChecked());
        if (stopper.after) {
            pressWith(Qt::ShiftModifier, Qt::Key_F6);  // stops it
            EXPECT_FALSE(running().has_value());
        }
        EXPECT_FALSE(clock().isActive()) << "the run's clock still ticks";
        const int moves = state().moveCount;
        const std::string log = text("moveLogBox");
        clock().advance(1000);
        EXPECT_EQ(state().moveCount, moves) << "a move after the run stopped";
        EXPECT_EQ(text("moveLogBox"), log);
    }
}

// A message box runs its own event loop, where the run's clock keeps ticking: nothing may
// advance until the box is answered, and the run goes on afterwards at its pace.
TEST_F(RunTest, NothingAdvancesWhileAMessageBoxIsUp) {
    chooseDiscs(10);
    chooseSpeed(4);
    pressWith(Qt::ShiftModifier, Qt::Key_F5);
    ASSERT_TRUE(stepUntil([&] { return state().moveCount >= 3; }));
    int whenUp = -1, afterAWhile = -1;
    QMessageBox other(QMessageBox::NoIcon, QStringLiteral("其他"), QStringLiteral("其他"),
                      QMessageBox::Ok, &form());
    QTimer::singleShot(0, [&] {
        whenUp = state().moveCount;
        clock().advance(300);  // thirty steps' time with the box up
        afterAWhile = state().moveCount;
        other.accept();
    });
    other.exec();
    form().activateWindow();  // as the program does after its own boxes
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &form(); }));
    EXPECT_GE(whenUp, 3);
    EXPECT_EQ(afterAWhile, whenUp);
    EXPECT_TRUE(clock().isActive()) << "the box stopped the run";
    clock().advance(30);
    EXPECT_EQ(state().moveCount, afterAWhile + 3) << "the run goes on once the box is answered";
    EXPECT_EQ(running(), AutoRun::Demonstration);
    pressWith(Qt::ShiftModifier, Qt::Key_F5);
    EXPECT_FALSE(running().has_value());
}

TEST_F(RunTest, WhileARunGoesTheBoxesShowTheirNewestLines) {
    chooseDiscs(6);
    chooseSpeed(4);
    pressWith(Qt::ShiftModifier, Qt::Key_F6);
    bool followed = true;
    std::string notFollowed;
    ASSERT_TRUE(stepUntil([&] {
        // Between two steps, each box shows its newest line.
        for (const char* name : {"strategyBox", "moveLogBox"}) {
            const View v = view(name);
            if (v.maximum > 0 && !v.atEnd()) {
                followed = false;
                notFollowed = name;
            }
        }
        return state().traceCursor >= 40;
    }));
    EXPECT_TRUE(followed) << notFollowed;
    EXPECT_TRUE(view("strategyBox").atEnd());
    EXPECT_TRUE(view("moveLogBox").atEnd());

    pressWith(Qt::ShiftModifier, Qt::Key_F6);  // stop
    ASSERT_FALSE(running().has_value());
    const View stopped = view("strategyBox");
    QApplication::processEvents();  // whatever the box still had to lay out or scroll
    EXPECT_EQ(view("strategyBox").scroll, stopped.scroll) << "it stays where the run left it";
    EXPECT_TRUE(view("strategyBox").atEnd());

    press(Qt::Key_F6);  // one more event, as described: the box shows its top
    EXPECT_TRUE(view("strategyBox").atTop());
    EXPECT_EQ(text("strategyBox"), [&] {
        std::string log = state().strategyLog;
        for (std::size_t at; (at = log.find("\r\n")) != std::string::npos;) log.erase(at, 1);
        return log;
    }());
}

TEST_F(RunTest, SpeedEntriesAreExclusiveAndPaceARunningRunWithoutStoppingIt) {
    const int milliseconds[] = {1000, 250, 50, 10};
    auto checked = [&] {
        std::string marks;
        for (int k = 1; k <= 4; ++k)
            marks += action(QStringLiteral("runSpeed(%1)").arg(k))->isChecked() ? "x" : ".";
        return marks;
    };
    EXPECT_EQ(checked(), ".x..") << "中速 by default";
    EXPECT_EQ(form().autoRun().interval(), 250);
    for (int k = 1; k <= 4; ++k) {
        chooseSpeed(k);
        EXPECT_EQ(form().autoRun().interval(), milliseconds[k - 1]);
        std::string expected = "....";
        expected[std::size_t(k - 1)] = 'x';
        EXPECT_EQ(checked(), expected);
    }

    // A run started at 慢速, then switched in mid-interval to a faster and to slower paces:
    // from each switch on, the moves come at the new pace, and the run goes on.
    chooseDiscs(10);
    chooseSpeed(1);
    pressWith(Qt::ShiftModifier, Qt::Key_F5);
    EXPECT_EQ(state().moveCount, 1) << "the first step comes at once";
    struct Pace {
        const char* name;
        int entry;              // the speed entry chosen then, 0 for none
        int afterSwitch;        // milliseconds on the clock between the last move and the switch
        std::vector<int> next;  // the milliseconds to each of the next moves
    };
    const Pace paces[] = {{"started at 慢速", 0, 0, {1000, 1000}},
                          {"faster: 极速 0.4 s into a step", 4, 400, {10, 10, 10}},
                          {"slower: 中速", 2, 3, {250, 250}},
                          {"slower: 慢速", 1, 100, {1000}},
                          {"faster: 快速 just before a step", 3, 999, {50, 50}}};
    for (const Pace& pace : paces) {
        SCOPED_TRACE(pace.name);
        if (pace.entry != 0) {
            clock().advance(pace.afterSwitch);
            chooseSpeed(pace.entry);
        }
        std::vector<int> next;
        for (std::size_t k = 0; k < pace.next.size(); ++k)
            next.push_back(millisecondsToTheNextMove());
        EXPECT_EQ(next, pace.next);
        EXPECT_EQ(running(), AutoRun::Demonstration);
        EXPECT_TRUE(action("demonstrationRun")->isChecked());
    }
    pressWith(Qt::ShiftModifier, Qt::Key_F5);
    EXPECT_FALSE(running().has_value());
    EXPECT_FALSE(clock().isActive());
}

TEST_F(RunTest, HintNamesTheNextMoveAndChangesNothing) {
    EXPECT_EQ(press(Qt::Key_F12), (std::vector<Box>{{"提示", "请选择盘子数!"}}));
    chooseDiscs(3);
    press(Qt::Key_F7);
    press(Qt::Key_F8);  // a wasted first move: smallest to peg 2
    const std::string board = screenBoard(), moves = text("moveLogBox");
    EXPECT_EQ(press(Qt::Key_F12),
              (std::vector<Box>{
                  {"提示", "下一步：把第1号盘子从2号柱移到3号柱。从现在起最少还需7次移动。"}}));
    EXPECT_EQ(screenBoard(), board);
    EXPECT_EQ(text("moveLogBox"), moves);
    EXPECT_EQ(state().moveCount, 1);

    chooseDiscs(1);
    press(Qt::Key_F7);
    press(Qt::Key_F9);
    EXPECT_EQ(press(Qt::Key_F12), (std::vector<Box>{{"提示", "所有盘子都已在3号柱上！"}}));
}

}  // namespace
}  // namespace kestrom::test
