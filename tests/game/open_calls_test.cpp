// The marks of a recursion decomposition's open calls: which lines of the tree are marked, which
// discs, what part each peg plays, and what a screen reader says of them, event by event, back
// and forth with undo and redo, and gone whenever the decomposition is left.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "demo.h"
#include "history.h"
#include "listing.h"
#include "resize.h"
#include "trace.h"

namespace kestrom::test {
namespace {

// ---- The recursion's definition, walked here apart from the game --------------------------

// A call of the recursion: tolvar(n,from,via,to), with the events its line and its last line are
// (events are numbered from 1 in the order the tree shows them).
struct WalkedCall {
    int n, from, via, to;
    int first, last;
};

// Every call of the recursion for `discs`: a call's line, then for one disc its move, otherwise
// the call that takes n - 1 discs to the spare peg, the move of disc n, and the call that takes
// them on to the target.
std::vector<WalkedCall> walkRecursion(int discs) {
    std::vector<WalkedCall> calls;
    int events = 0;
    std::function<void(int, int, int, int)> call = [&](int n, int from, int via, int to) {
        const std::size_t me = calls.size();
        calls.push_back({n, from, via, to, ++events, 0});
        if (n == 1) {
            ++events;
        } else {
            call(n - 1, from, to, via);
            ++events;
            call(n - 1, via, from, to);
        }
        calls[me].last = events;
    };
    call(discs, 1, 2, 3);
    return calls;
}

// The calls open once event `shown` has been shown, outermost first: from its line until its
// last line has been shown.
std::vector<WalkedCall> openAfter(const std::vector<WalkedCall>& calls, int shown) {
    std::vector<WalkedCall> open;
    for (const WalkedCall& c : calls)
        if (c.first <= shown && shown < c.last) open.push_back(c);
    return open;
}

// ---- What the user sees of the marks, in one line --------------------------------------------

const char* const kRole[] = {"源柱", "辅助柱", "目标柱"};

// "calls 1 2 3* | discs 1 | pegs 源柱 辅助柱 目标柱 | box 当前调用：tolvar(1,1,2,3)，第3层": the
// events whose lines are marked (the call at work starred), the disc numbers marked, each peg's
// part beside its caption ("-" for none) and the strategy box's description.
std::string marksLine(const std::vector<int>& lines, int atWork, const std::vector<int>& discs,
                      const std::vector<std::string>& pegs, const std::string& box) {
    std::ostringstream out;
    out << "calls";
    for (int event : lines) out << " " << event << (event == atWork ? "*" : "");
    out << " | discs";
    for (int d : discs) out << " " << d;
    out << " | pegs";
    for (const std::string& p : pegs) out << " " << (p.empty() ? "-" : p);
    out << " | box " << box;
    return out.str();
}

// The box's description of a call at work: "当前调用：tolvar(2,1,3,2)，第2层".
std::string callAtWork(int n, int from, int via, int to, std::size_t level) {
    std::ostringstream out;
    out << "当前调用：tolvar(" << n << "," << from << "," << via << "," << to << ")，第" << level
        << "层";
    return out.str();
}

// The marks as the recording window shows them.
std::string seenMarks(const GameState& s, const FakeView& view) {
    const int header = 2;  // the tree's header and the empty line after it
    std::vector<int> lines;
    int atWork = 0;
    for (const auto& [line, mark] : view.lineMarks()) {
        lines.push_back(line - header + 1);
        if (mark == LineMark::CallAtWork) atWork = lines.back();
    }
    std::vector<int> discs;
    for (int label = kMaxDiscs; label >= 1; --label)
        if (!view.at(Control::Disc, label).mark.empty()) discs.push_back(s.discCount + 1 - label);
    std::vector<std::string> pegs;
    for (int p = 1; p <= 3; ++p) {
        const FakeControl& role = view.at(Control::PegRole, p);
        pegs.push_back(role.visible ? role.caption : "");
    }
    return marksLine(lines, atWork, discs, pegs,
                     view.at(Control::StrategyBox, 0).accessibleDescription);
}

std::string seenMarks(const Board& b) {
    return seenMarks(b.s, b.view);
}

// The marks the recursion's definition gives once event `shown` has been shown.
std::string definedMarks(const std::vector<WalkedCall>& calls, int shown) {
    const std::vector<WalkedCall> open = openAfter(calls, shown);
    if (open.empty()) return marksLine({}, 0, {}, {"", "", ""}, "");
    const WalkedCall& call = open.back();
    std::vector<int> lines, discs;
    for (const WalkedCall& c : open) lines.push_back(c.first);
    for (int d = 1; d <= call.n; ++d) discs.push_back(d);
    std::vector<std::string> pegs(3);
    pegs[call.from - 1] = kRole[0];
    pegs[call.via - 1] = kRole[1];
    pegs[call.to - 1] = kRole[2];
    return marksLine(lines, call.first, discs, pegs,
                     callAtWork(call.n, call.from, call.via, call.to, open.size()));
}

// What a screen reader hears of the pegs and discs, against what the board shows: each peg bar
// is read with the part shown beside its caption, each disc in play with its place, and a marked
// disc with its place and its call.
std::string brokenReadings(const Board& b) {
    std::ostringstream out;
    for (int p = 1; p <= 3; ++p) {
        const FakeControl& role = b.view.at(Control::PegRole, p);
        const std::string& read = b.view.at(Control::PegBar, p).accessibleDescription;
        if (read != (role.visible ? role.caption : ""))
            out << "peg " << p << " read as \"" << read << "\"\n";
    }
    for (int label = 1; label <= b.s.discCount; ++label) {
        const FakeControl& disc = b.view.at(Control::Disc, label);
        const std::string place = "在" + std::to_string(b.s.discPeg[label]) + "号柱第" +
                                  std::to_string(b.s.discLevel[label]) + "层";
        if (disc.accessibleDescription != place)
            out << "label " << label << " described as \"" << disc.accessibleDescription << "\"\n";
        if (!disc.mark.empty() && disc.mark != place + "，属于当前调用")
            out << "label " << label << " marked as \"" << disc.mark << "\"\n";
    }
    for (int label = b.s.discCount + 1; label <= kMaxDiscs; ++label)
        if (!b.view.at(Control::Disc, label).mark.empty())
            out << "label " << label << " out of play but marked\n";
    return out.str();
}

const std::string kNoMarks = "calls | discs | pegs - - - | box ";

// ---- Three discs, written out --------------------------------------------------------------

struct ThreeDiscEvent {
    const char* line;       // the event's line in the tree
    std::vector<int> open;  // the events whose calls are open once it is shown; the last at work
    std::vector<int> discs;
    std::vector<std::string> pegs;  // the parts of pegs 1, 2 and 3
};

const std::string S = "源柱", V = "辅助柱", T = "目标柱";

const ThreeDiscEvent kThreeDiscs[] = {
    {"调用tolvar(3,1,2,3)", {1}, {1, 2, 3}, {S, V, T}},
    {"|---调用tolvar(2,1,3,2)", {1, 2}, {1, 2}, {S, T, V}},
    {"|   |---调用tolvar(1,1,2,3)", {1, 2, 3}, {1}, {S, V, T}},
    {"|   |   |---move 1 from 1 to 3", {1, 2}, {1, 2}, {S, T, V}},  // tolvar(1,1,2,3) done
    {"|   |---move 2 from 1 to 2", {1, 2}, {1, 2}, {S, T, V}},
    {"|   |---调用tolvar(1,3,1,2)", {1, 2, 6}, {1}, {V, T, S}},
    {"|       |---move 1 from 3 to 2", {1}, {1, 2, 3}, {S, V, T}},  // and tolvar(2,1,3,2) with it
    {"|---move 3 from 1 to 3", {1}, {1, 2, 3}, {S, V, T}},
    {"|---调用tolvar(2,2,1,3)", {1, 9}, {1, 2}, {V, S, T}},
    {"    |---调用tolvar(1,2,3,1)", {1, 9, 10}, {1}, {T, S, V}},
    {"    |   |---move 1 from 2 to 1", {1, 9}, {1, 2}, {V, S, T}},
    {"    |---move 2 from 2 to 3", {1, 9}, {1, 2}, {V, S, T}},
    {"    |---调用tolvar(1,1,2,3)", {1, 9, 13}, {1}, {S, V, T}},
    {"        |---move 1 from 1 to 3", {}, {}, {"", "", ""}},  // the puzzle solved: none open
};

// The tree's line of an event: the header's two lines come first.
std::string lineOf(const Board& b, int event) {
    return splitLines(b.s.strategyLog).at(std::size_t(event) + 1);
}

// The table's marks once event k (from 1) has been shown, in seenMarks' form.
std::string tableMarks(int k) {
    const ThreeDiscEvent& row = kThreeDiscs[k - 1];
    if (row.open.empty()) return kNoMarks;
    const int atWork = row.open.back();
    const std::string call = kThreeDiscs[atWork - 1].line;
    const std::size_t open = call.find('(');
    int n = 0, from = 0, via = 0, to = 0;
    std::sscanf(call.c_str() + open, "(%d,%d,%d,%d)", &n, &from, &via, &to);
    return marksLine(row.open, atWork, row.discs, row.pegs,
                     callAtWork(n, from, via, to, row.open.size()));
}

TEST(OpenCalls, ThreeDiscsEventByEvent) {
    Board b(9000, 7500, 3);
    EXPECT_EQ(seenMarks(b), kNoMarks) << "before the first event";
    const std::vector<WalkedCall> calls = walkRecursion(3);
    for (int k = 1; k <= 14; ++k) {
        SCOPED_TRACE(::testing::Message() << "event " << k << ": " << kThreeDiscs[k - 1].line);
        decompositionStep(b.s, b.view);
        ASSERT_EQ(lineOf(b, k), kThreeDiscs[k - 1].line);
        EXPECT_EQ(tableMarks(k), definedMarks(calls, k)) << "the table against the definition";
        EXPECT_EQ(seenMarks(b), tableMarks(k));
        EXPECT_EQ(brokenReadings(b), "");
    }
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"恭喜您在7次移动后完成任务！！", "恭喜"}}));
}

