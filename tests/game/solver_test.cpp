// The solver commands as a user meets them: the minimum move count and the introduction, the
// optimal listing, the single-step demonstration and the recursion decomposition. Every case
// looks at what the user sees (message boxes, the two text boxes, the discs) and at the modes
// that decide what the next command or drag does.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "board.h"
#include "board_fixture.h"
#include "demo.h"
#include "introduction.h"
#include "listing.h"
#include "trace.h"

namespace kestrom::test {

namespace {

constexpr float kW = 9000, kH = 7500;

const std::string kMoveLogHead = "单步演示或手工操作过程如下：\r\n";
const std::string kTraceHead = "递归执行过程如下：\r\n\r\n";

std::string digits(long n) {
    return std::to_string(n);
}

// ---- Commands, as the menu runs them ----------------------------------------------------

using Command = void (*)(Board&);
void demoStep(Board& b) {
    demonstrationStep(b.s, b.view);
}
void traceStep(Board& b) {
    decompositionStep(b.s, b.view);
}
void listAll(Board& b) {
    listSolution(b.s, b.view);
}
void askMinimum(Board& b) {
    showMinimumMoves(b.s, b.view);
}
void askIntroduction(Board& b) {
    showIntroduction(b.view);
}
void restart(Board& b) {
    startAgain(b.s, b.view);
}
void twoDiscs(Board& b) {
    chooseDiscCount(b.s, b.view, 2);
}

// What holds after every command: the board agrees with the state, the boxes show the logs,
// and the game never broke its promise about the unchanged start of a text.
void expectSound(const Board& b) {
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
    EXPECT_EQ(b.view.brokenPromise, "");
    EXPECT_EQ(b.view.text(Control::MoveLogBox), b.s.moveLog);
    EXPECT_EQ(b.view.text(Control::StrategyBox), b.s.strategyLog);
}

void perform(Board& b, Command command, int times = 1) {
    for (int i = 0; i < times; ++i) {
        command(b);
        expectSound(b);
    }
}

// ---- Moves read back from the texts -------------------------------------------------------

struct Move {
    int disc, from, to;
    bool operator==(const Move&) const = default;
};
void PrintTo(const Move& m, std::ostream* os) {
    *os << "disc " << m.disc << " " << m.from << "->" << m.to;
}

// The runs of ASCII digits in a line, in order.
std::vector<int> numbers(const std::string& line) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] < '0' || line[i] > '9') {
            ++i;
            continue;
        }
        int n = 0;
        for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) n = n * 10 + line[i] - '0';
        numbers.push_back(n);
    }
    return numbers;
}

std::string listingLine(int k, int disc, int from, int to) {
    return "第" + digits(k) + "次：把第" + digits(disc) + "号盘子从" + digits(from) + "号柱移到第" +
           digits(to) + "号柱";
}

std::string moveLogLine(int k, int disc, int from, int to) {
    return "第" + digits(k) + "次：把第" + digits(disc) + "号盘子从" + digits(from) + "号柱移到" +
           digits(to) + "号柱";
}

std::string congratulation(int moves) {
    return "恭喜您在" + digits(moves) + "次移动后完成任务！！";
}

// The moves of a listing, checking the header and that line k is numbered k.
std::vector<Move> listingMoves(const std::string& log) {
    std::vector<std::string> lines = splitLines(log);
    std::vector<Move> moves;
    if (lines.empty() || lines[0] != "最优策略如下：") {
        ADD_FAILURE() << "listing without its header:\n" << log;
        return moves;
    }
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<int> n = numbers(lines[k]);
        if (n.size() != 4 || n[0] != int(k) || lines[k] != listingLine(n[0], n[1], n[2], n[3])) {
            ADD_FAILURE() << "listing line " << k << " reads: " << lines[k];
            break;
        }
        moves.push_back({n[1], n[2], n[3]});
    }
    return moves;
}

