// The solver commands as a user meets them: the minimum move count and the introduction, the
// optimal listing, the single-step demonstration and the recursion decomposition. Every case
// looks at what the user sees (message boxes, the two text boxes, the discs) and at the modes
// that decide what the next command or drag does.

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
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

void PrintTo(const Message& m, std::ostream* os) {
    *os << "{body \"" << m.body << "\", title \"" << m.title << "\"}";
}

namespace {

constexpr float kW = 9000, kH = 7500;

const std::string kMoveLogHead = "单步演示或手工操作过程如下：\r\n";
const std::string kTraceHead = "递归执行过程如下：\r\n\r\n";

std::string S(long n) {
    return std::to_string(n);
}

// ---- Commands, as the menu runs them ----------------------------------------------------

using Command = void (*)(Board&);
void Show(Board& b) {
    show_Click(b.s, b.view);
}
void Step(Board& b) {
    stepbystep_Click(b.s, b.view);
}
void Decode(Board& b) {
    decode_Click(b.s, b.view);
}
void MinStep(Board& b) {
    minstep_Click(b.s, b.view);
}
void Rule(Board& b) {
    rule_Click(b.view);
}
void Reload(Board& b) {
    reload_Click(b.s, b.view);
}
void TwoDiscs(Board& b) {
    plate_Click(b.s, b.view, 2);
}

// What holds after every command: the board agrees with the state, the boxes show the logs,
// and the game never broke its promise about the unchanged start of a text.
void ExpectSound(const Board& b) {
    EXPECT_EQ(BrokenInvariants(b.s, b.view), "");
    EXPECT_EQ(b.view.brokenPromise, "");
    EXPECT_EQ(b.view.text(Ctl::Text1), b.s.MoveLog);
    EXPECT_EQ(b.view.text(Ctl::Text2), b.s.StrategyLog);
}

void Do(Board& b, Command command, int times = 1) {
    for (int i = 0; i < times; ++i) {
        command(b);
        ExpectSound(b);
    }
}

// Everything a user can see, plus the fields that decide what the next command or drag does.
std::string Dump(const Board& b) {
    const GameState& s = b.s;
    std::ostringstream out;
    out << std::setprecision(9);
    out << "DiscCount " << s.DiscCount << ", MoveCount " << s.MoveCount << ", DemoStep "
        << s.DemoStep << ", DemoIdle " << s.DemoIdle << ", TraceActive " << s.TraceActive
        << ", TraceCursor " << s.TraceCursor << "\n";
    for (int i = 1; i <= kMaxDiscs; ++i) {
        const FakeControl& c = b.view.at(Ctl::platelbl, i);
        out << "label " << i << ": peg " << s.DiscPeg[i] << " level " << s.DiscLevel[i];
        if (c.visible)  // where a hidden label was left is nothing a user can see
            out << " shown at (" << c.left << ", " << c.top << ") \"" << c.caption << "\"";
        else
            out << " hidden";
        out << "\n";
    }
    for (int p = 1; p <= 3; ++p) {
        out << "peg " << p << ":";
        for (int k = 1; k <= s.PegStack[p][0]; ++k) out << " " << s.PegStack[p][k];
        out << "\n";
    }
    out << "counter \"" << b.view.at(Ctl::Label2, 0).caption << "\"\n";
    out << "Text1:\n" << b.view.text(Ctl::Text1) << "Text2:\n" << b.view.text(Ctl::Text2);
    if (s.MoveLog != b.view.text(Ctl::Text1)) out << "\nMoveLog:\n" << s.MoveLog;
    if (s.StrategyLog != b.view.text(Ctl::Text2)) out << "\nStrategyLog:\n" << s.StrategyLog;
    return out.str();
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
std::vector<int> Numbers(const std::string& line) {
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

std::string ListingLine(int k, int disc, int from, int to) {
    return "第" + S(k) + "次：把第" + S(disc) + "号盘子从" + S(from) + "号柱移到第" + S(to) +
           "号柱";
}

std::string MoveLogLine(int k, int disc, int from, int to) {
    return "第" + S(k) + "次：把第" + S(disc) + "号盘子从" + S(from) + "号柱移到" + S(to) + "号柱";
}

std::string Congratulation(int moves) {
    return "恭喜您在" + S(moves) + "次移动后完成任务！！";
}

// The moves of a listing, checking the header and that line k is numbered k.
std::vector<Move> ListingMoves(const std::string& log) {
    std::vector<std::string> lines = Lines(log);
    std::vector<Move> moves;
    if (lines.empty() || lines[0] != "最优策略如下：") {
        ADD_FAILURE() << "listing without its header:\n" << log;
        return moves;
    }
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<int> n = Numbers(lines[k]);
        if (n.size() != 4 || n[0] != int(k) || lines[k] != ListingLine(n[0], n[1], n[2], n[3])) {
            ADD_FAILURE() << "listing line " << k << " reads: " << lines[k];
            break;
        }
        moves.push_back({n[1], n[2], n[3]});
    }
    return moves;
}

// Plays the moves on three pegs of disc numbers; empty when they solve the puzzle for n discs
// by the rules, otherwise what went wrong first.
std::string Unsolved(const std::vector<Move>& moves, int n) {
    std::vector<int> pegs[4];
    for (int d = n; d >= 1; --d) pegs[1].push_back(d);
    for (std::size_t k = 0; k < moves.size(); ++k) {
        const Move& m = moves[k];
        if (m.from < 1 || m.from > 3 || m.to < 1 || m.to > 3 || pegs[m.from].empty() ||
            pegs[m.from].back() != m.disc)
            return "move " + S(k + 1) + " takes a disc that is not on top of its peg";
        if (!pegs[m.to].empty() && pegs[m.to].back() < m.disc)
            return "move " + S(k + 1) + " puts a disc on a smaller one";
        pegs[m.from].pop_back();
        pegs[m.to].push_back(m.disc);
    }
    if (int(pegs[3].size()) != n) return "not all discs end on peg 3";
    return "";
}

// Runs a command that makes at most one move within a game (no reset) and returns the move
// it made, checking that only that disc changed peg, that it was counted once and logged in
// Text1 under its number and pegs.
std::optional<Move> RunAndSeeMove(Board& b, Command command) {
    const GameState& s = b.s;
    Int16 before[kMaxDiscs + 1];
    std::copy(std::begin(s.DiscPeg), std::begin(s.DiscPeg) + kMaxDiscs + 1, before);
    const long count = s.MoveCount;
    Do(b, command);
    std::vector<int> changed;
    for (int i = 1; i <= kMaxDiscs; ++i)
        if (s.DiscPeg[i] != before[i]) changed.push_back(i);
    if (changed.empty()) {
        EXPECT_EQ(s.MoveCount, count) << "counted a move that moved no disc";
        return std::nullopt;
    }
    EXPECT_EQ(changed.size(), 1u) << "more than one disc changed peg";
    const int label = changed[0];
    const Move move{s.DiscCount + 1 - label, before[label], s.DiscPeg[label]};
    EXPECT_EQ(s.MoveCount, count + 1);
    const std::vector<std::string> lines = Lines(s.MoveLog);
    EXPECT_EQ(lines.back(), MoveLogLine(s.MoveCount, move.disc, move.from, move.to));
    EXPECT_EQ(b.view.at(Ctl::Label2, 0).caption, S(s.MoveCount));
    return move;
}

// One decomposition command within a running (or fresh) decomposition: returns the line it
// added to Text2, checking that a call line moves nothing and a move line moves exactly the
// disc it names, from and to the pegs it names, and that the line's prefix is a tree prefix.
std::string StepAndCheck(Board& b) {
    const bool starts = !b.s.TraceActive;
    const std::size_t shown = starts ? kTraceHead.size() : b.s.StrategyLog.size();
    const std::optional<Move> moved = RunAndSeeMove(b, Step);
    if (starts && !b.s.StrategyLog.starts_with(kTraceHead)) {
        ADD_FAILURE() << "a new decomposition without its header:\n" << b.s.StrategyLog;
        return "";
    }
    const std::string added = b.s.StrategyLog.substr(shown);
    const std::vector<std::string> lines = Lines(added);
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
    const std::vector<int> n = Numbers(line.substr(body));
    if (call) {
        EXPECT_FALSE(moved.has_value()) << "a call line moved a disc: " << line;
        EXPECT_EQ(n.size(), 4u) << line;
    } else if (n.size() != 3 ||
               line.substr(body) != "move " + S(n[0]) + " from " + S(n[1]) + " to " + S(n[2])) {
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
void DrawCall(int m, int from, int via, int to, const std::string& prefix, const std::string& below,
              std::string& out) {
    out += prefix + "调用tolvar(" + S(m) + "," + S(from) + "," + S(via) + "," + S(to) + ")\r\n";
    const auto moveLine = [&](int disc) {
        out += below + "|---move " + S(disc) + " from " + S(from) + " to " + S(to) + "\r\n";
    };
    if (m == 1) {
        moveLine(1);
        return;
    }
    DrawCall(m - 1, from, to, via, below + "|---", below + "|   ", out);
    moveLine(m);
    DrawCall(m - 1, via, from, to, below + "|---", below + "    ", out);
}

std::string DrawnTrace(int n) {
    std::string out = kTraceHead;
    DrawCall(n, 1, 2, 3, "", "", out);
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
        {"minstep", MinStep, "请选择盘子数量！"},
        {"decode", Decode, "请选择盘子数"},
        {"show", Show, "请选择盘子数!"},
        {"stepbystep", Step, "请选择盘子数!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Board b;
        const std::string before = Dump(b);
        Do(b, row.command);
        EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{row.body, "提示"}}));
        EXPECT_EQ(Dump(b), before);
        EXPECT_EQ(b.s.PlanCount, 0);
        EXPECT_EQ(b.s.TraceCount, 0);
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
        const std::string before = Dump(b);
        Do(b, MinStep);
        EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{row.body, "提示"}}));
        EXPECT_EQ(Dump(b), before);
    }
}

