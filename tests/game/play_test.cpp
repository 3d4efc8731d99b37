// Manual play: judging dropped discs, carrying out moves, and dragging with the mouse.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>

#include "board_fixture.h"
#include "demo.h"
#include "dragging.h"
#include "history.h"
#include "moves.h"
#include "resize.h"
#include "trace.h"

namespace kestrom::test {
namespace {

const Message kIllegal{"非法移动！", "警告！"};
const Message kAgainstDemo{"您的移动与单步演示操作不符！", "警告"};
const Message kDuringTrace{"当前正在进行递归执行过程分解演示，不得手动移动盘子！", "警告"};

// What a refused move must leave exactly as it was.
struct Snapshot {
    std::vector<int> values;
    std::string moveLog;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshotOf(const GameState& s) {
    Snapshot snap{{s.moveCount, s.demoStep, s.traceActive, s.demoIdle}, s.moveLog};
    for (int i = 1; i <= 10; ++i)
        snap.values.insert(snap.values.end(), {s.discPeg[i], s.discLevel[i]});
    for (int p = 1; p <= 3; ++p) snap.values.push_back(s.pegStack[p][0]);
    return snap;
}

enum class Mode { Free, SingleStep, SingleStepTwice, Trace };

// A 3-disc board in the given mode, in each the smallest disc (label 3) moved to peg 3, so
// the next move of the optimal solution is disc 2 (label 2) from peg 1 to peg 2. After two
// single steps disc 2 stands on peg 2 as well, and the plan's next move is the smallest disc
// from peg 3 to peg 2.
Board inMode(Mode mode) {
    Board b(9000, 7500, 3);
    if (mode == Mode::Free) b.drop(3, 3);
    if (mode == Mode::SingleStep) demonstrationStep(b.s, b.view);
    for (int step = 0; mode == Mode::SingleStepTwice && step < 2; ++step)
        demonstrationStep(b.s, b.view);
    for (int event = 0; mode == Mode::Trace && event < 4; ++event) decompositionStep(b.s, b.view);
    EXPECT_EQ(b.s.discPeg[3], 3);
    return b;
}

struct DropCase {
    const char* name;
    Mode mode;
    int label, toPeg;
    std::optional<Message> box;  // none: no box
    bool accepted;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class Drop : public ::testing::TestWithParam<DropCase> {};

TEST_P(Drop, IsJudgedInTheModesOrder) {
    const DropCase& c = GetParam();
    Board b = inMode(c.mode);
    b.view.messages.clear();
    const Snapshot before = snapshotOf(b.s);
    const float left = b.view.at(Control::Disc, c.label).left;
    const float top = b.view.at(Control::Disc, c.label).top;
    // Where the drag began; a refused disc must go back exactly there before any box.
    b.s.dragStartLeft = left, b.s.dragStartTop = top;
    b.view.at(Control::Disc, c.label).left += 777;
    std::optional<std::pair<float, float>> placeAtBox;
    b.view.onMessage = [&](const Message&) {
        placeAtBox = {b.view.at(Control::Disc, c.label).left,
                      b.view.at(Control::Disc, c.label).top};
    };

    checkMove(b.s, b.view, Int16(c.label), b.s.discPeg[c.label], Int16(c.toPeg));

    if (c.box) {
        ASSERT_EQ(b.view.messages.size(), 1u);
        EXPECT_EQ(b.view.messages[0], *c.box);
        EXPECT_EQ(placeAtBox, std::make_pair(left, top));
    } else if (!c.accepted) {
        EXPECT_TRUE(b.view.messages.empty());
    }
    if (c.accepted) {
        EXPECT_EQ(b.s.discPeg[c.label], c.toPeg);
        if (c.mode == Mode::SingleStep) {
            EXPECT_EQ(b.s.demoStep, 2) << "the move counts as a step";
        }
        if (c.mode == Mode::SingleStepTwice) {
            EXPECT_EQ(b.s.demoStep, 3) << "the move counts as a step";
        }
        EXPECT_EQ(b.s.moveCount, before.values[0] + 1);
    } else {
        EXPECT_EQ(snapshotOf(b.s), before);
        EXPECT_EQ(b.view.at(Control::Disc, c.label).left, left);
        EXPECT_EQ(b.view.at(Control::Disc, c.label).top, top);
    }
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Drop,
    ::testing::Values(
        DropCase{"FreeSamePeg", Mode::Free, 2, 1, std::nullopt, false},
        DropCase{"SingleStepSamePeg", Mode::SingleStep, 2, 1, std::nullopt, false},
        DropCase{"TraceSamePeg", Mode::Trace, 3, 3, std::nullopt, false},
        DropCase{"FreeOntoNarrower", Mode::Free, 2, 3, kIllegal, false},
        // The size rule is judged before the demonstration's plan.
        DropCase{"SingleStepOntoNarrower", Mode::SingleStep, 2, 3, kIllegal, false},
        DropCase{"TraceOntoNarrower", Mode::Trace, 2, 3, kIllegal, false},
        DropCase{"FreeOntoEmptyPeg", Mode::Free, 2, 2, std::nullopt, true},
        DropCase{"SingleStepNextPlannedMove", Mode::SingleStep, 2, 2, std::nullopt, true},
        DropCase{"SingleStepOtherMove", Mode::SingleStep, 3, 2, kAgainstDemo, false},
        DropCase{"SingleStepTwiceNextPlannedMove", Mode::SingleStepTwice, 3, 2, std::nullopt, true},
        // From the planned peg, but to the other one: both pegs must match.
        DropCase{"SingleStepPlannedPegWrongTarget", Mode::SingleStepTwice, 3, 1, kAgainstDemo,
                 false},
        DropCase{"TraceEvenItsOwnNextMove", Mode::Trace, 2, 2, kDuringTrace, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Drop, SingleStepRefusesEveryMoveOncePlanIsUsedUp) {
    Board b(9000, 7500, 3);
    for (int i = 0; i < 7; ++i) demonstrationStep(b.s, b.view);  // a longer plan fills rows 1 to 7
    chooseDiscCount(b.s, b.view, 1);
    demonstrationStep(b.s, b.view);  // one row, which completes the puzzle
    ASSERT_EQ(b.s.pegStack[3][0], 1);
    b.view.messages.clear();
    const Snapshot before = snapshotOf(b.s);
    for (int to : {1, 2}) {
        b.drop(1, to);
        EXPECT_EQ(b.takeMessages(), std::vector<Message>{kAgainstDemo});
    }
    EXPECT_EQ(snapshotOf(b.s), before);
    startAgain(b.s, b.view);  // a new game frees play again
    b.drop(1, 2);
    EXPECT_EQ(b.s.discPeg[1], 2);
}

TEST(ApplyMove, OntoAnEmptyPegRestsAtTheFoot) {
    Board b(9000, 7500, 3);
    applyMove(b.s, b.view, 3, 1, 2);
    const auto& disc = b.view.at(Control::Disc, 3);
    EXPECT_EQ(b.s.discLevel[3], 1);
    EXPECT_NEAR(disc.top, 4000 - disc.height, 0.01);
    EXPECT_NEAR(disc.left, 4500 - disc.width / 2, 0.01);
    EXPECT_EQ(splitLines(b.s.moveLog).back(), "第1次：把第1号盘子从1号柱移到2号柱");
    EXPECT_EQ(b.view.text(Control::MoveLogBox), b.s.moveLog);
    EXPECT_EQ(b.view.at(Control::MoveCounter, 0).caption, "1");
    EXPECT_EQ(b.view.brokenPromise, "");
}

TEST(ApplyMove, UsesTheWindowWidthOfTheMoment) {
    Board b(9000, 7500, 3);
    applyMove(b.s, b.view, 3, 1, 2);
    applyMove(b.s, b.view, 2, 1, 3);
    b.view.outerWidth = 12000, b.view.outerHeight = 9000;
    layOutBoard(b.s, b.view);
    applyMove(b.s, b.view, 3, 2, 3);
    applyMove(b.s, b.view, 1, 1, 2);
    applyMove(b.s, b.view, 3, 3, 1);
    applyMove(b.s, b.view, 2, 3, 2);
    applyMove(b.s, b.view, 3, 1, 2);  // level 3 of peg 2
    const auto& disc = b.view.at(Control::Disc, 3);
    const float foot = b.view.at(Control::PegBar, 1).top + b.view.at(Control::PegBar, 1).height;
    EXPECT_NEAR(disc.left, 6000 - disc.width / 2, 0.01);
    EXPECT_NEAR(disc.top, foot - 3 * disc.height - 60, 0.01);
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
}

TEST(ApplyMove, CongratulatesAfterCountingAndLoggingTheLastMove) {
    Board b(9000, 7500, 1);
    b.s.demoIdle = false;
    b.s.traceActive = true;
    std::string logAtBox, counterAtBox;
    b.view.onMessage = [&](const Message&) {
        logAtBox = b.view.text(Control::MoveLogBox);
        counterAtBox = b.view.at(Control::MoveCounter, 0).caption;
    };
    applyMove(b.s, b.view, 1, 1, 3);
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"恭喜您在1次移动后完成任务！！", "恭喜"}}));
    EXPECT_EQ(logAtBox, std::string(kMoveLogHeader) + "第1次：把第1号盘子从1号柱移到3号柱\r\n");
    EXPECT_EQ(counterAtBox, "1");
    EXPECT_TRUE(b.s.demoIdle);
    EXPECT_FALSE(b.s.traceActive);
}

// A screen reader reads the counter by its name, so the number it shows must be its
// description, whichever way the count changes.
TEST(MoveCounter, TellsItsNumberAsItsDescription) {
    Board b(9000, 7500, 3);
    const auto described = [&b] {
        return b.view.at(Control::MoveCounter, 0).accessibleDescription;
    };
    const auto shown = [&b] { return b.view.at(Control::MoveCounter, 0).caption; };
    EXPECT_EQ(described(), "");
    b.drop(3, 3);
    b.drop(2, 2);
    EXPECT_EQ(shown(), "2");
    EXPECT_EQ(described(), "2");
    undoStep(b.s, b.view);
    EXPECT_EQ(described(), "1");
    undoStep(b.s, b.view);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(described(), "");
    b.drop(3, 3);
    chooseDiscCount(b.s, b.view, 4);
    EXPECT_EQ(described(), "");
}

TEST(ApplyMove, PlayGoesOnAfterCompletionAndCongratulatesAgain) {
    Board b(9000, 7500, 2);
    b.drop(2, 2), b.drop(1, 3), b.drop(2, 3);
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"恭喜您在3次移动后完成任务！！", "恭喜"}}));
    b.drop(2, 1);
    b.drop(2, 3);
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"恭喜您在5次移动后完成任务！！", "恭喜"}}));
    const auto lines = splitLines(b.s.moveLog);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "第4次：把第1号盘子从3号柱移到1号柱");
    EXPECT_EQ(lines[5], "第5次：把第1号盘子从1号柱移到3号柱");
}