// Plays the moves on three pegs of disc numbers; empty when they solve the puzzle for n discs
// by the rules, otherwise what went wrong first.
std::string unsolved(const std::vector<Move>& moves, int n) {
    std::vector<int> pegs[4];
    for (int d = n; d >= 1; --d) pegs[1].push_back(d);
    for (std::size_t k = 0; k < moves.size(); ++k) {
        const Move& m = moves[k];
        if (m.from < 1 || m.from > 3 || m.to < 1 || m.to > 3 || pegs[m.from].empty() ||
            pegs[m.from].back() != m.disc)
            return "move " + digits(k + 1) + " takes a disc that is not on top of its peg";
        if (!pegs[m.to].empty() && pegs[m.to].back() < m.disc)
            return "move " + digits(k + 1) + " puts a disc on a smaller one";
        pegs[m.from].pop_back();
        pegs[m.to].push_back(m.disc);
    }
    if (int(pegs[3].size()) != n) return "not all discs end on peg 3";
    return "";
}

// Runs a command that makes at most one move within a game (no reset) and returns the move
// it made, checking that only that disc changed peg, that it was counted once and logged in
// the move log box under its number and pegs.
std::optional<Move> runAndSeeMove(Board& b, Command command) {
    const GameState& s = b.s;
    Int16 before[kMaxDiscs + 1];
    std::copy(std::begin(s.discPeg), std::begin(s.discPeg) + kMaxDiscs + 1, before);
    const long count = s.moveCount;
    perform(b, command);
    std::vector<int> changed;
    for (int i = 1; i <= kMaxDiscs; ++i)
        if (s.discPeg[i] != before[i]) changed.push_back(i);
    if (changed.empty()) {
        EXPECT_EQ(s.moveCount, count) << "counted a move that moved no disc";
        return std::nullopt;
    }
    EXPECT_EQ(changed.size(), 1u) << "more than one disc changed peg";
    const int label = changed[0];
    const Move move{s.discCount + 1 - label, before[label], s.discPeg[label]};
    EXPECT_EQ(s.moveCount, count + 1);
    const std::vector<std::string> lines = splitLines(s.moveLog);
    EXPECT_EQ(lines.back(), moveLogLine(s.moveCount, move.disc, move.from, move.to));
    EXPECT_EQ(b.view.at(Control::MoveCounter, 0).caption, digits(s.moveCount));
    return move;
}

// One decomposition command within a running (or fresh) decomposition: returns the line it
// added to the strategy box, checking that a call line moves nothing and a move line moves exactly
// the disc it names, from and to the pegs it names, and that the line's prefix is a tree prefix.
std::string stepAndCheck(Board& b) {
    const bool starts = !b.s.traceActive;
    const std::size_t shown = starts ? kTraceHead.size() : b.s.strategyLog.size();
    const std::optional<Move> moved = runAndSeeMove(b, traceStep);
    if (starts && !b.s.strategyLog.starts_with(kTraceHead)) {
        ADD_FAILURE() << "a new decomposition without its header:\n" << b.s.strategyLog;
        return "";
    }
    const std::string added = b.s.strategyLog.substr(shown);
    const std::vector<std::string> lines = splitLines(added);
    if (lines.size() != 1) {
        ADD_FAILURE() << "one command added this instead of one line:\n" << added;
        return added;
    }
    const std::string& line = lines[0];
    std::size_t body = line.find("调用tolvar(");
    const bool call = body != std::string::npos;
    if (!call) body = line.find("move ");
    if (body == std::string::npos) {
        ADD_FAILURE() << "neither a call nor a move: " << line;
        return line;
    }
    const std::string prefix = line.substr(0, body);
    // Only the root call, the first line of a decomposition, goes without a prefix.
    bool treeLike = starts ? prefix.empty() : prefix.size() % 4 == 0 && prefix.ends_with("|---");
    for (std::size_t i = 0; treeLike && i + 4 < prefix.size(); i += 4)
        treeLike = prefix.compare(i, 4, "|   ") == 0 || prefix.compare(i, 4, "    ") == 0;
    EXPECT_TRUE(treeLike) << "prefix \"" << prefix << "\" of line: " << line;
    const std::vector<int> n = numbers(line.substr(body));
    if (call) {
        EXPECT_FALSE(moved.has_value()) << "a call line moved a disc: " << line;
        EXPECT_EQ(n.size(), 4u) << line;
    } else if (n.size() != 3 || line.substr(body) != "move " + digits(n[0]) + " from " +
                                                         digits(n[1]) + " to " + digits(n[2])) {
        ADD_FAILURE() << "malformed move line: " << line;
    } else if (!moved) {
        ADD_FAILURE() << "a move line moved nothing: " << line;
    } else {
        EXPECT_EQ(*moved, (Move{n[0], n[1], n[2]})) << line;
    }
    return line;
}