TEST(MinimumMoves, IsTwoToTheNMinusOneUpToFifteenAndOverflowsAtSixteen) {
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(MinimumMoves(Int16(n)), (1 << n) - 1) << "n = " << n;
    EXPECT_THROW(MinimumMoves(16), std::overflow_error);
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
        SCOPED_TRACE("discs " + S(discs));
        Board b(kW, kH, discs);
        if (discs > 0) b.drop(discs, 3);
        b.takeMessages();
        const std::string before = Dump(b);
        Do(b, Rule);
        EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{introduction, "介绍"}}));
        EXPECT_EQ(Dump(b), before);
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
        {"show, after the first move", Show, 1},        {"show, before the last move", Show, 6},
        {"stepbystep, before a call line", Step, 1},    {"stepbystep, before a move line", Step, 3},
        {"stepbystep, before the last move", Step, 13},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Board asked(kW, kH, 3), plain(kW, kH, 3);
        Do(asked, row.demo, row.done);
        Do(plain, row.demo, row.done);
        asked.takeMessages();
        plain.takeMessages();

        Do(asked, Rule);
        Do(asked, MinStep);
        const std::vector<Message> shown = asked.takeMessages();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].title, "介绍");
        EXPECT_EQ(shown[1], (Message{"最少需要7次移动才能完成任务！", "提示"}));
        EXPECT_EQ(Dump(asked), Dump(plain));

        Do(asked, row.demo);
        Do(plain, row.demo);
        EXPECT_EQ(Dump(asked), Dump(plain));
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
        SCOPED_TRACE("discs " + S(row.discs));
        Board b(kW, kH, row.discs);
        b.drop(row.discs, 2);  // progress the listing's reset must discard
        b.takeMessages();
        Board fresh(kW, kH, row.discs);
        Do(fresh, Decode);
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE("run " + S(run));
            Do(b, Decode);
            EXPECT_EQ(b.view.text(Ctl::Text2), row.text);
            EXPECT_EQ(Dump(b), Dump(fresh));  // board at start, move log reset, no mode
            EXPECT_TRUE(b.takeMessages().empty());
        }
    }
}