// The pointer's position on the client area, given as a press and release on the label.
void dragTo(Board& b, int label, float x, float y, Int16 button = kLeftButton) {
    const float grabX = 50, grabY = 20;
    const float left = b.view.left(Control::Disc, label), top = b.view.top(Control::Disc, label);
    pressDisc(b.s, b.view, Int16(label), button, 0, grabX, grabY);
    const float midX = (left + grabX + x) / 2, midY = (top + grabY + y) / 2;
    dragDisc(b.s, b.view, Int16(label), button, 0, midX - left, midY - top);
    const float nowLeft = b.view.left(Control::Disc, label),
                nowTop = b.view.top(Control::Disc, label);
    dragDisc(b.s, b.view, Int16(label), button, 0, x - nowLeft, y - nowTop);
    const float endLeft = b.view.left(Control::Disc, label),
                endTop = b.view.top(Control::Disc, label);
    releaseDisc(b.s, b.view, Int16(label), button, 0, x - endLeft, y - endTop);
}

TEST(Dragging, TheGrabPointStaysUnderThePointer) {
    Board b(9000, 7500, 3);
    const float left = b.view.left(Control::Disc, 3), top = b.view.top(Control::Disc, 3);
    pressDisc(b.s, b.view, 3, kLeftButton, 0, 40, 10);
    dragDisc(b.s, b.view, 3, kLeftButton, 0, 140, -290);
    EXPECT_EQ(b.view.left(Control::Disc, 3), left + 100);
    EXPECT_EQ(b.view.top(Control::Disc, 3), top - 300);
}