// The decomposition text drawn top-down, each call handing its children their indentation:
// an independent way to the tree the game draws by walking up from each event.
void drawCall(int m, int from, int via, int to, const std::string& prefix, const std::string& below,
              std::string& out) {
    out += prefix + "调用tolvar(" + digits(m) + "," + digits(from) + "," + digits(via) + "," +
           digits(to) + ")\r\n";
    const auto moveLine = [&](int disc) {
        out += below + "|---move " + digits(disc) + " from " + digits(from) + " to " + digits(to) +
               "\r\n";
    };
    if (m == 1) {
        moveLine(1);
        return;
    }
    drawCall(m - 1, from, to, via, below + "|---", below + "|   ", out);
    moveLine(m);
    drawCall(m - 1, via, from, to, below + "|---", below + "    ", out);
}

std::string drawnTrace(int n) {
    std::string out = kTraceHead;
    drawCall(n, 1, 2, 3, "", "", out);
    return out;
}

// ---- Reminders and the two informational commands -----------------------------------------

TEST(Reminders, WithNoDiscCountEachCommandAsksForOneAndChangesNothing) {
    struct Row {
        const char* name;
        Command command;
        const char* body;
    };
    const Row rows[] = {
        {"minimumMoves", askMinimum, "请选择盘子数量！"},
        {"listSolution", listAll, "请选择盘子数"},
        {"demonstrationStep", demoStep, "请选择盘子数!"},
        {"decompositionStep", traceStep, "请选择盘子数!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Board b;
        const std::string before = dump(b);
        perform(b, row.command);
        EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{row.body, "提示"}}));
        EXPECT_EQ(dump(b), before);
        EXPECT_EQ(b.s.planCount, 0);
        EXPECT_EQ(b.s.traceCount, 0);
    }
}

TEST(MinimumMoves, MinstepNamesTheCountWithoutTouchingTheGame) {
    const struct {
        int discs;
        const char* body;
    } rows[] = {{1, "最少需要1次移动才能完成任务！"}, {10, "最少需要1023次移动才能完成任务！"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.discs);
        Board b(kW, kH, row.discs);
        b.drop(row.discs, 2);  // a game under way, so an accidental reset would show
        b.takeMessages();
        const std::string before = dump(b);
        perform(b, askMinimum);
        EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{row.body, "提示"}}));
        EXPECT_EQ(dump(b), before);
    }
}

TEST(MinimumMoves, IsTwoToTheNMinusOneUpToFifteenAndOverflowsAtSixteen) {
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(minimumMoves(Int16(n)), (1 << n) - 1) << "n = " << n;
    EXPECT_THROW(minimumMoves(16), std::overflow_error);
}

TEST(Introduction, RuleShowsTheWholeTextBeforeAndDuringAGame) {
    const std::string introduction =
        "游戏介绍:\r\n"
        "    Kestrom是源于印度的一个古老传说益智类游戏。传说上帝创造世界的时候做了三根金刚石柱子，"
        "在第一根柱子上从下往上按从大到小的顺序摆着若干个片黄金圆盘。上帝命令婆罗门把第一个柱子上"
        "的圆盘按同样的顺序移动到第三根柱子上。并且规定移动圆盘过程中不能出现大盘压着小盘的情况，在"
        "三根柱子之间一次只能移动一个圆盘,只能取最上面的盘子，放盘子时也只能放在最上面。\r\n"
        "\r\n"
        "移动规则：\r\n"
        "    拖动要移动的盘子到目标柱即可。";
    for (int discs : {0, 3}) {
        SCOPED_TRACE("discs " + digits(discs));
        Board b(kW, kH, discs);
        if (discs > 0) b.drop(discs, 3);
        b.takeMessages();
        const std::string before = dump(b);
        perform(b, askIntroduction);
        EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{introduction, "介绍"}}));
        EXPECT_EQ(dump(b), before);
    }
}

