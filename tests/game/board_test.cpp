// The board at start-up, new games with a chosen disc count, and the resize layout.

#include <gtest/gtest.h>

#include <functional>

#include "board_fixture.h"
#include "demo.h"
#include "logs.h"
#include "resize.h"
#include "trace.h"

namespace kestrom::test {
namespace {

// The place and size one control should have, in the window's units.
struct Box {
    Control ctl;
    int index;
    float left, top, width, height;
};

void expectBox(const FakeView& view, const Box& b) {
    // Names the control by its enum number, since the expectations below cannot tell which box
    // failed.
    SCOPED_TRACE(::testing::Message() << "control " << int(b.ctl) << "(" << b.index << ")");
    const auto& c = view.at(b.ctl, b.index);
    EXPECT_NEAR(c.left, b.left, 0.01);
    EXPECT_NEAR(c.top, b.top, 0.01);
    EXPECT_NEAR(c.width, b.width, 0.01);
    EXPECT_NEAR(c.height, b.height, 0.01);
}

// A 9000 x 7500 window with the design sizes: bars 135 wide, captions 1215 x 495.
TEST(StartUp, LaysOutTheWorkedExample) {
    Board b;
    // (2000 - 500) / 9: the widest disc of a 9000-wide board down to 500 in nine steps.
    EXPECT_NEAR(b.s.discWidthStep, 1500.0f / 9, 0.001);
    for (const Box& box : {
             // Pegs centre at the sixths of 9000 (1500, 4500 and 7500), less half the 135 bar.
             // Label 1 is 2000 wide, so its left is 1500 - 1000 = 500, and its top is 500 + 3500 -
             // 270 = 3730. Label 10, at level 10, has top 4000 - 2700 - 270 = 1030. Captions
             // centre under their pegs: 1500 - 607.5 = 892.5.
             Box{Control::PegBar, 1, 1432.5, 500, 135, 3500},
             Box{Control::PegBar, 2, 4432.5, 500, 135, 3500},
             Box{Control::PegBar, 3, 7432.5, 500, 135, 3500},
             Box{Control::Disc, 1, 500, 3730, 2000, 270},
             Box{Control::Disc, 10, 1250, 1030, 500, 270},
             Box{Control::PegCaption, 1, 892.5, 4200, 1215, 495},
             Box{Control::PegCaption, 3, 7432.5 - 540, 4200, 1215, 495},
             Box{Control::MoveLogBox, 0, 100, 4695, 4300, 1705},
             Box{Control::StrategyBox, 0, 4600, 4695, 4000, 1705},
             Box{Control::MoveCounter, 0, 9000 - 1215 - 200, 200, 1215, 495},
         })
        expectBox(b.view, box);
}

TEST(StartUp, ShowsEmptyPegsCaptionsMenuAndLogHeaders) {
    Board b;
    EXPECT_EQ(b.s.discCount, 0);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_TRUE(b.view.at(Control::PegBar, p).visible);
        EXPECT_EQ(b.view.at(Control::PegCaption, p).caption, std::to_string(p) + "号柱");
    }
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(b.view.at(Control::DiscCountEntry, i).caption, std::to_string(i) + "个盘子");
        EXPECT_FALSE(b.view.at(Control::Disc, i).visible) << "label " << i;
    }
    // Narrower discs are drawn over wider ones and over the pegs.
    for (int i = 2; i <= 10; ++i)
        EXPECT_GT(b.view.at(Control::Disc, i).z, b.view.at(Control::Disc, i - 1).z);
    // Even the widest disc is drawn above the last peg bar.
    EXPECT_GT(b.view.at(Control::Disc, 1).z, b.view.at(Control::PegBar, 3).z);
    EXPECT_EQ(b.view.at(Control::MoveCounter, 0).caption, "");
    EXPECT_EQ(b.view.text(Control::MoveLogBox), "单步演示或手工操作过程如下：\r\n");
    EXPECT_EQ(b.view.text(Control::StrategyBox), "最优策略如下：\r\n");
    // At start-up no demonstration or trace is under way.
    EXPECT_TRUE(b.s.demoIdle);
    EXPECT_FALSE(b.s.traceActive);
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
}

class NewGameWith : public ::testing::TestWithParam<int> {};

