// Taking steps back and making them again: moves by hand, demonstration steps and events of
// the recursion decomposition, with what each step's completion ended.

#include "history.h"

#include <gtest/gtest.h>

#include <functional>

#include "auto_run.h"
#include "board_fixture.h"
#include "demo.h"
#include "dragging.h"
#include "hint.h"
#include "keyboard.h"
#include "listing.h"
#include "trace.h"

namespace kestrom::test {
namespace {

using Action = std::function<void(Board&)>;

const Message kCongratulation3{"恭喜您在3次移动后完成任务！！", "恭喜"};
const Message kCongratulation7{"恭喜您在7次移动后完成任务！！", "恭喜"};

void demoSteps(Board& b, int count) {
    for (int k = 0; k < count; ++k) demonstrationStep(b.s, b.view);
}

void traceSteps(Board& b, int count) {
    for (int k = 0; k < count; ++k) decompositionStep(b.s, b.view);
}

// One step and the game it is made in.
struct StepCase {
    const char* name;
    int discs;
    Action before;  // brings the game to where the step is made
    Action step;
    std::vector<Message> boxes = {};  // what the step shows, and shows again when made again
};

class Step : public ::testing::TestWithParam<StepCase> {};

// Undo gives back exactly the board, boxes and state before the step; the step's own command
// then does exactly what it did the first time; redo does the same.
TEST_P(Step, IsTakenBackExactlyAndMadeAgainExactly) {
    const StepCase& row = GetParam();
    Board b(9000, 7500, row.discs);
    row.before(b);
    b.takeMessages();
    const std::string before = dump(b);

    row.step(b);
    const std::string after = dump(b);
    EXPECT_EQ(b.takeMessages(), row.boxes);
    ASSERT_TRUE(canUndo(b.s));
    EXPECT_FALSE(canRedo(b.s));

    undoStep(b.s, b.view);
    EXPECT_EQ(dump(b), before);
    EXPECT_TRUE(b.takeMessages().empty());
    EXPECT_TRUE(canRedo(b.s));

    redoStep(b.s, b.view);
    EXPECT_EQ(dump(b), after);
    EXPECT_EQ(b.takeMessages(), row.boxes) << "made again as it was first made";
    EXPECT_FALSE(canRedo(b.s));

    undoStep(b.s, b.view);
    row.step(b);  // the command after an undo does again what the step did
    EXPECT_EQ(dump(b), after);
    EXPECT_EQ(b.takeMessages(), row.boxes);
    EXPECT_FALSE(canRedo(b.s)) << "a new step drops what could have been made again";
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
    EXPECT_EQ(brokenRecords(b.s, b.view), "");
    EXPECT_EQ(b.view.brokenPromise, "");
}

INSTANTIATE_TEST_SUITE_P(
    Undo, Step,
    ::testing::Values(
        StepCase{"MouseMove", 3, [](Board& b) { b.drop(3, 3); }, [](Board& b) { b.drop(2, 2); }},
        StepCase{"PegKeyMove", 3, [](Board&) {},
                 [](Board& b) {
                     pegKey(b.s, b.view, 1);
                     pegKey(b.s, b.view, 2);
                 }},
        StepCase{"FirstMoveOfAGame", 3, [](Board&) {}, [](Board& b) { b.drop(3, 3); }},
        StepCase{"CompletingMoveByHand",
                 1,
                 [](Board&) {},
                 [](Board& b) { b.drop(1, 3); },
                 {{"恭喜您在1次移动后完成任务！！", "恭喜"}}},
        StepCase{"DemonstrationStep", 3, [](Board& b) { demoSteps(b, 2); },
                 [](Board& b) { demonstrationStep(b.s, b.view); }},
        StepCase{"DemonstrationsMoveMadeByHand", 3, [](Board& b) { demoSteps(b, 1); },
                 [](Board& b) { b.drop(2, 2); }},
        StepCase{"CompletingMoveOfADemonstration",
                 2,
                 [](Board& b) { demoSteps(b, 2); },
                 [](Board& b) { demonstrationStep(b.s, b.view); },
                 {kCongratulation3}},
        StepCase{"CompletingMoveOfADemonstrationByHand",
                 2,
                 [](Board& b) { demoSteps(b, 2); },
                 [](Board& b) { b.drop(2, 3); },
                 {kCongratulation3}},
        StepCase{"CallLineOfTheDecomposition", 3, [](Board& b) { traceSteps(b, 3); },
                 [](Board& b) { decompositionStep(b.s, b.view); }},
        StepCase{"MoveOfTheDecomposition", 3, [](Board& b) { traceSteps(b, 2); },
                 [](Board& b) { decompositionStep(b.s, b.view); }},
        StepCase{"CompletingMoveOfTheDecomposition",
                 3,
                 [](Board& b) { traceSteps(b, 13); },
                 [](Board& b) { decompositionStep(b.s, b.view); },
                 {kCongratulation7}},
        StepCase{"StepOfASelfRunningDecomposition", 3, [](Board& b) { traceSteps(b, 5); },
                 [](Board& b) { stepAutoRun(b.s, b.view, AutoRun::Decomposition); }},
        StepCase{"MoveAfterTheListing", 3, [](Board& b) { listSolution(b.s, b.view); },
                 [](Board& b) { b.drop(3, 2); }}),
    [](const auto& info) { return std::string(info.param.name); });

// What is no step leaves nothing to take back; a new game forgets the steps before it.
TEST(Undo, NothingBeforeTheFirstStepOfAGame) {
    struct Case {
        const char* name;
        Action act;
    };
    const Case cases[] = {
        {"no disc count chosen", [](Board&) {}},
        {"a disc count chosen", [](Board& b) { chooseDiscCount(b.s, b.view, 3); }},
        {"moves, then the count chosen again",
         [](Board& b) {
             chooseDiscCount(b.s, b.view, 3);
             b.drop(3, 3);
             b.drop(2, 2);
             chooseDiscCount(b.s, b.view, 3);
         }},
        {"moves, then started again",
         [](Board& b) {
             chooseDiscCount(b.s, b.view, 3);
             b.drop(3, 2);
             startAgain(b.s, b.view);
         }},
        {"moves, then the listing",
         [](Board& b) {
             chooseDiscCount(b.s, b.view, 3);
             b.drop(3, 2);
             listSolution(b.s, b.view);
         }},
        {"a move onto its own peg, a press on a covered disc, a hint and a lift put back",
         [](Board& b) {
             chooseDiscCount(b.s, b.view, 3);
             b.drop(3, 1);
             pressDisc(b.s, b.view, 1, kLeftButton, 0, 10, 10);
             showHint(b.s, b.view);
             pegKey(b.s, b.view, 1);
             pegKey(b.s, b.view, 1);
         }},
    };
    for (const Case& c : cases) {
        Board b;
        c.act(b);
        b.takeMessages();
        const std::string before = dump(b);
        EXPECT_FALSE(canUndo(b.s)) << c.name;
        undoStep(b.s, b.view);
        redoStep(b.s, b.view);
        EXPECT_EQ(dump(b), before) << c.name;
        EXPECT_TRUE(b.takeMessages().empty()) << c.name;
    }
}

// A refused move is no step: undo takes back the move before it.
TEST(Undo, ARefusedMoveIsNoStep) {
    Board b(9000, 7500, 3);
    const std::string start = dump(b);
    b.drop(3, 3);
    b.drop(2, 3);  // onto the smallest disc
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"非法移动！", "警告！"}}));
    undoStep(b.s, b.view);
    EXPECT_EQ(dump(b), start);
    EXPECT_FALSE(canUndo(b.s));
}