// Two boards run the same demonstration; one of them is also asked for the introduction and
// the minimum count in the middle. The next step must come out the same on both.
TEST(Introduction, RuleAndMinstepMidDemonstrationLeaveItsNextStepAsItWas) {
    const struct {
        const char* name;
        Command demo;
        int done;  // commands before the interruption
    } rows[] = {
        {"show, after the first move", demoStep, 1},
        {"show, before the last move", demoStep, 6},
        {"stepbystep, before a call line", traceStep, 1},
        {"stepbystep, before a move line", traceStep, 3},
        {"stepbystep, before the last move", traceStep, 13},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Board asked(kW, kH, 3), plain(kW, kH, 3);
        perform(asked, row.demo, row.done);
        perform(plain, row.demo, row.done);
        asked.takeMessages();
        plain.takeMessages();

        perform(asked, askIntroduction);
        perform(asked, askMinimum);
        const std::vector<Message> shown = asked.takeMessages();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].title, "介绍");
        EXPECT_EQ(shown[1], (Message{"最少需要7次移动才能完成任务！", "提示"}));
        EXPECT_EQ(dump(asked), dump(plain));

        perform(asked, row.demo);
        perform(plain, row.demo);
        EXPECT_EQ(dump(asked), dump(plain));
        EXPECT_EQ(asked.takeMessages(), plain.takeMessages());
    }
}

// ---- The optimal listing ------------------------------------------------------------------

TEST(Listing, SmallListingsReadExactlyAndARepeatGivesTheSameText) {
    const struct {
        int discs;
        std::string text;
    } rows[] = {
        {1,
         "最优策略如下：\r\n"
         "第1次：把第1号盘子从1号柱移到第3号柱\r\n"},
        {2,
         "最优策略如下：\r\n"
         "第1次：把第1号盘子从1号柱移到第2号柱\r\n"
         "第2次：把第2号盘子从1号柱移到第3号柱\r\n"
         "第3次：把第1号盘子从2号柱移到第3号柱\r\n"},
        {3,
         "最优策略如下：\r\n"
         "第1次：把第1号盘子从1号柱移到第3号柱\r\n"
         "第2次：把第2号盘子从1号柱移到第2号柱\r\n"
         "第3次：把第1号盘子从3号柱移到第2号柱\r\n"
         "第4次：把第3号盘子从1号柱移到第3号柱\r\n"
         "第5次：把第1号盘子从2号柱移到第1号柱\r\n"
         "第6次：把第2号盘子从2号柱移到第3号柱\r\n"
         "第7次：把第1号盘子从1号柱移到第3号柱\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("discs " + digits(row.discs));
        Board b(kW, kH, row.discs);
        b.drop(row.discs, 2);  // progress the listing's reset must discard
        b.takeMessages();
        Board fresh(kW, kH, row.discs);
        perform(fresh, listAll);
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE("run " + digits(run));
            perform(b, listAll);
            EXPECT_EQ(b.view.text(Control::StrategyBox), row.text);
            EXPECT_EQ(dump(b), dump(fresh));  // board at start, move log reset, no mode
            EXPECT_TRUE(b.takeMessages().empty());
        }
    }
}

TEST(Listing, TenDiscsSolveThePuzzleIn1023NumberedLinesOf24478Characters) {
    Board b(kW, kH, 10);
    perform(b, listAll);
    const std::string text = b.s.strategyLog;
    EXPECT_EQ(charCount(text), 24478u);
    const std::vector<std::string> lines = splitLines(text);
    ASSERT_EQ(lines.size(), 1024u);
    EXPECT_EQ(lines[512], "第512次：把第10号盘子从1号柱移到第3号柱");
    EXPECT_EQ(lines.back(), "第1023次：把第1号盘子从2号柱移到第3号柱");
    const std::vector<Move> moves = listingMoves(text);
    EXPECT_EQ(moves.size(), 1023u);
    EXPECT_EQ(unsolved(moves, 10), "");
    EXPECT_TRUE(b.takeMessages().empty());

    perform(b, listAll);
    EXPECT_EQ(b.s.strategyLog, text);
}

// ---- Ending a demonstration ----------------------------------------------------------------