TEST(Listing, TenDiscsSolveThePuzzleIn1023NumberedLinesOf24478Characters) {
    Board b(kW, kH, 10);
    Do(b, Decode);
    const std::string text = b.s.StrategyLog;
    EXPECT_EQ(CharCount(text), 24478u);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 1024u);
    EXPECT_EQ(lines[512], "第512次：把第10号盘子从1号柱移到第3号柱");
    EXPECT_EQ(lines.back(), "第1023次：把第1号盘子从2号柱移到第3号柱");
    const std::vector<Move> moves = ListingMoves(text);
    EXPECT_EQ(moves.size(), 1023u);
    EXPECT_EQ(Unsolved(moves, 10), "");
    EXPECT_TRUE(b.takeMessages().empty());

    Do(b, Decode);
    EXPECT_EQ(b.s.StrategyLog, text);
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
    } demos[] = {{"single-step", Show, 3}, {"decomposition", Step, 4}};
    const struct {
        const char* name;
        Command command;
        bool startsDemo;
    } enders[] = {
        {"two discs chosen", TwoDiscs, false},
        {"reload", Reload, false},
        {"listing", Decode, false},
        {"single-step started", Show, true},
        {"decomposition started", Step, true},
    };
    for (const auto& demo : demos) {
        for (const auto& ender : enders) {
            if (ender.command == demo.demo) continue;  // its own command goes on with it
            SCOPED_TRACE(std::string(demo.name) + " ended by " + ender.name);
            Board b(kW, kH, 3), fresh(kW, kH, 3);
            Do(b, demo.demo, demo.done);
            b.takeMessages();
            Do(b, ender.command);
            Do(fresh, ender.command);
            EXPECT_EQ(Dump(b), Dump(fresh));
            EXPECT_TRUE(b.takeMessages().empty());

            if (!ender.startsDemo) {
                Board manual = b;
                const int top = manual.s.DiscCount;
                manual.drop(top, 2);
                EXPECT_TRUE(manual.takeMessages().empty());
                EXPECT_EQ(manual.s.DiscPeg[top], 2);
                EXPECT_EQ(manual.s.MoveCount, 1);
                ExpectSound(manual);
            }

            Do(b, demo.demo);
            Do(fresh, demo.demo);
            EXPECT_EQ(Dump(b), Dump(fresh));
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
        seenBehindBox = Lines(b.view.text(Ctl::Text1));
        seenBehindBox.push_back("counter " + b.view.at(Ctl::Label2, 0).caption);
    };
    std::vector<std::string> expected{"单步演示或手工操作过程如下："};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("command " + S(k));
        const auto& step = steps[k - 1];
        const std::optional<Move> moved = RunAndSeeMove(b, Show);
        ASSERT_TRUE(moved.has_value());
        EXPECT_EQ(b.s.DiscPeg[step.label], step.peg);
        expected.push_back(step.line);
        EXPECT_EQ(Lines(b.s.MoveLog), expected);
        if (k < 3) {
            EXPECT_TRUE(b.takeMessages().empty());
        }
    }
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{Congratulation(3), "恭喜"}}));
    expected.push_back("counter 3");
    EXPECT_EQ(seenBehindBox, expected);  // counted and logged before the box went up

    Do(b, Show);
    EXPECT_EQ(Lines(b.s.MoveLog),
              (std::vector<std::string>{"单步演示或手工操作过程如下：", steps[0].line}));
    EXPECT_EQ(b.s.DiscPeg[1], 1);
    EXPECT_EQ(b.s.DiscPeg[2], 2);
    EXPECT_TRUE(b.takeMessages().empty());
}

