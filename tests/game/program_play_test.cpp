// A pupil's programs run in python3 through the game's harness and played on the board: what
// the user sees of each (the board, the counter, the result line, the line marked in the
// editor), written out case by case.

#include "program_play.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "program_runner.h"

namespace kestrom::test {
namespace {

const ProgramWords& chinese() {
    static const ProgramWords words = programWordsIn(sourceLanguage());
    return words;
}

// The pegs as the user sees them: each peg's disc numbers from the bottom, pegs apart by "|".
std::string pegs(const GameState& s) {
    std::string text;
    for (int peg = 1; peg <= 3; ++peg) {
        if (peg > 1) text += "|";
        for (int level = 1; level <= s.pegStack[peg][0]; ++level) {
            if (level > 1) text += ",";
            text += std::to_string(s.discCount + 1 - s.pegStack[peg][level]);
        }
    }
    return text;
}

struct Seen {
    std::string pegs;
    int counter;
    std::string result;
    int markedLine;
};

struct Played {
    Board board;
    ProgramPlay play;
    Seen seen() const {
        return {pegs(board.s), board.s.moveCount, play.resultLine, play.markedLine};
    }
};

void playInPython(Played& p, const std::string& program, int discs) {
    startProgramPlay(p.board.s, p.board.view, p.play, program, Int16(discs),
                     runInPython(program, discs), RunFault::Crashed);
    playWholeProgram(p.board.s, p.board.view, p.play, chinese());
}

const char* const kRight =
    "def tolvar(n, a, b, c):\n"
    "    if n == 1:\n"
    "        move(a, c)\n"
    "    else:\n"
    "        tolvar(n - 1, a, c, b)\n"
    "        move(a, c)\n"
    "        tolvar(n - 1, b, a, c)\n"
    "\n"
    "tolvar(discs, 1, 2, 3)\n";

struct Case {
    const char* name;
    std::string program;
    int discs;
    Seen seen;
};

std::vector<Case> cases() {
    return {
        {"right recursion, 1 disc", kRight, 1, {"||1", 1, "恭喜您在1次移动后完成任务！！", 0}},
        {"right recursion, 3 discs", kRight, 3, {"||3,2,1", 7, "恭喜您在7次移动后完成任务！！", 0}},
        {"right recursion, 10 discs",
         kRight,
         10,
         {"||10,9,8,7,6,5,4,3,2,1", 1023, "恭喜您在1023次移动后完成任务！！", 0}},
    };
}

TEST(ProgramPlay, EachProgramShowsWhatItDid) {
    for (const Case& c : cases()) {
        Played p(Board(9000, 7500));
        playInPython(p, c.program, c.discs);
        const Seen seen = p.seen();
        EXPECT_EQ(seen.pegs, c.seen.pegs) << c.name;
        EXPECT_EQ(seen.counter, c.seen.counter) << c.name;
        EXPECT_EQ(seen.result, c.seen.result) << c.name;
        EXPECT_EQ(seen.markedLine, c.seen.markedLine) << c.name;
    }
}

}  // namespace
}  // namespace kestrom::test