// Each command that starts a new game, in the middle of either demonstration: afterwards the
// board is exactly what the same command makes of a fresh board, a manual move is free again
// (unless the command started the other demonstration), and the demonstration's next command
// starts over, as on the fresh board.
TEST(DemonstrationEnd, NewCountReloadListingAndTheOtherDemonstrationEachEndIt) {
    const struct {
        const char* name;
        Command demo;
        int done;
    } demos[] = {{"single-step", demoStep, 3}, {"decomposition", traceStep, 4}};
    const struct {
        const char* name;
        Command command;
        bool startsDemo;
    } enders[] = {
        {"two discs chosen", twoDiscs, false},
        {"startAgain", restart, false},
        {"listing", listAll, false},
        {"single-step started", demoStep, true},
        {"decomposition started", traceStep, true},
    };
    for (const auto& demo : demos) {
        for (const auto& ender : enders) {
            if (ender.command == demo.demo) continue;  // its own command goes on with it
            SCOPED_TRACE(std::string(demo.name) + " ended by " + ender.name);
            Board b(kW, kH, 3), fresh(kW, kH, 3);
            perform(b, demo.demo, demo.done);
            b.takeMessages();
            perform(b, ender.command);
            perform(fresh, ender.command);
            EXPECT_EQ(dump(b), dump(fresh));
            EXPECT_TRUE(b.takeMessages().empty());

            if (!ender.startsDemo) {
                Board manual = b;
                const int top = manual.s.discCount;
                manual.drop(top, 2);
                EXPECT_TRUE(manual.takeMessages().empty());
                EXPECT_EQ(manual.s.discPeg[top], 2);
                EXPECT_EQ(manual.s.moveCount, 1);
                expectSound(manual);
            }

            perform(b, demo.demo);
            perform(fresh, demo.demo);
            EXPECT_EQ(dump(b), dump(fresh));
            if (HasFailure()) return;
        }
    }
}

// ---- The single-step demonstration -------------------------------------------------------

TEST(SingleStep, TwoDiscsWorkedExampleCompletesAndTheFourthCommandStartsOver) {
    const struct {
        int label, peg;
        std::string line;
    } steps[] = {
        {2, 2, "第1次：把第1号盘子从1号柱移到2号柱"},
        {1, 3, "第2次：把第2号盘子从1号柱移到3号柱"},
        {2, 3, "第3次：把第1号盘子从2号柱移到3号柱"},
    };
    Board b(kW, kH, 2);
    std::vector<std::string> seenBehindBox;
    b.view.onMessage = [&](const Message&) {
        seenBehindBox = splitLines(b.view.text(Control::MoveLogBox));
        seenBehindBox.push_back("counter " + b.view.at(Control::MoveCounter, 0).caption);
    };
    std::vector<std::string> expected{"单步演示或手工操作过程如下："};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("command " + digits(k));
        const auto& step = steps[k - 1];
        const std::optional<Move> moved = runAndSeeMove(b, demoStep);
        ASSERT_TRUE(moved.has_value());
        EXPECT_EQ(b.s.discPeg[step.label], step.peg);
        expected.push_back(step.line);
        EXPECT_EQ(splitLines(b.s.moveLog), expected);
        if (k < 3) {
            EXPECT_TRUE(b.takeMessages().empty());
        }
    }
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{congratulation(3), "恭喜"}}));
    expected.push_back("counter 3");
    EXPECT_EQ(seenBehindBox, expected);  // counted and logged before the box went up

    perform(b, demoStep);
    EXPECT_EQ(splitLines(b.s.moveLog),
              (std::vector<std::string>{"单步演示或手工操作过程如下：", steps[0].line}));
    EXPECT_EQ(b.s.discPeg[1], 1);
    EXPECT_EQ(b.s.discPeg[2], 2);
    EXPECT_TRUE(b.takeMessages().empty());
}