// The last event's marks are gone while its congratulation is up: the puzzle is solved.
TEST(OpenCalls, NoneBehindTheCongratulation) {
    Board b(9000, 7500, 2);
    std::string behindTheBox;
    b.view.onMessage = [&](const Message&) { behindTheBox = seenMarks(b); };
    for (int k = 0; k < 6; ++k) decompositionStep(b.s, b.view);
    EXPECT_EQ(behindTheBox, kNoMarks);
}

// Ten discs, 2046 events, each against the recursion's definition; the window is told only what
// a step changed: a few marks for each call opened or closed, never the whole tree again.
TEST(OpenCalls, TenDiscsEventByEventAgainstTheDefinition) {
    struct Counting : FakeView {
        using FakeView::FakeView;
        void markDisc(int label, const std::string& description) override {
            ++told;
            FakeView::markDisc(label, description);
        }
        void markStrategyLine(int line, LineMark mark) override {
            ++told;
            FakeView::markStrategyLine(line, mark);
        }
        long told = 0;
    };
    GameState s;
    Counting view(9000, 7500);
    buildBoard(s, view);
    chooseDiscCount(s, view, 10);
    const std::vector<WalkedCall> calls = walkRecursion(10);
    ASSERT_EQ(calls.back().last, 2046);
    long mostTold = 0;
    for (int k = 1; k <= 2046; ++k) {
        const long before = view.told;
        decompositionStep(s, view);
        mostTold = std::max(mostTold, view.told - before);
        const std::string expected = definedMarks(calls, k);
        if (seenMarks(s, view) != expected) {
            ADD_FAILURE() << "event " << k << ": " << seenMarks(s, view) << "\ninstead of "
                          << expected;
            break;
        }
    }
    // Ten discs opened or closed at once, and ten lines: the most any step can change.
    EXPECT_LE(mostTold, 2 * (kMaxDiscs + 1));
    EXPECT_EQ(s.traceCursor, 2046);
}