TEST(Dragging, DropZonesAreThirdsNarrowedByAHundredTwips) {
    Board b;  // W = 9000: thirds end at 3000 and 6000; captions end at 4695
    struct Case {
        float x, y;
        int peg;
    };
    for (const Case& c :
         {Case{100, 10, 1}, Case{99, 10, 0}, Case{2900, 10, 1}, Case{2901, 10, 0},
          Case{3100, 4695, 2}, Case{3100, 4696, 0}, Case{5900, 0, 2}, Case{5901, 0, 0},
          Case{8900, 300, 3}, Case{8901, 300, 0}, Case{4500, -1, 0}}) {
        EXPECT_EQ(dropZone(b.view, c.x, c.y), c.peg) << "at (" << c.x << ", " << c.y << ")";
    }
}

TEST(Dragging, ReleaseAtTheZoneEdgeMovesOrPutsBack) {
    struct Case {
        float x, y;
        int peg;  // where the smallest of three discs ends
    };
    for (const Case& c : {Case{3000 - 100, 1000, 1}, Case{6000 - 100, 1000, 2},
                          Case{6000 - 99, 1000, 1}, Case{4500, 4696, 1}, Case{7500, 4695, 3}}) {
        Board b(9000, 7500, 3);
        const float left = b.view.left(Control::Disc, 3), top = b.view.top(Control::Disc, 3);
        dragTo(b, 3, c.x, c.y);
        EXPECT_EQ(b.s.discPeg[3], c.peg) << "dropped at (" << c.x << ", " << c.y << ")";
        if (c.peg == 1) {
            EXPECT_EQ(b.view.left(Control::Disc, 3), left);
            EXPECT_EQ(b.view.top(Control::Disc, 3), top);
        }
        EXPECT_TRUE(b.view.messages.empty());
        EXPECT_EQ(brokenInvariants(b.s, b.view), "");
    }
}