// Three discs; the plan is 1->3, 1->2, 3->2, 1->3, 2->1, 2->3, 1->3 (disc 1, 2, 1, 3, 1, 2, 1).
TEST(SingleStep, TheNextPlannedMoveByHandCountsAsItsStepAndAnyOtherIsRefused) {
    Board b(kW, kH, 3);
    perform(b, demoStep);  // disc 1 (label 3) to peg 3
    b.drop(2, 2);          // disc 2 from peg 1 to peg 2: the plan's second move
    expectSound(b);
    EXPECT_TRUE(b.takeMessages().empty());
    EXPECT_EQ(b.s.discPeg[2], 2);
    EXPECT_EQ(splitLines(b.s.moveLog).back(), "第2次：把第2号盘子从1号柱移到2号柱");

    EXPECT_EQ(runAndSeeMove(b, demoStep), (Move{1, 3, 2}));  // the third, not the second again

    // Next planned: disc 3 (label 1) from peg 1 to peg 3. Peg 2 holds labels 2 and 3.
    const struct {
        const char* name;
        int label, toPeg;
        std::vector<Message> shown;
    } refused[] = {
        {"legal but another peg pair", 3, 1, {{"您的移动与单步演示操作不符！", "警告"}}},
        {"legal onto the planned peg from another",
         3,
         3,
         {{"您的移动与单步演示操作不符！", "警告"}}},
        {"the size rule comes first", 1, 2, {{"非法移动！", "警告！"}}},
        {"dropped on its own peg", 3, 2, {}},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        const std::string before = dump(b);
        b.drop(row.label, row.toPeg);
        EXPECT_EQ(b.takeMessages(), row.shown);
        EXPECT_EQ(dump(b), before);
    }

    b.drop(1, 3);
    EXPECT_TRUE(b.takeMessages().empty());
    EXPECT_EQ(splitLines(b.s.moveLog).back(), "第4次：把第3号盘子从1号柱移到3号柱");
    EXPECT_EQ(runAndSeeMove(b, demoStep), (Move{1, 2, 1}));
    EXPECT_EQ(runAndSeeMove(b, demoStep), (Move{2, 2, 3}));
    EXPECT_EQ(runAndSeeMove(b, demoStep), (Move{1, 1, 3}));
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{congratulation(7), "恭喜"}}));
}

TEST(SingleStep, OneDiscCompletesAtOnceAndTheNextCommandStartsOver) {
    Board b(kW, kH, 1);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("command " + digits(run));
        perform(b, demoStep);
        EXPECT_EQ(b.s.discPeg[1], 3);
        EXPECT_EQ(b.s.moveLog, kMoveLogHead + "第1次：把第1号盘子从1号柱移到3号柱\r\n");
        EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{congratulation(1), "恭喜"}}));
    }
}

// The plan's last move made by hand ends the demonstration as the command would have: the same
// board, log and congratulation, and the next command starts a new demonstration.
TEST(SingleStep, TheLastPlannedMoveByHandCompletesThePuzzleAsTheCommandWould) {
    for (int discs : {2, 3}) {
        SCOPED_TRACE("discs " + digits(discs));
        const int planned = (1 << discs) - 1;
        Board b(kW, kH, discs), byCommand(kW, kH, discs);
        perform(b, demoStep, planned - 1);
        perform(byCommand, demoStep, planned);
        b.drop(discs, 3);  // the smallest disc onto peg 3, the plan's last move
        expectSound(b);
        const std::vector<Message> congratulated{{congratulation(planned), "恭喜"}};
        EXPECT_EQ(b.takeMessages(), congratulated);
        EXPECT_EQ(byCommand.takeMessages(), congratulated);
        EXPECT_EQ(dump(b), dump(byCommand));

        perform(b, demoStep);
        perform(byCommand, demoStep);
        EXPECT_EQ(b.s.moveCount, 1);
        EXPECT_EQ(dump(b), dump(byCommand));
    }
}

// Once the plan is used up, a manual move can match no step: the rows past the plan belong to
// no demonstration of this game, whatever an earlier, longer plan left there.
TEST(SingleStep, AfterThePlanIsUsedUpEveryManualMoveIsRefusedUntilANewGame) {
    Board b(kW, kH, 3);
    perform(b, demoStep, 2);  // a seven-row plan
    perform(b, twoDiscs);
    perform(b, demoStep, 3);  // a three-row plan, completed
    ASSERT_EQ(b.takeMessages(), (std::vector<Message>{{congratulation(3), "恭喜"}}));
    const std::string before = dump(b);
    for (int toPeg : {1, 2}) {
        SCOPED_TRACE("to peg " + digits(toPeg));
        b.drop(2, toPeg);
        EXPECT_EQ(b.takeMessages(),
                  (std::vector<Message>{{"您的移动与单步演示操作不符！", "警告"}}));
        EXPECT_EQ(dump(b), before);
    }
    // Even a leftover row naming exactly this move must not let it through.
    b.s.demoMoves[4][1] = 3;
    b.s.demoMoves[4][2] = 1;
    b.drop(2, 1);
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"您的移动与单步演示操作不符！", "警告"}}));
    EXPECT_EQ(dump(b), before);

    perform(b, restart);
    b.drop(2, 3);
    EXPECT_TRUE(b.takeMessages().empty());
    EXPECT_EQ(b.s.discPeg[2], 3);
}