// ---- Undo and redo -------------------------------------------------------------------------

TEST(OpenCalls, UndoAndRedoMoveEveryMarkBackAndForth) {
    Board b(9000, 7500, 4);
    std::vector<std::string> marks{seenMarks(b)};
    std::vector<std::string> boards{dump(b)};
    for (int k = 1; k <= 30; ++k) {
        decompositionStep(b.s, b.view);
        marks.push_back(seenMarks(b));
        boards.push_back(dump(b));
    }
    EXPECT_EQ(b.takeMessages().size(), 1u) << "the congratulation";
    EXPECT_EQ(marks.back(), kNoMarks);
    for (int k = 29; k >= 0; --k) {
        undoStep(b.s, b.view);
        ASSERT_EQ(seenMarks(b), marks[std::size_t(k)]) << "undone back to event " << k;
        // The first event started a new game, which no undo takes back: the tree's header stays.
        if (k > 0) {
            ASSERT_EQ(dump(b), boards[std::size_t(k)]) << "undone back to event " << k;
        }
        ASSERT_EQ(brokenReadings(b), "");
    }
    for (int k = 1; k <= 30; ++k) {
        redoStep(b.s, b.view);
        ASSERT_EQ(seenMarks(b), marks[std::size_t(k)]) << "made again up to event " << k;
        ASSERT_EQ(dump(b), boards[std::size_t(k)]) << "made again up to event " << k;
    }
    // Undo the completing move and the marks of the event before it come back.
    undoStep(b.s, b.view);
    EXPECT_EQ(seenMarks(b), marks[29]);
    EXPECT_EQ(seenMarks(b), "calls 1 17 25 29* | discs 1 | pegs 辅助柱 源柱 目标柱 | box " +
                                callAtWork(1, 2, 1, 3, 4));
}

// ---- Leaving a decomposition ---------------------------------------------------------------

