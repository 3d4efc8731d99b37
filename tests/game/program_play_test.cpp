// A pupil's programs run in python3 through the game's harness and played on the board: what
// the user sees of each (the board, the counter, the result line, the line marked in the
// editor), written out case by case.

#include "program_play.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "program_runner.h"

namespace kestrom::test {
namespace {

// Built once on first use and shared by every test; the Chinese result lines expected below are
// the ones these words produce.
const ProgramWords& chinese() {
    static const ProgramWords words = programWordsIn(sourceLanguage());
    return words;
}

// The pegs as the user sees them: each peg's disc numbers from the bottom, pegs apart by "|".
std::string pegs(const GameState& s) {
    // pegStack[peg][0] holds the peg's disc count and levels 1 upward hold labels from the bottom.
    // Labels count the other way from disc numbers (disc = discCount + 1 - label), so with three
    // discs label 1 prints as 3 and a solved board reads "||3,2,1".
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

// The four things the user sees after a run, compared field by field. markedLine is 0 where the
// cases expect no line marked, as after a finished or merely unsolved run.
struct Seen {
    std::string pegs;
    int counter;
    std::string result;
    int markedLine;
};

// Keeps the board and the play state of one run together. seen() takes the counter from the
// board's moveCount and the result and marked line from the play.
struct Played {
    Board board;
    ProgramPlay play;
    Seen seen() const {
        return {pegs(board.s), board.s.moveCount, play.resultLine, play.markedLine};
    }
};

// Runs the program in python3 with the given disc count, then hands its record to the play.
// RunFault::Crashed is the ending used when the record lacks its last word, as the record test
// below shows. playWholeProgram then plays every recorded move to the end.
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

// One program, the disc count it runs with, and everything the user should see afterwards.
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
        {"a base case of n == 0",
         "def tolvar(n, a, b, c):\n"
         "    if n == 0:\n"
         "        return\n"
         "    tolvar(n - 1, a, c, b)\n"
         "    move(a, c)\n"
         "    tolvar(n - 1, b, a, c)\n"
         "tolvar(discs, 1, 2, 3)\n",
         3,
         {"||3,2,1", 7, "恭喜您在7次移动后完成任务！！", 0}},
        {"an iterative solution",
         "pegs = {1: list(range(discs, 0, -1)), 2: [], 3: []}\n"
         "order = [1, 2, 3] if discs % 2 == 0 else [1, 3, 2]\n"
         "def step(x, y):\n"
         "    if pegs[x] and (not pegs[y] or pegs[x][-1] < pegs[y][-1]):\n"
         "        pegs[y].append(pegs[x].pop()); move(x, y)\n"
         "    else:\n"
         "        pegs[x].append(pegs[y].pop()); move(y, x)\n"
         "for i in range(2 ** discs - 1):\n"
         "    k = i % 3\n"
         "    a, b = [(order[0], order[1]), (order[0], order[2]), (order[1], order[2])][k]\n"
         "    step(a, b)\n",
         3,
         {"||3,2,1", 7, "恭喜您在7次移动后完成任务！！", 0}},
        {"arguments swapped in one call",
         "def tolvar(n, a, b, c):\n"
         "    if n == 1:\n"
         "        move(a, c)\n"
         "    else:\n"
         "        tolvar(n - 1, a, b, c)\n"
         "        move(a, c)\n"
         "        tolvar(n - 1, b, a, c)\n"
         "tolvar(discs, 1, 2, 3)\n",
         2,
         {"2||1", 1,
          "第6行，tolvar(2,1,2,3) 中的 move(1, "
          "3)：非法移动！第2号盘子不能放在比它小的第1号盘子上。",
          6}},
        {"no base case",
         "def tolvar(n, a, b, c):\n"
         "    tolvar(n - 1, a, c, b)\n"
         "    move(a, c)\n"
         "    tolvar(n - 1, b, a, c)\n"
         "tolvar(discs, 1, 2, 3)\n",
         3,
         {"3,2,1||", 0,
          "递归没有结束：tolvar 的参数 n 依次是 3, 2, 1, 0, -1, -2, "
          "…，一直没有遇到停止递归的情况（第2行）。",
          2}},
        {"a missing colon",
         "def tolvar(n, a, b, c)\n    move(a, c)\ntolvar(discs, 1, 2, 3)\n",
         3,
         {"3,2,1||", 0,
          "第1行第23列有语法错误：这一行末尾可能少了冒号“:”（if、else、for、while、def "
          "这样的行要以冒号结尾）。",
          1}},
        {"an unclosed bracket",
         "def tolvar(n, a, b, c):\n    move(a, c\ntolvar(discs, 1, 2, 3)\n",
         3,
         {"3,2,1||", 0, "第2行第9列有语法错误：括号没有配对：可能少了一个右括号，或多了一个。", 2}},
        {"a body not indented",
         "def tolvar(n, a, b, c):\nmove(a, c)\ntolvar(discs, 1, 2, 3)\n",
         3,
         {"3,2,1||", 0,
          "第2行第1列有语法错误：缩进不对：冒号“:"
          "”后面的几行要多缩进4个空格，同一块里的行缩进要相同。",
          2}},
        {"an unexpected indent",
         "move(1, 3)\n  move(1, 2)\n",
         3,
         {"3,2,1||", 0,
          "第2行第1列有语法错误：缩进不对：冒号“:"
          "”后面的几行要多缩进4个空格，同一块里的行缩进要相同。",
          2}},
        {"an unclosed string",
         "print('hello)\nmove(1, 3)\n",
         3,
         {"3,2,1||", 0, "第1行第7列有语法错误：引号没有配对：字符串要以同样的引号结束。", 1}},
        {"a move to peg 4",
         "move(1, 3)\nmove(1, 4)\n",
         3,
         {"3,2||1", 1, "第2行的 move(1, 4)：没有4号柱，柱子只有1、2、3号。", 2}},
        {"a move to \"a\"",
         "def go(x):\n    move(1, x)\ngo('a')\n",
         3,
         {"3,2,1||", 0, "第2行，go('a') 中的 move(1, 'a')：'a' 不是柱子的号码，柱子是1、2、3。",
          2}},
        {"a move from an empty peg",
         "move(2, 3)\n",
         3,
         {"3,2,1||", 0, "第1行的 move(2, 3)：2号柱上没有盘子。", 1}},
        {"a name not defined",
         "def tolvar(n, a, b, c):\n    mvoe(a, c)\ntolvar(discs, 1, 2, 3)\n",
         3,
         {"3,2,1||", 0,
          "第2行，tolvar(3,1,2,3) 中出错：用到了没有定义的名字 mvoe。（NameError: name 'mvoe' is "
          "not "
          "defined）",
          2}},
        {"a division by zero",
         "move(1, 3)\nx = 1 / 0\n",
         3,
         {"3,2||1", 1, "第2行出错：除以零。（ZeroDivisionError: division by zero）", 2}},
        {"a program that never moves",
         "x = discs * 2\n",
         3,
         {"3,2,1||", 0, "程序运行完了，但没有移动任何盘子（没有调用 move）。", 0}},
        {"a program that stops half way",
         "move(1, 3)\nmove(1, 2)\n",
         3,
         {"3|2|1", 2,
          "程序运行完了，但盘子还没有全部移到3号柱：1号柱上是3，2号柱上是2，3号柱上是1。", 0}},
        {"while True",
         "move(1, 3)\nx = 0\nwhile True:\n    x += 1\n",
         3,
         {"3,2||1", 1, "程序运行太久，3秒内没有移动盘子，已被停止。它当时在第4行。", 4}},
        {"solved in more moves",
         std::string(kRight) + "move(3, 2)\nmove(2, 3)\n",
         2,
         {"||2,1", 5, "完成了！用了5次移动，最少只需要3次。", 0}},
    };
}

TEST(ProgramPlay, EachProgramShowsWhatItDid) {
    // Each case gets a fresh board, so no moves carry over between programs; every failure names
    // its case.
    for (const Case& c : cases()) {
        Played p{Board(9000, 7500)};
        playInPython(p, c.program, c.discs);
        const Seen seen = p.seen();
        EXPECT_EQ(seen.pegs, c.seen.pegs) << c.name;
        EXPECT_EQ(seen.counter, c.seen.counter) << c.name;
        EXPECT_EQ(seen.result, c.seen.result) << c.name;
        EXPECT_EQ(seen.markedLine, c.seen.markedLine) << c.name;
    }
}

TEST(ProgramPlay, PrintedOutputShowsItsFirst200Lines) {
    Played p{Board(9000, 7500)};
    // The program prints 1000 lines but only the first 200 are kept, with outputCut set. Its
    // single move still solves one disc, so the cut output does not change the result line.
    playInPython(p, "for i in range(1000):\n    print('line', i)\nmove(1, 3)\n", 1);
    std::string expected;
    for (int i = 0; i < 200; ++i) expected += "line " + std::to_string(i) + "\n";
    EXPECT_EQ(p.play.output, expected);
    EXPECT_TRUE(p.play.outputCut);
    EXPECT_EQ(p.play.resultLine, "恭喜您在1次移动后完成任务！！");
}

TEST(ProgramPlay, EachStepPlaysOneMoveWithTheCallsBeforeIt) {
    Played p{Board(9000, 7500)};
    // The record is read once and then played step by step. Each playProgramStep plays one move
    // and returns whether moves remain.
    const auto record = runInPython(kRight, 2);
    startProgramPlay(p.board.s, p.board.view, p.play, kRight, 2, record, RunFault::Crashed);
    struct Step {
        std::string pegs;
        std::vector<std::string> calls;  // open after the step
        int line;
        bool more;
    };
    const Step steps[] = {{"2|1|", {"tolvar(2,1,2,3)", "tolvar(1,1,3,2)"}, 3, true},
                          {"|1|2", {"tolvar(2,1,2,3)"}, 6, true},
                          {"||2,1", {}, 9, false}};
    for (const Step& step : steps) {
        EXPECT_EQ(playProgramStep(p.board.s, p.board.view, p.play, chinese()), step.more);
        EXPECT_EQ(pegs(p.board.s), step.pegs);
        std::vector<std::string> calls;
        for (const ProgramCall& call : p.play.calls)
            calls.push_back(callText(call.name, call.arguments));
        EXPECT_EQ(calls, step.calls) << step.pegs;
        EXPECT_EQ(p.play.line, step.line) << step.pegs;
        EXPECT_EQ(p.play.resultLine.empty(), step.more) << step.pegs;
    }
}

TEST(ProgramPlay, ARecordWithoutItsLastWordEndsAsTheHomeSaw) {
    struct Case {
        RunFault ending;
        std::string result;
        int marked;
    };
    // Only the Time ending marks a line: the last line the record reported, 2. The others leave
    // nothing marked.
    const Case cases[] = {
        {RunFault::Stopped, "程序已停止。", 0},
        {RunFault::Time, "程序运行太久，3秒内没有移动盘子，已被停止。它当时在第2行。", 2},
        {RunFault::Crashed, "Python 意外结束了，程序没有运行完。", 0},
        {RunFault::NotStarted, "无法启动 Python（python3），程序没有运行。", 0}};
    for (const Case& c : cases) {
        Played p{Board(9000, 7500)};
        RunRecordReader reader;
        // A record holding a start, one move and a line event but no end. The ending passed to
        // startProgramPlay alone decides how the play ends, while the one move stays on the board.
        reader.feed("start\t1\t3\nmove\t1\t1\t3\nline\t2\n");
        startProgramPlay(p.board.s, p.board.view, p.play, "", 3, reader.events(), c.ending);
        playWholeProgram(p.board.s, p.board.view, p.play, chinese());
        EXPECT_EQ(pegs(p.board.s), "3,2||1");
        EXPECT_EQ(p.play.resultLine, c.result);
        EXPECT_EQ(p.play.markedLine, c.marked);
    }
}

TEST(ProgramPlay, StoppingKeepsTheMovesMade) {
    Played p{Board(9000, 7500)};
    // Two steps are played and then the play is stopped. Later steps return false and play
    // nothing, so the board and counter keep the two moves.
    startProgramPlay(p.board.s, p.board.view, p.play, kRight, 3, runInPython(kRight, 3),
                     RunFault::Crashed);
    playProgramStep(p.board.s, p.board.view, p.play, chinese());
    playProgramStep(p.board.s, p.board.view, p.play, chinese());
    stopProgramPlay(p.play, chinese());
    EXPECT_FALSE(playProgramStep(p.board.s, p.board.view, p.play, chinese()));
    EXPECT_EQ(pegs(p.board.s), "3|2|1");
    EXPECT_EQ(p.board.s.moveCount, 2);
    EXPECT_EQ(p.play.resultLine, "程序已停止。");
}

TEST(ProgramPlay, ParametersAreReadFromTheDefLine) {
    // Names are read from the def on the given line (the second one here). Defaults, annotations
    // and the * and ** marks are dropped.
    EXPECT_EQ(parameterNames("x = 1\ndef f(n, a=1, *rest, b: int = 2, **kw):\n", 2),
              (std::vector<std::string>{"n", "a", "rest", "b", "kw"}));
    // Non-ASCII names are kept as written, and a default that itself holds a comma does not split
    // the parameter list.
    EXPECT_EQ(parameterNames("def 移(盘, x=(1, 2)):\n", 1), (std::vector<std::string>{"盘", "x"}));
    // An unfinished def asked for at a line past the source's end yields no names.
    EXPECT_TRUE(parameterNames("def f(\n", 5).empty());
}

}  // namespace
}  // namespace kestrom::test