TEST(Dragging, OnlyTheLeftButtonAloneOnATopDiscDrags) {
    for (Int16 button : {kRightButton, Int16(kLeftButton | kRightButton), kMiddleButton}) {
        Board b(9000, 7500, 3);
        const float left = b.view.left(Control::Disc, 3);
        dragTo(b, 3, 7500, 1000, button);
        EXPECT_EQ(b.s.discPeg[3], 1) << "button state " << button;
        EXPECT_EQ(b.view.left(Control::Disc, 3), left);
    }
    Board b(9000, 7500, 3);
    const float left = b.view.left(Control::Disc, 2);
    dragTo(b, 2, 7500, 1000);  // covered by disc 3
    EXPECT_EQ(b.s.discPeg[2], 1);
    EXPECT_EQ(b.view.left(Control::Disc, 2), left);
    EXPECT_EQ(b.s.moveCount, 0);
}

// Each event is judged by its own button state. After a left press on a disc, moves and a
// release that come with another button state (that button's press went elsewhere, to a box,
// say) neither carry the disc along nor drop it on the peg under the pointer.
TEST(Dragging, MovesAndReleaseWithAnotherButtonLeaveTheDiscAlone) {
    for (Int16 button : {kRightButton, Int16(kLeftButton | kRightButton), kMiddleButton}) {
        SCOPED_TRACE(::testing::Message() << "button state " << button);
        Board b(9000, 7500, 3);
        const float left = b.view.left(Control::Disc, 3), top = b.view.top(Control::Disc, 3);
        pressDisc(b.s, b.view, 3, kLeftButton, 0, 40, 10);

        dragDisc(b.s, b.view, 3, button, 0, 3000, 10);
        EXPECT_EQ(b.view.left(Control::Disc, 3), left) << "the disc followed the pointer";
        EXPECT_EQ(b.view.top(Control::Disc, 3), top);
        releaseDisc(b.s, b.view, 3, button, 0, 7500 - left, 1000 - top);  // over peg 3
        EXPECT_EQ(b.s.discPeg[3], 1);
        EXPECT_EQ(b.view.left(Control::Disc, 3), left);
        EXPECT_EQ(b.view.top(Control::Disc, 3), top);
        EXPECT_EQ(b.s.moveCount, 0);
        EXPECT_TRUE(b.view.messages.empty());
        EXPECT_EQ(brokenInvariants(b.s, b.view), "");
    }
}

TEST(Dragging, NothingToPickUpBeforeADiscCountIsChosen) {
    Board b;
    const float left = b.view.left(Control::Disc, 1);
    dragTo(b, 1, 7500, 1000);
    EXPECT_EQ(b.view.left(Control::Disc, 1), left);
    EXPECT_EQ(b.s.moveCount, 0);
}