// Three discs; the plan is 1->3, 1->2, 3->2, 1->3, 2->1, 2->3, 1->3 (disc 1, 2, 1, 3, 1, 2, 1).
TEST(SingleStep, TheNextPlannedMoveByHandCountsAsItsStepAndAnyOtherIsRefused) {
    Board b(kW, kH, 3);
    Do(b, Show);   // disc 1 (label 3) to peg 3
    b.drop(2, 2);  // disc 2 from peg 1 to peg 2: the plan's second move
    ExpectSound(b);
    EXPECT_TRUE(b.takeMessages().empty());
    EXPECT_EQ(b.s.DiscPeg[2], 2);
    EXPECT_EQ(Lines(b.s.MoveLog).back(), "第2次：把第2号盘子从1号柱移到2号柱");

    EXPECT_EQ(RunAndSeeMove(b, Show), (Move{1, 3, 2}));  // the third, not the second again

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
        const std::string before = Dump(b);
        b.drop(row.label, row.toPeg);
        EXPECT_EQ(b.takeMessages(), row.shown);
        EXPECT_EQ(Dump(b), before);
    }

    b.drop(1, 3);
    EXPECT_TRUE(b.takeMessages().empty());
    EXPECT_EQ(Lines(b.s.MoveLog).back(), "第4次：把第3号盘子从1号柱移到3号柱");
    EXPECT_EQ(RunAndSeeMove(b, Show), (Move{1, 2, 1}));
    EXPECT_EQ(RunAndSeeMove(b, Show), (Move{2, 2, 3}));
    EXPECT_EQ(RunAndSeeMove(b, Show), (Move{1, 1, 3}));
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{Congratulation(7), "恭喜"}}));
}