TEST_P(NewGameWith, StacksEveryDiscOnPegOne) {
    const int n = GetParam();
    Board b(9000, 7500, n);
    const float step = b.s.discWidthStep;
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(::testing::Message() << "label " << i);
        const auto& disc = b.view.at(Control::Disc, i);
        EXPECT_EQ(disc.caption, std::to_string(n + 1 - i));
        // With ten discs, label 10 is 2000 - 9 × 166.67 = 500 wide, which is checked exactly
        // below.
        EXPECT_NEAR(disc.width, 2000 - (i - 1) * step, 0.01);
        EXPECT_EQ(b.s.discLevel[i], i);
        EXPECT_EQ(b.s.pegStack[1][i], i);
    }
    EXPECT_EQ(b.s.pegStack[1][0], n);
    EXPECT_EQ(b.s.pegStack[2][0] + b.s.pegStack[3][0], 0);
    if (n == 10) {
        EXPECT_NEAR(b.view.at(Control::Disc, 10).width, 500, 0.01);
    }
    EXPECT_EQ(b.s.moveCount, 0);
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
    EXPECT_TRUE(b.view.messages.empty());
}

// The fewest discs, an odd count in between, and the most.
INSTANTIATE_TEST_SUITE_P(Discs, NewGameWith, ::testing::Values(1, 3, 10));

TEST(NewGame, FewerDiscsTakeTheRestOutOfPlay) {
    Board b(9000, 7500, 5);
    // Going from five discs to three must take labels 4 and 5 out of play.
    chooseDiscCount(b.s, b.view, 3);
    for (int i : {4, 5}) {
        EXPECT_EQ(b.s.discPeg[i], 0);
        EXPECT_EQ(b.s.discLevel[i], 0);
        EXPECT_FALSE(b.view.at(Control::Disc, i).visible);
    }
    EXPECT_EQ(b.view.at(Control::Disc, 1).caption, "3");
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
}

TEST(NewGame, ReloadRestartsTheSameCountAndClearsTheLog) {
    Board b(9000, 7500, 3);
    b.drop(3, 3);
    ASSERT_EQ(b.s.moveCount, 1);
    // startAgain keeps the disc count but drops the move and its log line.
    startAgain(b.s, b.view);
    EXPECT_EQ(b.s.discCount, 3);
    EXPECT_EQ(b.s.moveCount, 0);
    EXPECT_EQ(b.view.at(Control::MoveCounter, 0).caption, "");
    EXPECT_EQ(b.view.text(Control::MoveLogBox), kMoveLogHeader);
    EXPECT_EQ(b.s.pegStack[1][0], 3);
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
}

TEST(NewGame, ReloadBeforeAnyCountLeavesAnEmptyBoardSilently) {
    Board b;
    // With no count chosen, starting again shows no message and leaves both logs at their headers.
    startAgain(b.s, b.view);
    EXPECT_TRUE(b.view.messages.empty());
    EXPECT_EQ(b.view.text(Control::MoveLogBox), kMoveLogHeader);
    EXPECT_EQ(b.view.text(Control::StrategyBox), kListingHeader);
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
}

// Every control's place and size, to see whether a resize touched anything.
std::vector<float> layoutOf(const Board& b) {
    // The width step first, then each control's four values, so two equal vectors mean nothing
    // moved or resized.
    std::vector<float> all{b.s.discWidthStep};
    auto add = [&](Control c, int i) {
        const auto& x = b.view.at(c, i);
        all.insert(all.end(), {x.left, x.top, x.width, x.height});
    };
    for (int p = 1; p <= 3; ++p) add(Control::PegBar, p), add(Control::PegCaption, p);
    for (int i = 1; i <= 10; ++i) add(Control::Disc, i);
    add(Control::MoveLogBox, 0), add(Control::StrategyBox, 0), add(Control::MoveCounter, 0);
    return all;
}

TEST(Resize, TooSmallAWindowMovesNothing) {
    // Each case is just one short of 6000 × 5000 in one direction, the smallest window the next
    // test lays out.
    for (auto [W, H] : {std::pair{5999.f, 8000.f}, std::pair{8000.f, 4999.f}}) {
        SCOPED_TRACE(::testing::Message() << W << " x " << H);
        Board b(9000, 7500, 4);
        const auto before = layoutOf(b);
        b.view.outerWidth = W, b.view.outerHeight = H;
        layOutBoard(b.s, b.view);
        EXPECT_EQ(layoutOf(b), before);
    }
}