// A disc held by the mouse or lifted with a peg key goes back to its place first, and the
// rest of its gesture moves nothing.
TEST(Undo, PutsAHeldOrLiftedDiscBackFirst) {
    using Hold = std::function<void(Board&, Int16 peg)>;
    const std::pair<const char*, Hold> holds[] = {
        {"held by the mouse",
         [](Board& b, Int16 peg) {
             const Int16 label = b.s.pegStack[peg][b.s.pegStack[peg][0]];
             pressDisc(b.s, b.view, label, kLeftButton, 0, 100, 100);
             dragDisc(b.s, b.view, label, kLeftButton, 0, 2500, -900);
         }},
        {"lifted with a peg key", [](Board& b, Int16 peg) { pegKey(b.s, b.view, peg); }},
    };
    for (const auto& [how, hold] : holds) {
        for (const bool undo : {true, false}) {
            const std::string what = std::string(how) + (undo ? ", then undo" : ", then redo");
            Board b(9000, 7500, 3);
            b.drop(3, 3);
            const std::string beforeSecond = dump(b);
            b.drop(2, 2);
            const std::string afterSecond = dump(b);
            if (!undo) undoStep(b.s, b.view);

            hold(b, 3);  // the smallest disc, on peg 3
            undo ? undoStep(b.s, b.view) : redoStep(b.s, b.view);
            EXPECT_EQ(dump(b), undo ? beforeSecond : afterSecond) << what;
            releaseDisc(b.s, b.view, 3, kLeftButton, 0, 100, 100);
            EXPECT_EQ(dump(b), undo ? beforeSecond : afterSecond) << what;
            EXPECT_TRUE(b.takeMessages().empty()) << what;
        }
    }
}