TEST(SingleStep, OneDiscCompletesAtOnceAndTheNextCommandStartsOver) {
    Board b(kW, kH, 1);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("command " + S(run));
        Do(b, Show);
        EXPECT_EQ(b.s.DiscPeg[1], 3);
        EXPECT_EQ(b.s.MoveLog, kMoveLogHead + "第1次：把第1号盘子从1号柱移到3号柱\r\n");
        EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{Congratulation(1), "恭喜"}}));
    }
}

// Once the plan is used up, a manual move can match no step: the rows past the plan belong to
// no demonstration of this game, whatever an earlier, longer plan left there.
TEST(SingleStep, AfterThePlanIsUsedUpEveryManualMoveIsRefusedUntilANewGame) {
    Board b(kW, kH, 3);
    Do(b, Show, 2);  // a seven-row plan
    Do(b, TwoDiscs);
    Do(b, Show, 3);  // a three-row plan, completed
    ASSERT_EQ(b.takeMessages(), (std::vector<Message>{{Congratulation(3), "恭喜"}}));
    const std::string before = Dump(b);
    for (int toPeg : {1, 2}) {
        SCOPED_TRACE("to peg " + S(toPeg));
        b.drop(2, toPeg);
        EXPECT_EQ(b.takeMessages(),
                  (std::vector<Message>{{"您的移动与单步演示操作不符！", "警告"}}));
        EXPECT_EQ(Dump(b), before);
    }
    // Even a leftover row naming exactly this move must not let it through.
    b.s.DemoMoves[4][1] = 3;
    b.s.DemoMoves[4][2] = 1;
    b.drop(2, 1);
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"您的移动与单步演示操作不符！", "警告"}}));
    EXPECT_EQ(Dump(b), before);

    Do(b, Reload);
    b.drop(2, 3);
    EXPECT_TRUE(b.takeMessages().empty());
    EXPECT_EQ(b.s.DiscPeg[2], 3);
}

TEST(SingleStep, TenDiscsTakeTheListingsMovesAndTheWidestMovesAt512) {
    Board listing(kW, kH, 10);
    Do(listing, Decode);
    const std::vector<Move> optimal = ListingMoves(listing.s.StrategyLog);
    ASSERT_EQ(optimal.size(), 1023u);

    Board b(kW, kH, 10);
    std::vector<Move> performed;
    for (int k = 1; k <= 1023 && !HasFailure(); ++k) {
        SCOPED_TRACE("command " + S(k));
        const std::optional<Move> moved = RunAndSeeMove(b, Show);
        ASSERT_TRUE(moved.has_value());
        performed.push_back(*moved);
        if (k == 512) {
            EXPECT_EQ(*moved, (Move{10, 1, 3}));
            EXPECT_EQ(b.s.DiscPeg[1], 3);
        }
        if (k < 1023) {
            EXPECT_TRUE(b.view.messages.empty());
        }
    }
    EXPECT_EQ(performed, optimal);
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{Congratulation(1023), "恭喜"}}));
    EXPECT_EQ(b.s.PegStack[3][0], 10);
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
        SCOPED_TRACE("discs " + S(row.discs));
        Board b(kW, kH, row.discs);
        const int events = (1 << (row.discs + 1)) - 2;
        for (int k = 1; k <= events; ++k) {
            SCOPED_TRACE("command " + S(k));
            StepAndCheck(b);
            EXPECT_TRUE(row.text.starts_with(b.view.text(Ctl::Text2)));
            if (k < events) {
                EXPECT_TRUE(b.view.messages.empty());
            }
        }
        EXPECT_EQ(b.view.text(Ctl::Text2), row.text);
        EXPECT_EQ(b.takeMessages(),
                  (std::vector<Message>{{Congratulation((1 << row.discs) - 1), "恭喜"}}));
        EXPECT_EQ(b.s.PegStack[3][0], row.discs);
        EXPECT_FALSE(b.s.TraceActive);
    }
}