// While the window is too small to lay the board out in, whatever puts discs on the board puts
// them on the pegs as they are drawn, at their size; the next layout brings it all to the
// window's size.
TEST(Resize, DiscsPlacedWhileTooSmallStandOnThePegsAsDrawn) {
    struct Case {
        const char* name;
        std::function<void(Board&)> act;
    };
    const Case cases[] = {
        {"new game", [](Board& b) { chooseDiscCount(b.s, b.view, 5); }},
        {"start again", [](Board& b) { startAgain(b.s, b.view); }},
        {"a move", [](Board& b) { b.drop(3, 2); }},
        {"a demonstration step", [](Board& b) { demonstrationStep(b.s, b.view); }},
        {"a decomposition step",
         [](Board& b) {
             // Three decomposition steps, the first two joined by the comma operator.
             decompositionStep(b.s, b.view), decompositionStep(b.s, b.view);
             decompositionStep(b.s, b.view);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(9000, 7500, 3);
        // brokenInvariants takes the board's width from peg 2 as drawn, so these checks hold
        // against the old layout while the window is too low.
        b.view.outerWidth = 17929, b.view.outerHeight = 1966;  // wide but far too low
        layOutBoard(b.s, b.view);
        c.act(b);
        EXPECT_EQ(brokenInvariants(b.s, b.view), "");
        // A window large enough must then bring every disc to the 12000-wide layout.
        b.view.outerWidth = 12000, b.view.outerHeight = 9000;
        layOutBoard(b.s, b.view);
        EXPECT_EQ(brokenInvariants(b.s, b.view), "");
    }
}

TEST(Resize, SmallestWindowLaysOutTheBoard) {
    Board b(9000, 7500, 4);
    b.view.outerWidth = 6000, b.view.outerHeight = 5000;
    layOutBoard(b.s, b.view);
    // Peg 2 centres at 6000 / 2, less half its bar; bars are 7/15 of the height, the same ratio
    // that gives 3500 at 7500.
    EXPECT_NEAR(b.view.at(Control::PegBar, 2).left, 3000 - 67.5, 0.01);
    EXPECT_NEAR(b.view.at(Control::PegBar, 1).height, 5000.0 * 7 / 15, 0.01);
    EXPECT_NEAR(b.s.discWidthStep, (6000.0 / 9 * 2 - 500) / 9, 0.001);
    EXPECT_GT(b.view.at(Control::MoveLogBox, 0).height, 0);
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
}

TEST(Resize, WithoutDiscsStillRecomputesTheWidthStep) {
    Board b;
    // A copy taken before the resize: hidden labels keep their place and width.
    const auto hidden = b.view.at(Control::Disc, 4);
    b.view.outerWidth = 12000;
    layOutBoard(b.s, b.view);
    EXPECT_NEAR(b.s.discWidthStep, (12000.0 / 9 * 2 - 500) / 9, 0.001);
    EXPECT_EQ(b.view.at(Control::Disc, 4).left, hidden.left);
    EXPECT_EQ(b.view.at(Control::Disc, 4).width, hidden.width);
}

TEST(Resize, PutsADiscAtLevelThreeOfPegTwo) {
    Board b(9000, 7500, 3);
    // Seven moves carry all three discs from peg 1 to peg 2, leaving label 3, the smallest, at
    // level 3.
    b.drop(3, 2), b.drop(2, 3), b.drop(3, 3), b.drop(1, 2), b.drop(3, 1), b.drop(2, 2),
        b.drop(3, 2);
    ASSERT_EQ(b.s.discPeg[3], 2);
    ASSERT_EQ(b.s.discLevel[3], 3);
    b.view.outerWidth = 12000, b.view.outerHeight = 9000;
    layOutBoard(b.s, b.view);
    const auto& disc = b.view.at(Control::Disc, 3);
    const float foot = b.view.at(Control::PegBar, 1).top + b.view.at(Control::PegBar, 1).height;
    // At 12000 wide, label 3 is 2/9 of 12000 less two width steps, centred on peg 2 at 6000, with
    // its top three heights and two 30 gaps above the foot.
    EXPECT_NEAR(disc.width, 12000.0 / 9 * 2 - 2 * b.s.discWidthStep, 0.01);
    EXPECT_NEAR(disc.left, 6000 - disc.width / 2, 0.01);
    EXPECT_NEAR(disc.top, foot - 3 * disc.height - 60, 0.01);
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
}

}  // namespace
}  // namespace kestrom::test
