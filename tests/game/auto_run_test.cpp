// A self-running demonstration or decomposition: each step is its key's command, and the run
// ends with the move that completes the puzzle, or never starts without a disc count.

#include "auto_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "demo.h"
#include "trace.h"

namespace kestrom::test {
namespace {

// One case: both boards get `keysFirst` key commands, then one board runs by itself while the
// other gets its key command each step; `boxes` are the messages both must hold after the run.
struct RunCase {
    const char* name;
    AutoRun run;
    int discs;
    int keysFirst;  // the command given by hand before the run starts
    int steps;      // steps until the run ends, the last included
    std::vector<Message> boxes;
};

// GoogleTest prints a failing parameter with this, so a failure names its case rather than the
// struct's bytes.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class Run : public ::testing::TestWithParam<RunCase> {};

TEST_P(Run, StepsAreItsKeysCommandsUntilItEnds) {
    const RunCase& c = GetParam();
    auto key = c.run == AutoRun::Demonstration ? demonstrationStep : decompositionStep;
    // Two boards built alike, so the dumps match after every step only if a run step does exactly
    // what its key does.
    Board run(9000, 7500, c.discs), keys(9000, 7500, c.discs);
    for (int k = 0; k < c.keysFirst; ++k) {
        key(run.s, run.view);
        key(keys.s, keys.view);
    }
    // The messages from the commands given by hand are dropped. In
    // AfterACompletedDemonstrationStartsAgain, three commands complete a two-disc demonstration,
    // and its congratulation is dropped here, so the three steps that follow must complete it
    // again.
    run.takeMessages();
    keys.takeMessages();

    int steps = 0;
    bool goesOn = true;
    // The cap ends a run that never reports its end, so the test fails instead of hanging.
    while (goesOn && steps < 5000) {
        // The step that ends the run returns false, but it is still counted and compared.
        goesOn = stepAutoRun(run.s, run.view, c.run);
        key(keys.s, keys.view);
        ++steps;
        EXPECT_EQ(dump(run), dump(keys)) << "after step " << steps;
        if (goesOn) {
            EXPECT_TRUE(run.view.messages.empty()) << "a box before the end";
        }
    }
    // FourDiscDecomposition ends after 30 steps while its congratulation counts 15 moves, so not
    // every decomposition step is a move.
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(run.takeMessages(), c.boxes);
    EXPECT_EQ(keys.takeMessages(), c.boxes);
}

// With no disc count chosen, the first step ends the run with this reminder.
const Message kRemind{"请选择盘子数!", "提示"};
Message congratulation(int moves) {
    return {"恭喜您在" + std::to_string(moves) + "次移动后完成任务！！", "恭喜"};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Run,
    ::testing::Values(
        RunCase{"DemonstrationNoCount", AutoRun::Demonstration, 0, 0, 1, {kRemind}},
        RunCase{"DecompositionNoCount", AutoRun::Decomposition, 0, 0, 1, {kRemind}},
        RunCase{"OneDiscDemonstration", AutoRun::Demonstration, 1, 0, 1, {congratulation(1)}},
        RunCase{"ThreeDiscDemonstration", AutoRun::Demonstration, 3, 0, 7, {congratulation(7)}},
        RunCase{
            "DemonstrationUnderWayGoesOn", AutoRun::Demonstration, 3, 2, 5, {congratulation(7)}},
        RunCase{"AfterACompletedDemonstrationStartsAgain",
                AutoRun::Demonstration,
                2,
                3,
                3,
                {congratulation(3)}},
        RunCase{"FourDiscDecomposition", AutoRun::Decomposition, 4, 0, 30, {congratulation(15)}},
        RunCase{
            "DecompositionUnderWayGoesOn", AutoRun::Decomposition, 2, 4, 2, {congratulation(3)}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrom::test