TEST(Decomposition, OneDiscTakesTwoCommandsAndTheThirdStartsOverWithTheHeader) {
    Board b(kW, kH, 1);
    const std::string call = kTraceHead + "调用tolvar(1,1,2,3)\r\n";
    EXPECT_EQ(StepAndCheck(b), "调用tolvar(1,1,2,3)");
    EXPECT_EQ(b.s.StrategyLog, call);
    EXPECT_TRUE(b.s.TraceActive);

    EXPECT_EQ(StepAndCheck(b), "|---move 1 from 1 to 3");
    EXPECT_EQ(b.s.StrategyLog, call + "|---move 1 from 1 to 3\r\n");
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{Congratulation(1), "恭喜"}}));
    EXPECT_FALSE(b.s.TraceActive);

    Do(b, Step);
    EXPECT_EQ(b.s.StrategyLog, call);
    EXPECT_EQ(b.s.MoveLog, kMoveLogHead);
    EXPECT_EQ(b.s.DiscPeg[1], 1);
    EXPECT_TRUE(b.s.TraceActive);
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
        Do(b, Step, row.done);
        Do(plain, Step, row.done);
        const std::string before = Dump(b);
        b.drop(row.label, row.toPeg);
        EXPECT_EQ(b.takeMessages(), row.shown);
        EXPECT_EQ(Dump(b), before);
        Do(b, Step);
        Do(plain, Step);
        EXPECT_EQ(Dump(b), Dump(plain));
    }
}

TEST(Decomposition, TenDiscsShow2046EventsWithTheListingsMovesIn109556Characters) {
    Board listing(kW, kH, 10);
    Do(listing, Decode);
    const std::vector<Move> optimal = ListingMoves(listing.s.StrategyLog);
    ASSERT_EQ(optimal.size(), 1023u);

    Board b(kW, kH, 10);
    std::vector<Move> traced, performed;
    for (int k = 1; k <= 2046 && !HasFailure(); ++k) {
        SCOPED_TRACE("command " + S(k));
        const long before = b.s.MoveCount;
        const std::string line = StepAndCheck(b);
        if (k == 1) {
            EXPECT_EQ(b.s.TraceCount, 2046);
        }
        if (b.s.MoveCount != before) {
            const std::vector<int> n = Numbers(line);
            traced.push_back({n[0], n[1], n[2]});
            const std::vector<int> logged = Numbers(Lines(b.s.MoveLog).back());
            performed.push_back({logged[1], logged[2], logged[3]});
        }
        if (k < 2046) {
            EXPECT_TRUE(b.view.messages.empty());
        }
    }
    EXPECT_EQ(traced, optimal);
    EXPECT_EQ(performed, optimal);
    EXPECT_EQ(CharCount(b.s.StrategyLog), 109556u);
    EXPECT_EQ(b.s.StrategyLog, DrawnTrace(10));
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{Congratulation(1023), "恭喜"}}));
    EXPECT_FALSE(b.s.TraceActive);
}

// Rows past the trace keep an earlier, longer decomposition's events; they are never shown.
TEST(Decomposition, AskingForAnEventBeyondTheTraceSaysItIsOverAndChangesNothing) {
    Board b(kW, kH, 3);
    Do(b, Step, 14);  // a whole three-disc trace: fourteen rows
    Do(b, TwoDiscs);
    Do(b, Step);  // six rows now
    b.takeMessages();
    ASSERT_EQ(b.s.TraceCount, 6);
    const std::string before = Dump(b);
    for (int k : {7, 14, kTraceRows}) {
        SCOPED_TRACE("row " + S(k));
        ShowNextTraceEvent(b.s, b.view, Int16(k));
        ExpectSound(b);
        EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"递归执行过程已经分解完毕！", "提示"}}));
        EXPECT_EQ(Dump(b), before);
    }
}

}  // namespace
}  // namespace kestrom::test