TEST(SingleStep, TenDiscsTakeTheListingsMovesAndTheWidestMovesAt512) {
    Board listing(kW, kH, 10);
    perform(listing, listAll);
    const std::vector<Move> optimal = listingMoves(listing.s.strategyLog);
    ASSERT_EQ(optimal.size(), 1023u);

    Board b(kW, kH, 10);
    std::vector<Move> performed;
    for (int k = 1; k <= 1023 && !HasFailure(); ++k) {
        SCOPED_TRACE("command " + digits(k));
        const std::optional<Move> moved = runAndSeeMove(b, demoStep);
        ASSERT_TRUE(moved.has_value());
        performed.push_back(*moved);
        if (k == 512) {
            EXPECT_EQ(*moved, (Move{10, 1, 3}));
            EXPECT_EQ(b.s.discPeg[1], 3);
        }
        if (k < 1023) {
            EXPECT_TRUE(b.view.messages.empty());
        }
    }
    EXPECT_EQ(performed, optimal);
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{congratulation(1023), "恭喜"}}));
    EXPECT_EQ(b.s.pegStack[3][0], 10);
}

// ---- The recursion decomposition ---------------------------------------------------------

TEST(Decomposition, TwoAndThreeDiscTextsReadExactly) {
    const struct {
        int discs;
        std::string text;
    } rows[] = {
        {2,
         "递归执行过程如下：\r\n"
         "\r\n"
         "调用tolvar(2,1,2,3)\r\n"
         "|---调用tolvar(1,1,3,2)\r\n"
         "|   |---move 1 from 1 to 2\r\n"
         "|---move 2 from 1 to 3\r\n"
         "|---调用tolvar(1,2,1,3)\r\n"
         "    |---move 1 from 2 to 3\r\n"},
        {3,
         "递归执行过程如下：\r\n"
         "\r\n"
         "调用tolvar(3,1,2,3)\r\n"
         "|---调用tolvar(2,1,3,2)\r\n"
         "|   |---调用tolvar(1,1,2,3)\r\n"
         "|   |   |---move 1 from 1 to 3\r\n"
         "|   |---move 2 from 1 to 2\r\n"
         "|   |---调用tolvar(1,3,1,2)\r\n"
         "|       |---move 1 from 3 to 2\r\n"
         "|---move 3 from 1 to 3\r\n"
         "|---调用tolvar(2,2,1,3)\r\n"
         "    |---调用tolvar(1,2,3,1)\r\n"
         "    |   |---move 1 from 2 to 1\r\n"
         "    |---move 2 from 2 to 3\r\n"
         "    |---调用tolvar(1,1,2,3)\r\n"
         "        |---move 1 from 1 to 3\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("discs " + digits(row.discs));
        Board b(kW, kH, row.discs);
        const int events = (1 << (row.discs + 1)) - 2;
        for (int k = 1; k <= events; ++k) {
            SCOPED_TRACE("command " + digits(k));
            stepAndCheck(b);
            EXPECT_TRUE(row.text.starts_with(b.view.text(Control::StrategyBox)));
            if (k < events) {
                EXPECT_TRUE(b.view.messages.empty());
            }
        }
        EXPECT_EQ(b.view.text(Control::StrategyBox), row.text);
        EXPECT_EQ(b.takeMessages(),
                  (std::vector<Message>{{congratulation((1 << row.discs) - 1), "恭喜"}}));
        EXPECT_EQ(b.s.pegStack[3][0], row.discs);
        EXPECT_FALSE(b.s.traceActive);
    }
}

TEST(Decomposition, OneDiscTakesTwoCommandsAndTheThirdStartsOverWithTheHeader) {
    Board b(kW, kH, 1);
    const std::string call = kTraceHead + "调用tolvar(1,1,2,3)\r\n";
    EXPECT_EQ(stepAndCheck(b), "调用tolvar(1,1,2,3)");
    EXPECT_EQ(b.s.strategyLog, call);
    EXPECT_TRUE(b.s.traceActive);

    EXPECT_EQ(stepAndCheck(b), "|---move 1 from 1 to 3");
    EXPECT_EQ(b.s.strategyLog, call + "|---move 1 from 1 to 3\r\n");
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{congratulation(1), "恭喜"}}));
    EXPECT_FALSE(b.s.traceActive);

    perform(b, traceStep);
    EXPECT_EQ(b.s.strategyLog, call);
    EXPECT_EQ(b.s.moveLog, kMoveLogHead);
    EXPECT_EQ(b.s.discPeg[1], 1);
    EXPECT_TRUE(b.s.traceActive);
    EXPECT_TRUE(b.takeMessages().empty());
}