TEST(OpenCalls, GoneAfterEachWayOfLeavingADecomposition) {
    using Action = std::function<void(Board&)>;
    const std::pair<const char*, Action> ways[] = {
        {"the same disc count chosen", [](Board& b) { chooseDiscCount(b.s, b.view, 4); }},
        {"fewer discs chosen", [](Board& b) { chooseDiscCount(b.s, b.view, 2); }},
        {"more discs chosen", [](Board& b) { chooseDiscCount(b.s, b.view, 7); }},
        {"started again", [](Board& b) { startAgain(b.s, b.view); }},
        {"the listing", [](Board& b) { listSolution(b.s, b.view); }},
        {"a demonstration started", [](Board& b) { demonstrationStep(b.s, b.view); }},
        {"every event undone",
         [](Board& b) {
             while (canUndo(b.s)) undoStep(b.s, b.view);
         }},
        {"the decomposition run to its end",
         [](Board& b) {
             while (b.s.traceActive) decompositionStep(b.s, b.view);
         }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        Board b(9000, 7500, 4);
        for (int k = 0; k < 3; ++k) decompositionStep(b.s, b.view);
        ASSERT_NE(seenMarks(b), kNoMarks);
        leave(b);
        b.takeMessages();
        EXPECT_EQ(seenMarks(b), kNoMarks);
        EXPECT_EQ(brokenReadings(b), "");
        for (int label = 1; label <= kMaxDiscs; ++label)
            EXPECT_EQ(b.view.at(Control::Disc, label).mark, "") << "label " << label;
        // The next decomposition starts afresh, its first call alone at work.
        decompositionStep(b.s, b.view);
        std::vector<int> all;
        for (int d = 1; d <= b.s.discCount; ++d) all.push_back(d);
        EXPECT_EQ(seenMarks(b),
                  marksLine({1}, 1, all, {S, V, T}, callAtWork(b.s.discCount, 1, 2, 3, 1)));
    }
}

// ---- The rest of the board -------------------------------------------------------------------

// A window that draws no marks is told of none, and sees the same game as one that does: the
// same boxes, board and descriptions.
TEST(OpenCalls, AWindowWithoutMarksSeesTheSameGame) {
    struct Plain : FakeView {
        using FakeView::FakeView;
        bool drawsCallMarks() const override { return false; }
        void markDisc(int, const std::string&) override { ++told; }
        void markStrategyLine(int, LineMark) override { ++told; }
        int told = 0;
    };
    Board marked(9000, 7500);
    GameState s;
    Plain plain(9000, 7500);
    buildBoard(s, plain);
    chooseDiscCount(s, plain, 4);
    chooseDiscCount(marked.s, marked.view, 4);
    for (int k = 1; k <= 30; ++k) {
        decompositionStep(s, plain);
        decompositionStep(marked.s, marked.view);
        ASSERT_EQ(plain.text(Control::StrategyBox), marked.view.text(Control::StrategyBox));
        ASSERT_EQ(plain.text(Control::MoveLogBox), marked.view.text(Control::MoveLogBox));
        for (int label = 1; label <= 4; ++label) {
            const FakeControl &p = plain.at(Control::Disc, label),
                              &m = marked.view.at(Control::Disc, label);
            ASSERT_EQ(p.left, m.left);
            ASSERT_EQ(p.top, m.top);
            ASSERT_EQ(p.caption, m.caption);
            ASSERT_EQ(p.accessibleDescription, m.accessibleDescription);
        }
    }
    EXPECT_EQ(plain.told, 0);
    EXPECT_EQ(plain.at(Control::StrategyBox, 0).accessibleDescription, "");
    for (int p = 1; p <= 3; ++p) EXPECT_FALSE(plain.at(Control::PegRole, p).visible);
}

// The parts of the pegs stand beside their captions, level with them at the top and a gap short
// of their height, on the board as laid out and after the window changes size.
TEST(OpenCalls, PegPartsStandBesideTheCaptions) {
    Board b(9000, 7500, 3);
    decompositionStep(b.s, b.view);
    auto expectBeside = [&b](const char* when) {
        for (int p = 1; p <= 3; ++p) {
            const FakeControl &caption = b.view.at(Control::PegCaption, p),
                              &role = b.view.at(Control::PegRole, p);
            EXPECT_FLOAT_EQ(role.left, caption.left + caption.width) << when << ", peg " << p;
            EXPECT_FLOAT_EQ(role.top, caption.top) << when << ", peg " << p;
            EXPECT_LT(role.height, caption.height) << when << ", peg " << p;
            EXPECT_TRUE(role.visible) << when << ", peg " << p;
        }
    };
    expectBeside("laid out at start-up");
    b.view.outerWidth = 16000;
    b.view.outerHeight = 11000;
    layOutBoard(b.s, b.view);
    expectBeside("laid out again");
}

}  // namespace
}  // namespace kestrom::test