// A release whose drag record no longer fits the board (the press was ignored, or a new game
// started from the keyboard in mid-drag) must not move a disc that is not where the record
// says.
TEST(Dragging, AStaleDragRecordMovesNothing) {
    Board b(9000, 7500, 3);
    dragTo(b, 3, 4500, 1000);  // disc 1 to peg 2: the record now says label 3 from peg 1
    ASSERT_EQ(b.s.discPeg[3], 2);
    pressDisc(b.s, b.view, 2, kLeftButton, 0, 10, 10);  // disc 2, top of peg 1
    demonstrationStep(b.s, b.view);  // F5 while the button is held: new game, disc 1 to peg 3
    b.view.messages.clear();
    dragDisc(b.s, b.view, 2, kLeftButton, 0, 3000, 10);
    releaseDisc(b.s, b.view, 2, kLeftButton, 0, 3000, 10);
    EXPECT_EQ(b.s.discPeg[2], 1);
    EXPECT_EQ(b.s.moveCount, 1);
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");

    // Both buttons pressed on disc 2: ignored, so the release with the left alone must not
    // replay the earlier record.
    Board c(9000, 7500, 3);
    dragTo(c, 3, 4500, 1000);
    dragTo(c, 2, 7500, 1000);
    pressDisc(c.s, c.view, 3, Int16(kLeftButton | kRightButton), 0, 10, 10);
    dragDisc(c.s, c.view, 3, kLeftButton, 0, 3000, 10);
    releaseDisc(c.s, c.view, 3, kLeftButton, 0, 3000, 10);
    EXPECT_EQ(c.s.moveCount, 2);
    EXPECT_EQ(brokenInvariants(c.s, c.view), "");

    // The right button pressed while dragging with the left ends the drag, even when the
    // left is released last, over another peg.
    Board d(9000, 7500, 3);
    pressDisc(d.s, d.view, 3, kLeftButton, 0, 10, 10);
    dragDisc(d.s, d.view, 3, kLeftButton, 0, 3000, 10);
    pressDisc(d.s, d.view, 3, Int16(kLeftButton | kRightButton), 0, 10, 10);
    releaseDisc(d.s, d.view, 3, Int16(kLeftButton | kRightButton), 0, 10, 10);
    auto pointerAt = [&](float x) { return x - d.view.left(Control::Disc, 3); };
    dragDisc(d.s, d.view, 3, kLeftButton, 0, pointerAt(7500), 10);
    releaseDisc(d.s, d.view, 3, kLeftButton, 0, pointerAt(7500), 10);
    EXPECT_EQ(d.s.moveCount, 0);
    EXPECT_EQ(brokenInvariants(d.s, d.view), "");

    // A press on a covered disc picks nothing up, even when F5 uncovers it while the button
    // is held and the release is over the peg the demonstration plans for it next.
    Board e(9000, 7500, 3);
    pressDisc(e.s, e.view, 2, kLeftButton, 0, 10, 10);  // disc 2, under disc 1
    demonstrationStep(e.s, e.view);                     // disc 1 to peg 3: disc 2 is on top
    e.view.messages.clear();
    dragDisc(e.s, e.view, 2, kLeftButton, 0, 3000, 10);
    releaseDisc(e.s, e.view, 2, kLeftButton, 0, 4500 - e.view.left(Control::Disc, 2),
                1000 - e.view.top(Control::Disc, 2));
    EXPECT_EQ(e.s.discPeg[2], 1);
    EXPECT_EQ(e.s.moveCount, 1);
    EXPECT_EQ(brokenInvariants(e.s, e.view), "");
}

// A disc held with the left button and carried off its peg while something else happens from
// the keyboard or to the window; then released. Whatever the release does, every disc ends up
// drawn where the game state has it, and only the moves the game logged were made.
struct MidDragCase {
    const char* name;
    std::function<Board()> board;  // the board as the disc is picked up
    int label;
    std::function<void(Board&)> meanwhile;
    float releaseX, releaseY;  // where the pointer is at the release, on the client area
    int moves;                 // the move count afterwards
};

void PrintTo(const MidDragCase& c, std::ostream* os) {
    *os << c.name;
}

class DiscHeldWhile : public ::testing::TestWithParam<MidDragCase> {};