// Three discs; the first move is disc 1 (label 3) from peg 1 to peg 3, shown by command 4.
TEST(Decomposition, ManualDragsAreRefusedWhileItRunsAndTheBoardStaysAsItWas) {
    const std::vector<Message> refused{
        {"当前正在进行递归执行过程分解演示，不得手动移动盘子！", "警告"}};
    const struct {
        const char* name;
        int done, label, toPeg;
        std::vector<Message> shown;
    } rows[] = {
        {"after the root call", 1, 3, 2, refused},
        {"the very move it makes next", 3, 3, 3, refused},
        {"another legal move", 3, 3, 2, refused},
        {"after a move, onto an empty peg", 4, 2, 2, refused},
        {"the size rule comes first", 4, 2, 3, {{"非法移动！", "警告！"}}},
        {"dropped on its own peg", 4, 3, 3, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Board b(kW, kH, 3), plain(kW, kH, 3);
        perform(b, traceStep, row.done);
        perform(plain, traceStep, row.done);
        const std::string before = dump(b);
        b.drop(row.label, row.toPeg);
        EXPECT_EQ(b.takeMessages(), row.shown);
        EXPECT_EQ(dump(b), before);
        perform(b, traceStep);
        perform(plain, traceStep);
        EXPECT_EQ(dump(b), dump(plain));
    }
}

TEST(Decomposition, TenDiscsShow2046EventsWithTheListingsMovesIn109556Characters) {
    Board listing(kW, kH, 10);
    perform(listing, listAll);
    const std::vector<Move> optimal = listingMoves(listing.s.strategyLog);
    ASSERT_EQ(optimal.size(), 1023u);

    Board b(kW, kH, 10);
    std::vector<Move> traced, performed;
    for (int k = 1; k <= 2046 && !HasFailure(); ++k) {
        SCOPED_TRACE("command " + digits(k));
        const long before = b.s.moveCount;
        const std::string line = stepAndCheck(b);
        if (k == 1) {
            EXPECT_EQ(b.s.traceCount, 2046);
        }
        if (b.s.moveCount != before) {
            const std::vector<int> n = numbers(line);
            traced.push_back({n[0], n[1], n[2]});
            const std::vector<int> logged = numbers(splitLines(b.s.moveLog).back());
            performed.push_back({logged[1], logged[2], logged[3]});
        }
        if (k < 2046) {
            EXPECT_TRUE(b.view.messages.empty());
        }
    }
    EXPECT_EQ(traced, optimal);
    EXPECT_EQ(performed, optimal);
    EXPECT_EQ(charCount(b.s.strategyLog), 109556u);
    EXPECT_EQ(b.s.strategyLog, drawnTrace(10));
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{congratulation(1023), "恭喜"}}));
    EXPECT_FALSE(b.s.traceActive);
}

// Rows past the trace keep an earlier, longer decomposition's events; they are never shown.
TEST(Decomposition, AskingForAnEventBeyondTheTraceSaysItIsOverAndChangesNothing) {
    Board b(kW, kH, 3);
    perform(b, traceStep, 14);  // a whole three-disc trace: fourteen rows
    perform(b, twoDiscs);
    perform(b, traceStep);  // six rows now
    b.takeMessages();
    ASSERT_EQ(b.s.traceCount, 6);
    const std::string before = dump(b);
    for (int k : {7, 14, kTraceRows}) {
        SCOPED_TRACE("row " + digits(k));
        showTraceEvent(b.s, b.view, Int16(k));
        expectSound(b);
        EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"递归执行过程已经分解完毕！", "提示"}}));
        EXPECT_EQ(dump(b), before);
    }
}

}  // namespace
}  // namespace kestrom::test