// The first F5 or F6 of a new demonstration starts a new game: undone, it leaves that game's
// start, and the next F5 or F6 goes on from there.
TEST(Undo, TheFirstStepOfADemonstrationLeavesItsStart) {
    Board b(9000, 7500, 3);
    b.drop(3, 3);
    demonstrationStep(b.s, b.view);
    const std::string afterFirst = dump(b);
    undoStep(b.s, b.view);
    EXPECT_FALSE(canUndo(b.s));
    EXPECT_EQ(b.s.moveLog, kMoveLogHeader);
    EXPECT_EQ(b.s.pegStack[1][0], 3);
    EXPECT_FALSE(b.s.demoIdle) << "the demonstration goes on";
    b.drop(3, 2);  // not its first move
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"您的移动与单步演示操作不符！", "警告"}}));
    b.drop(3, 3);  // its first move, by hand
    EXPECT_EQ(dump(b), afterFirst);
    undoStep(b.s, b.view);
    demonstrationStep(b.s, b.view);
    EXPECT_EQ(dump(b), afterFirst);

    decompositionStep(b.s, b.view);
    undoStep(b.s, b.view);
    EXPECT_FALSE(canUndo(b.s));
    EXPECT_EQ(b.s.strategyLog, "递归执行过程如下：\r\n\r\n");
    EXPECT_TRUE(b.s.traceActive);
    EXPECT_EQ(b.s.traceCursor, 0);
}

// Every step of a 3-disc decomposition taken back one by one ends on the board and the boxes
// of its start, and made again ends where it was, the congratulation once more at the end.
TEST(Undo, AWholeDecompositionBackToItsStartAndForwardAgain) {
    Board b(9000, 7500, 3);
    decompositionStep(b.s, b.view);
    undoStep(b.s, b.view);
    const std::string start = dump(b);

    traceSteps(b, 14);
    const std::string end = dump(b);
    EXPECT_EQ(b.takeMessages(), std::vector<Message>{kCongratulation7});
    int undone = 0;
    while (canUndo(b.s)) undoStep(b.s, b.view), ++undone;
    EXPECT_EQ(undone, 14);
    EXPECT_EQ(dump(b), start);
    while (canRedo(b.s)) redoStep(b.s, b.view);
    EXPECT_EQ(dump(b), end);
    EXPECT_EQ(b.takeMessages(), std::vector<Message>{kCongratulation7});
    EXPECT_EQ(b.view.brokenPromise, "");
}

}  // namespace
}  // namespace kestrom::test