TEST_P(DiscHeldWhile, EndsDrawnWhereTheStateSays) {
    const MidDragCase& c = GetParam();
    Board b = c.board();
    const Int16 label = Int16(c.label);
    pressDisc(b.s, b.view, label, kLeftButton, 0, 20, 10);
    dragDisc(b.s, b.view, label, kLeftButton, 0, 20 + 700, 10 - 1500);
    c.meanwhile(b);
    const float left = b.view.left(Control::Disc, label), top = b.view.top(Control::Disc, label);
    releaseDisc(b.s, b.view, label, kLeftButton, 0, c.releaseX - left, c.releaseY - top);
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
    EXPECT_EQ(brokenRecords(b.s, b.view), "");
    EXPECT_EQ(b.s.moveCount, c.moves);
}

Board threeDiscs() {
    return Board(9000, 7500, 3);
}

Board demonstrated(int discs, int steps) {
    Board b(9000, 7500, discs);
    for (int k = 0; k < steps; ++k) demonstrationStep(b.s, b.view);
    return b;
}

void resizeTo12000By9000(Board& b) {
    b.view.outerWidth = 12000, b.view.outerHeight = 9000;
    layOutBoard(b.s, b.view);
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, DiscHeldWhile,
    ::testing::Values(MidDragCase{"ResizedThenDroppedOnItsOwnPeg", threeDiscs, 3,
                                  resizeTo12000By9000, 2000, 1000, 0},
                      MidDragCase{"ResizedThenDroppedOntoANarrowerDisc",
                                  [] {
                                      Board b = threeDiscs();
                                      b.drop(3, 3);
                                      return b;
                                  },
                                  2, resizeTo12000By9000, 10000, 1000, 1},
                      // Label 3 alone on peg 1, at level 1; the new game stacks it at level 3.
                      MidDragCase{"RestartedWithTheDiscBackOnItsPegAtAnotherLevel",
                                  [] {
                                      Board b = threeDiscs();
                                      b.drop(3, 3), b.drop(2, 2), b.drop(3, 2), b.drop(1, 3),
                                          b.drop(3, 1);
                                      return b;
                                  },
                                  3, [](Board& b) { startAgain(b.s, b.view); }, 1500, 1000, 0},
                      // Step 7 of four discs puts disc 1 on disc 2, the one held.
                      MidDragCase{"ADemonstrationStepCoversIt", [] { return demonstrated(4, 6); },
                                  3, [](Board& b) { demonstrationStep(b.s, b.view); }, 7500, 1000,
                                  7},
                      // Step 3 of four discs moves disc 1, the one held, from peg 2 to peg 3.
                      MidDragCase{"ADemonstrationStepMovesIt", [] { return demonstrated(4, 2); }, 4,
                                  [](Board& b) { demonstrationStep(b.s, b.view); }, 4500, 1000, 3},
                      MidDragCase{"ADecompositionStarts", threeDiscs, 3,
                                  [](Board& b) { decompositionStep(b.s, b.view); }, 4500, 1000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Random drags for every disc count: legal, illegal, onto the own peg, into dead bands and
// below the captions, with other buttons, on covered discs. After each the board and the
// state agree.
TEST(Dragging, RandomDragsKeepBoardAndStateInStep) {
    std::mt19937 random(20261212);
    for (int n = 1; n <= 10; ++n) {
        Board b(9000, 7500, n);
        int moves = 0;
        for (int step = 0; step < 400; ++step) {
            const int label = 1 + int(random() % n);
            const float x = float(random() % 9200) - 100;
            const float y = float(random() % 6000) - 200;
            const Int16 button = random() % 8 == 0 ? kRightButton : kLeftButton;
            const bool legal = b.s.discPeg[label] > 0;
            const int before = b.s.moveCount;
            dragTo(b, label, x, y, button);
            moves += b.s.moveCount - before;
            const std::string broken = brokenInvariants(b.s, b.view);
            ASSERT_EQ(broken, "") << n << " discs, step " << step << ", label " << label << " to ("
                                  << x << ", " << y << ")";
            ASSERT_TRUE(legal);
        }
        EXPECT_GT(moves, 0) << n << " discs";
        EXPECT_EQ(int(splitLines(b.s.moveLog).size()), b.s.moveCount + 1);
    }
}

}  // namespace
}  // namespace kestrom::test
