// The window's child process for a pupil's run: a program's whole record, a loop ended by the
// window, a run stopped and the next one after it, an interpreter that cannot start.

#include "program_runner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "right_recursion.h"

namespace kestrom {
namespace {

struct Finished {
    std::vector<RunEvent> record;
    RunFault ending = RunFault::None;
    int count = 0;
};

// Connects to the runner and waits, with the window's event loop running, until it finishes.
struct Watch {
    explicit Watch(ProgramRunner& runner) {
        runner.finished = [this](const std::vector<RunEvent>& record, RunFault ending) {
            got.record = record;
            got.ending = ending;
            ++got.count;
        };
    }
    // Runs the event loop until the run has finished (a test that hangs is ended by CTest).
    void wait(ProgramRunner& runner) {
        while (got.count == 0 && runner.running())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
    }
    Finished got;
};

int movesIn(const std::vector<RunEvent>& record) {
    int moves = 0;
    for (const RunEvent& e : record) moves += e.kind == RunEvent::Kind::Move;
    return moves;
}

const char* const kRight = kRightRecursion;

TEST(ProgramRunner, GivesTheWholeRecordOfAProgram) {
    ProgramRunner runner;
    Watch watch(runner);
    runner.start(QString::fromUtf8(kRight), 10);
    watch.wait(runner);
    ASSERT_EQ(watch.got.count, 1);
    ASSERT_FALSE(watch.got.record.empty());
    EXPECT_EQ(watch.got.record.back().kind, RunEvent::Kind::End);
    EXPECT_EQ(movesIn(watch.got.record), 1023);
    EXPECT_FALSE(runner.running());
}

TEST(ProgramRunner, TheProgramRunsInAnEmptyFolderWithItsOwnText) {
    ProgramRunner runner;
    Watch watch(runner);
    runner.start(QString::fromUtf8("import os\nprint(os.listdir('.'), '盘子')\n"), 1);
    watch.wait(runner);
    ASSERT_GE(watch.got.record.size(), 2u);
    EXPECT_EQ(watch.got.record[1].text, "[] 盘子\n");
}

TEST(ProgramRunner, ALoopIsEndedByTheWindowWithTheLineItWasAt) {
    ProgramRunner runner;
    runner.quietMilliseconds = 400;  // sooner than the harness's own limit
    Watch watch(runner);
    runner.start(QString::fromUtf8("move(1, 3)\nwhile True:\n    pass\n"), 3);
    watch.wait(runner);
    ASSERT_EQ(watch.got.count, 1);
    EXPECT_EQ(watch.got.ending, RunFault::Time);
    EXPECT_EQ(movesIn(watch.got.record), 1);
    EXPECT_EQ(watch.got.record.back().kind, RunEvent::Kind::Line);
    EXPECT_EQ(watch.got.record.back().line, 3);
}

TEST(ProgramRunner, AStoppedRunSaysNothingMoreAndTheNextRuns) {
    ProgramRunner runner;
    Watch watch(runner);
    runner.start(QString::fromUtf8("while True:\n    pass\n"), 3);
    EXPECT_TRUE(runner.running());
    runner.stop();
    EXPECT_FALSE(runner.running());
    runner.start(QString::fromUtf8(kRight), 2);
    watch.wait(runner);
    ASSERT_EQ(watch.got.count, 1);
    EXPECT_EQ(movesIn(watch.got.record), 3);
    EXPECT_EQ(watch.got.record.back().kind, RunEvent::Kind::End);
}

TEST(ProgramRunner, AnInterpreterThatCannotStartIsSaid) {
    ProgramRunner runner;
    runner.python = QStringLiteral("/nonexistent/python3");
    Watch watch(runner);
    runner.start(QString::fromUtf8(kRight), 2);
    watch.wait(runner);
    ASSERT_EQ(watch.got.count, 1);
    EXPECT_EQ(watch.got.ending, RunFault::NotStarted);
}

TEST(ProgramRunner, AProgramThatEatsMemoryMeetsItsLimit) {
    ProgramRunner runner;
    Watch watch(runner);
    runner.start(QString::fromUtf8("x = bytearray(2 * 1024 * 1024 * 1024)\n"), 1);
    watch.wait(runner);
    ASSERT_FALSE(watch.got.record.empty());
    EXPECT_EQ(watch.got.record.back().fault, RunFault::Error);
    EXPECT_EQ(watch.got.record.back().name, "MemoryError");
}

}  // namespace
}  // namespace kestrom
