// Playing from the keyboard: a peg key lifts a disc as a mouse press would and drops it as a
// release over that peg would; a lifted disc goes back silently on Escape, a new game, a press
// on a disc or any other move; and what a screen reader says of each disc.

#include "keyboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "demo.h"
#include "dragging.h"
#include "listing.h"
#include "resize.h"
#include "trace.h"

namespace kestrom::test {
namespace {

constexpr float kW = 9000, kH = 7500;

Int16 topLabel(const GameState& s, int peg) {
    return s.pegStack[peg][s.pegStack[peg][0]];
}

// The drag record, which a lift must leave exactly as a mouse press leaves it.
std::string dragRecord(const GameState& s) {
    return "label " + std::to_string(s.draggedLabel) + " from " + std::to_string(s.dragFromPeg) +
           " drop " + std::to_string(s.dropPeg) + " grab (" + std::to_string(s.grabX) + ", " +
           std::to_string(s.grabY) + ") start (" + std::to_string(s.dragStartLeft) + ", " +
           std::to_string(s.dragStartTop) + ")";
}

// A left-button press at the centre of the top disc of `from`, and its release with the
// pointer over the middle of peg `to`'s zone, as the window delivers them.
void mouseMove(Board& b, int from, int to) {
    const Int16 label = topLabel(b.s, from);
    const FakeControl c = b.view.at(Control::Disc, label);
    pressDisc(b.s, b.view, label, kLeftButton, 0, c.width / 2, c.height / 2);
    const float x = b.view.outerWidth * float(2 * to - 1) / 6;
    const float y = b.view.top(Control::PegBar, 1) + 100;
    releaseDisc(b.s, b.view, label, kLeftButton, 0, x - c.left, y - c.top);
}

void keyMove(Board& b, int from, int to) {
    pegKey(b.s, b.view, Int16(from));
    pegKey(b.s, b.view, Int16(to));
}

// Every disc in play says where it stands, or that it is lifted.
std::string wrongDescriptions(const Board& b) {
    std::string out;
    for (int i = 1; i <= b.s.discCount; ++i) {
        const std::string expected = b.s.liftedLabel == i
                                         ? "已拿起"
                                         : "在" + std::to_string(b.s.discPeg[i]) + "号柱第" +
                                               std::to_string(b.s.discLevel[i]) + "层";
        const std::string& said = b.view.at(Control::Disc, i).accessibleDescription;
        if (said != expected) out += "label " + std::to_string(i) + " says " + said + "\n";
    }
    return out;
}

// The lifted label hangs centred over `peg`, its bottom edge 30 twips above the bar's top.
void expectHangsOver(const Board& b, int label, int peg) {
    const FakeControl& c = b.view.at(Control::Disc, label);
    EXPECT_FLOAT_EQ(c.top + c.height, b.view.top(Control::PegBar, peg) - 30);
    EXPECT_NEAR(c.left + c.width / 2, b.view.outerWidth * (2 * peg - 1) / 6, 0.01);
}

// ---- Lifting -------------------------------------------------------------------------------

TEST(Lift, IsRecordedAsAMousePressAndHangsTheDiscOverItsPeg) {
    struct Row {
        const char* name;
        float W, H;
        int discs;
        std::vector<std::pair<int, int>> before;  // moves made first
        int peg;
    };
    const Row rows[] = {
        {"start, peg 1", kW, kH, 3, {}, 1},
        {"smallest of ten on peg 3", 14000, 9000, 10, {{1, 3}}, 3},
        {"second disc on peg 2", 6000, 5000, 4, {{1, 3}, {1, 2}}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Board keys(row.W, row.H, row.discs), mouse(row.W, row.H, row.discs);
        for (auto [from, to] : row.before) {
            keyMove(keys, from, to);
            mouseMove(mouse, from, to);
        }
        const Int16 label = topLabel(keys.s, row.peg);
        const FakeControl c = mouse.view.at(Control::Disc, label);
        pressDisc(mouse.s, mouse.view, label, kLeftButton, 0, c.width / 2, c.height / 2);

        pegKey(keys.s, keys.view, Int16(row.peg));

        EXPECT_EQ(dragRecord(keys.s), dragRecord(mouse.s));
        EXPECT_EQ(keys.s.liftedLabel, label);
        expectHangsOver(keys, label, row.peg);
        EXPECT_EQ(keys.view.at(Control::Disc, label).accessibleDescription, "已拿起");
        EXPECT_EQ(wrongDescriptions(keys), "");
        EXPECT_TRUE(keys.takeMessages().empty());
        // Put back, the board is the one the mouse press left.
        putBackLiftedDisc(keys.s, keys.view);
        EXPECT_EQ(dump(keys), dump(mouse));
    }
}

TEST(Lift, APegKeyOnAnEmptyPegOrBeforeADiscCountChangesNothing) {
    Board none;
    Board start(kW, kH, 3);
    for (Board* b : {&none, &start}) {
        for (int peg : {2, 3, 1, 2, 3}) {
            if (b == &start && peg == 1) continue;  // peg 1 holds the discs
            SCOPED_TRACE(peg);
            const std::string before = dump(*b), record = dragRecord(b->s);
            pegKey(b->s, b->view, Int16(peg));
            EXPECT_EQ(dump(*b), before);
            EXPECT_EQ(dragRecord(b->s), record);
            EXPECT_TRUE(b->takeMessages().empty());
        }
    }
}

// ---- Dropping ------------------------------------------------------------------------------

// A board with a game under way in some mode, and the move then made by keys or mouse.
struct DropScene {
    const char* name;
    int discs;
    void (*setUp)(Board&);
    int from, to;
};

void PrintTo(const DropScene& s, std::ostream* os) {
    *os << s.name;
}

void nothing(Board&) {}
void smallestOnPegTwo(Board& b) {
    b.drop(b.s.discCount, 2);
}
void firstDemonstrationStep(Board& b) {
    demonstrationStep(b.s, b.view);
}
void fourDecompositionEvents(Board& b) {
    for (int k = 0; k < 4; ++k) decompositionStep(b.s, b.view);
}
void wholeDemonstration(Board& b) {
    for (int k = 0; k < 3; ++k) demonstrationStep(b.s, b.view);
}

class KeyDrop : public ::testing::TestWithParam<DropScene> {};

TEST_P(KeyDrop, DoesExactlyWhatAReleaseOverThatPegDoes) {
    const DropScene& scene = GetParam();
    Board keys(kW, kH, scene.discs), mouse(kW, kH, scene.discs);
    scene.setUp(keys);
    scene.setUp(mouse);
    keys.takeMessages();
    mouse.takeMessages();
    std::vector<std::string> seenByKeys, seenByMouse;  // the whole board as each box went up
    keys.view.onMessage = [&](const Message&) { seenByKeys.push_back(dump(keys)); };
    mouse.view.onMessage = [&](const Message&) { seenByMouse.push_back(dump(mouse)); };

    keyMove(keys, scene.from, scene.to);
    mouseMove(mouse, scene.from, scene.to);

    EXPECT_EQ(keys.takeMessages(), mouse.takeMessages());
    EXPECT_EQ(seenByKeys, seenByMouse);
    EXPECT_EQ(dump(keys), dump(mouse));
    EXPECT_EQ(dragRecord(keys.s), dragRecord(mouse.s));
    EXPECT_EQ(keys.s.liftedLabel, 0);
    EXPECT_EQ(brokenInvariants(keys.s, keys.view), "");
    EXPECT_EQ(wrongDescriptions(keys), "");
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, KeyDrop,
    ::testing::Values(DropScene{"FreeMove", 3, nothing, 1, 3},
                      DropScene{"OwnPegSilently", 3, nothing, 1, 1},
                      DropScene{"OntoANarrowerDisc", 3, smallestOnPegTwo, 1, 2},
                      DropScene{"NextDemonstrationMove", 3, firstDemonstrationStep, 1, 2},
                      DropScene{"AgainstTheDemonstration", 3, firstDemonstrationStep, 1, 3},
                      DropScene{"DuringTheDecomposition", 3, fourDecompositionEvents, 1, 2},
                      DropScene{"OwnPegDuringTheDecomposition", 3, fourDecompositionEvents, 3, 3},
                      DropScene{"CompletingMove", 1, nothing, 1, 3},
                      DropScene{"AfterTheDemonstrationsLastMove", 2, wholeDemonstration, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyDrop, ThreeDiscsSolvedWithPegKeysAloneEndWithTheCongratulation) {
    Board b(kW, kH, 3);
    for (auto [from, to] : {std::pair{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}})
        keyMove(b, from, to);
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"恭喜您在7次移动后完成任务！！", "恭喜"}}));
    EXPECT_EQ(splitLines(b.s.moveLog).back(), "第7次：把第1号盘子从1号柱移到3号柱");
    EXPECT_EQ(b.s.pegStack[3][0], 3);
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
}

// ---- Putting a lifted disc back ------------------------------------------------------------

struct PutBack {
    const char* name;
    void (*act)(Board&);
};

void PrintTo(const PutBack& p, std::ostream* os) {
    *os << p.name;
}

class LiftedDisc : public ::testing::TestWithParam<PutBack> {};

// A 3-disc game in which the smallest disc stands on peg 3 and disc 2 is lifted from peg 1.
TEST_P(LiftedDisc, GoesBackSilentlyFirst) {
    Board b(kW, kH, 3);
    b.drop(3, 3);
    pegKey(b.s, b.view, 1);
    ASSERT_EQ(b.s.liftedLabel, 2);

    GetParam().act(b);

    EXPECT_EQ(b.s.liftedLabel, 0);
    EXPECT_TRUE(b.takeMessages().empty());
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
    EXPECT_EQ(wrongDescriptions(b), "");
    EXPECT_EQ(b.view.brokenPromise, "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LiftedDisc,
    ::testing::Values(
        PutBack{"Escape", [](Board& b) { putBackLiftedDisc(b.s, b.view); }},
        PutBack{"StartAgain", [](Board& b) { startAgain(b.s, b.view); }},
        PutBack{"AnotherDiscCount", [](Board& b) { chooseDiscCount(b.s, b.view, 2); }},
        PutBack{"Listing", [](Board& b) { listSolution(b.s, b.view); }},
        PutBack{"DemonstrationStart", [](Board& b) { demonstrationStep(b.s, b.view); }},
        PutBack{"DecompositionStart", [](Board& b) { decompositionStep(b.s, b.view); }},
        PutBack{"LeftPressOnTheLiftedDisc",
                [](Board& b) { pressDisc(b.s, b.view, 2, kLeftButton, 0, 10, 10); }},
        PutBack{"RightPressOnAnotherDisc",
                [](Board& b) { pressDisc(b.s, b.view, 3, kRightButton, 0, 10, 10); }},
        PutBack{"PressOnACoveredDisc",
                [](Board& b) { pressDisc(b.s, b.view, 1, kLeftButton, 0, 10, 10); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LiftedDisc, EscapeLeavesTheBoardAsItWasBeforeTheLift) {
    Board b(kW, kH, 3);
    b.drop(3, 2);
    const std::string before = dump(b);
    pegKey(b.s, b.view, 2);
    ASSERT_NE(dump(b), before);
    putBackLiftedDisc(b.s, b.view);
    EXPECT_EQ(dump(b), before);
    putBackLiftedDisc(b.s, b.view);  // nothing lifted: nothing happens
    EXPECT_EQ(dump(b), before);
    EXPECT_TRUE(b.takeMessages().empty());
}

// A demonstration's move may take the lifted disc or put a disc on it: the lifted disc goes
// back first, and the move is made as the command makes it.
TEST(LiftedDisc, GoesBackBeforeADemonstrationOrDecompositionMove) {
    struct Row {
        const char* name;
        void (*step)(GameState&, BoardView&);
        int stepsFirst;
        int liftFrom;
    };
    const Row rows[] = {
        {"demonstration takes it", demonstrationStep, 1, 1},       // next: disc 2, peg 1 to 2
        {"demonstration covers it", demonstrationStep, 2, 3},      // next: disc 1, peg 3 to 2
        {"decomposition moves another", decompositionStep, 3, 1},  // next: disc 1, 1 to 3
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Board keys(kW, kH, 3), plain(kW, kH, 3);
        for (int k = 0; k < row.stepsFirst; ++k) {
            row.step(keys.s, keys.view);
            row.step(plain.s, plain.view);
        }
        pegKey(keys.s, keys.view, Int16(row.liftFrom));
        ASSERT_NE(keys.s.liftedLabel, 0);
        row.step(keys.s, keys.view);
        row.step(plain.s, plain.view);
        EXPECT_EQ(dump(keys), dump(plain));
        EXPECT_EQ(brokenInvariants(keys.s, keys.view), "");
    }
}

TEST(LiftedDisc, MouseMovesAndReleasesDoNothingWhileItIsLifted) {
    Board b(kW, kH, 3);
    pegKey(b.s, b.view, 1);
    const std::string lifted = dump(b);
    const float overPegThree = kW * 5 / 6 - b.view.left(Control::Disc, 3);
    dragDisc(b.s, b.view, 3, kLeftButton, 0, overPegThree, 50);
    releaseDisc(b.s, b.view, 3, kLeftButton, 0, overPegThree, 50);
    EXPECT_EQ(dump(b), lifted);
    EXPECT_TRUE(b.takeMessages().empty());
}

// A lift ends a mouse drag under way: its disc goes back, and its release moves nothing.
TEST(LiftedDisc, ALiftEndsAMouseDragUnderWay) {
    Board b(kW, kH, 3);
    b.drop(3, 3);
    pressDisc(b.s, b.view, 3, kLeftButton, 0, 10, 10);
    dragDisc(b.s, b.view, 3, kLeftButton, 0, -2000, 40);
    pegKey(b.s, b.view, 1);  // lifts disc 2
    EXPECT_EQ(b.s.liftedLabel, 2);
    putBackLiftedDisc(b.s, b.view);
    releaseDisc(b.s, b.view, 3, kLeftButton, 0, -2000, 40);
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
    EXPECT_EQ(b.s.discPeg[3], 3);
    EXPECT_EQ(b.s.moveCount, 1);
    EXPECT_TRUE(b.takeMessages().empty());
}

TEST(LiftedDisc, StaysLiftedThroughAResizeAndReturnsToItsNewPlace) {
    Board b(kW, kH, 3);
    b.drop(3, 2);
    pegKey(b.s, b.view, 2);
    b.view.outerWidth = 12000;
    b.view.outerHeight = 9000;
    layOutBoard(b.s, b.view);
    EXPECT_EQ(b.s.liftedLabel, 3);
    expectHangsOver(b, 3, 2);

    pegKey(b.s, b.view, 2);  // its own peg
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
    EXPECT_TRUE(b.takeMessages().empty());

    pegKey(b.s, b.view, 1);  // disc 2
    b.view.outerWidth = 10000;
    layOutBoard(b.s, b.view);
    expectHangsOver(b, 2, 1);
    pegKey(b.s, b.view, 2);  // onto the smallest: refused, back at its place
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"非法移动！", "警告！"}}));
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
}

// ---- The help box and what a screen reader says --------------------------------------------

TEST(KeyboardHelp, NamesEveryKeyBeyondF1ToF6InABoxOfItsOwn) {
    Board b;
    showKeyboardHelp(b.view);
    const auto boxes = b.takeMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "键盘操作");
    EXPECT_EQ(boxes[0].body, wordsIn(sourceLanguage()).keyboardHelp);
    for (const char* key : {"F7", "F8", "F9", "Esc", "Shift+F1", "Shift+F5", "Shift+F6", "F12",
                            "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "演示速度"})
        EXPECT_NE(boxes[0].body.find(key), std::string::npos) << key;
}

TEST(ScreenReader, NamesPegsBoxesAndDiscsAndSaysWhereEachDiscStands) {
    Board b(kW, kH);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(b.view.at(Control::PegBar, p).accessibleName, std::to_string(p) + "号柱");
    EXPECT_EQ(b.view.at(Control::MoveLogBox, 0).accessibleName, "单步演示或手工操作过程");
    EXPECT_EQ(b.view.at(Control::StrategyBox, 0).accessibleName, "最优策略");
    EXPECT_EQ(b.view.at(Control::MoveCounter, 0).accessibleName, "移动次数");

    chooseDiscCount(b.s, b.view, 3);
    for (int i = 1; i <= 3; ++i) {
        const FakeControl& c = b.view.at(Control::Disc, i);
        EXPECT_EQ(c.accessibleName, std::to_string(4 - i) + "号盘子");
        EXPECT_EQ(c.accessibleDescription, "在1号柱第" + std::to_string(i) + "层");
    }
    keyMove(b, 1, 3);
    EXPECT_EQ(b.view.at(Control::Disc, 3).accessibleDescription, "在3号柱第1层");
    pegKey(b.s, b.view, 1);
    EXPECT_EQ(b.view.at(Control::Disc, 2).accessibleDescription, "已拿起");
    pegKey(b.s, b.view, 3);  // onto the smallest: refused
    b.takeMessages();
    EXPECT_EQ(b.view.at(Control::Disc, 2).accessibleDescription, "在1号柱第2层");
    for (int k = 0; k < 5; ++k) demonstrationStep(b.s, b.view);
    EXPECT_EQ(wrongDescriptions(b), "");

    chooseDiscCount(b.s, b.view, 2);
    EXPECT_EQ(b.view.at(Control::Disc, 1).accessibleName, "2号盘子");
    EXPECT_EQ(b.view.at(Control::Disc, 3).accessibleDescription, "") << "out of play";
    EXPECT_EQ(wrongDescriptions(b), "");
}

}  // namespace
}  // namespace kestrom::test
