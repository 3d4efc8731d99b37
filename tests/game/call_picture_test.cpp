// The recursion picture: the call stack and the call tree of a decomposition, event by event
// against the recursion's definition walked here, back and forth with undo, redo and a click on
// a call, the finished tree kept once it has ended until the game changes, and its note whenever
// no decomposition is pictured.

#include "call_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "auto_run.h"
#include "board_fixture.h"
#include "demo.h"
#include "hint.h"
#include "history.h"
#include "introduction.h"
#include "keyboard.h"
#include "listing.h"
#include "practice.h"
#include "resize.h"
#include "trace.h"

namespace kestrom::test {
namespace {

const char* const kSign[] = {"", "①", "②", "③"};
const std::string kNote = "按F6“单步分解”或Shift+F6“自动分解”，这里画出递归的调用栈和调用树。";

// ---- The recursion's definition, walked here apart from the game --------------------------

// A call tolvar(n,from,via,to): the events its line, its move of disc n and its last line are
// (events numbered from 1 in the order the tree shows them), and the call that made it.
struct WalkedCall {
    int n, from, via, to;
    int first, middle, last;
    int parent;  // index of the call that made it, -1 for the top call
};

std::vector<WalkedCall> walkRecursion(int discs) {
    std::vector<WalkedCall> calls;
    int events = 0;
    std::function<void(int, int, int, int, int)> call = [&](int n, int from, int via, int to,
                                                            int parent) {
        const int me = int(calls.size());
        calls.push_back({n, from, via, to, ++events, 0, 0, parent});
        if (n == 1) {
            calls[std::size_t(me)].middle = ++events;
        } else {
            call(n - 1, from, to, via, me);
            calls[std::size_t(me)].middle = ++events;
            call(n - 1, via, from, to, me);
        }
        calls[std::size_t(me)].last = events;
    };
    call(discs, 1, 2, 3, -1);
    return calls;
}

std::string nameOf(const WalkedCall& c) {
    std::ostringstream out;
    out << "tolvar(" << c.n << "," << c.from << "," << c.via << "," << c.to << ")";
    return out.str();
}

bool isOpen(const WalkedCall& c, int shown) {
    return c.first <= shown && shown < c.last;
}

// The step of open call c that event `next` belongs to: ① before its move, ② its move, ③ after;
// a one-disc call has its move only, step ①.
int stepOf(const WalkedCall& c, int next) {
    if (c.n == 1) return 1;
    return next < c.middle ? 1 : next == c.middle ? 2 : 3;
}

// The stack once `shown` events are shown, in the form stackSeen gives: each open call with the
// step it is in, the call at work starred.
std::string definedStack(const std::vector<WalkedCall>& calls, int shown) {
    std::vector<const WalkedCall*> open;
    for (const WalkedCall& c : calls)
        if (isOpen(c, shown)) open.push_back(&c);
    std::string out;
    for (std::size_t i = 0; i < open.size(); ++i)
        out += (i ? " " : "") + nameOf(*open[i]) + (i + 1 == open.size() ? "*" : "") +
               kSign[stepOf(*open[i], shown + 1)];
    return out;
}

// The tree once `shown` events are shown, in the form treeSeen gives: the calls shown, in the
// order of their lines, each with its state (- not yet called, o open, * at work, vN finished
// after N moves) and + when folded. Up to four discs every call shows; with more, the top call
// and the calls that the top call and each open call make. After the last event every call is
// finished, and the tree stays.
std::string definedTree(const std::vector<WalkedCall>& calls, int discs, int shown) {
    int atWork = -1;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (isOpen(calls[i], shown)) atWork = int(i);
    const bool ended = shown == calls.front().last;
    if (atWork < 0 && !ended) return "";
    std::string out;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const WalkedCall& c = calls[i];
        const bool open = isOpen(c, shown);
        if (discs > 4 && c.parent > 0 && !isOpen(calls[std::size_t(c.parent)], shown)) continue;
        out += out.empty() ? "" : " ";
        out += nameOf(c);
        if (c.first > shown)
            out += "-";
        else if (int(i) == atWork)
            out += "*";
        else if (open)
            out += "o";
        else
            out += "v" + std::to_string((1 << c.n) - 1);
        if (discs > 4 && c.n > 1 && !open && &c != &calls.front()) out += "+";
    }
    return out;
}

// ---- What the recording window shows ------------------------------------------------------

std::string stackSeen(const FakeView& view) {
    std::string out;
    for (std::size_t i = 0; i < view.callFrames.size(); ++i) {
        const CallFrame& f = view.callFrames[i];
        out += (i ? " " : "") + f.name + (f.atWork ? "*" : "");
        if (f.atWork) {
            for (int s = 0; s < f.stepCount; ++s)
                if (f.steps[s].state == StepState::UnderWay) out += kSign[s + 1];
        } else {
            for (int s = 1; s <= 3; ++s)
                if (f.waiting == std::string("等待第") + kSign[s] + "步完成") out += kSign[s];
        }
    }
    return out;
}

std::string treeSeen(const FakeView& view) {
    std::string out;
    for (const auto& [row, node] : view.callNodes) {
        out += out.empty() ? "" : " ";
        out += node.name;
        switch (node.state) {
            case CallState::NotYetCalled:
                out += "-";
                break;
            case CallState::AtWork:
                out += "*";
                break;
            case CallState::Open:
                out += "o";
                break;
            case CallState::Finished:
                out += "v" + std::to_string(node.moves);
                break;
        }
        if (node.folded) out += "+";
    }
    return out;
}

// The boxes of the tree as drawn: inside the tree's width, never two on a level closer than a
// box width, each call centred above the two it makes, a level below it.
std::string brokenTreePlaces(const FakeView& view) {
    std::ostringstream out;
    std::map<int, std::vector<float>> levels;
    std::map<int, std::vector<const CallNode*>> madeBy;
    for (const auto& [row, node] : view.callNodes) {
        if (node.x < 0.5f - 1e-4f || node.x > view.treeWidth - 0.5f + 1e-4f)
            out << node.name << " at " << node.x << " outside a tree " << view.treeWidth
                << " wide\n";
        if (node.level >= view.treeLevels) out << node.name << " below the tree's levels\n";
        levels[node.level].push_back(node.x);
        madeBy[node.parentRow].push_back(&node);
    }
    for (auto& [level, xs] : levels) {
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 1; i < xs.size(); ++i)
            if (xs[i] - xs[i - 1] < 1.0f - 1e-4f)
                out << "two boxes overlap on level " << level << "\n";
    }
    for (const auto& [row, node] : view.callNodes) {
        const auto made = madeBy.find(row);
        if (made == madeBy.end()) continue;
        const std::vector<const CallNode*>& two = made->second;
        if (two.size() != 2 || two[0]->level != node.level + 1 || two[1]->level != node.level + 1 ||
            std::abs((two[0]->x + two[1]->x) / 2 - node.x) > 1e-4f)
            out << node.name << " not above the calls it makes\n";
    }
    return out.str();
}

std::string pictureSeen(const FakeView& view) {
    return "note[" + view.pictureNote + "] stack[" + stackSeen(view) + "] tree[" + treeSeen(view) +
           "]";
}

const std::string kOnlyTheNote = "note[" + kNote + "] stack[] tree[]";

// ---- Three discs, written out --------------------------------------------------------------

struct ThreeDiscEvent {
    const char* stack;
    const char* states;  // of the seven calls in the order of their lines, as treeSeen marks them
};

// The calls, in the order of their lines: A tolvar(3,1,2,3), B tolvar(2,1,3,2), C tolvar(1,1,2,3),
// D tolvar(1,3,1,2), E tolvar(2,2,1,3), F tolvar(1,2,3,1), G tolvar(1,1,2,3).
const char* const kThreeDiscCalls[] = {"tolvar(3,1,2,3)", "tolvar(2,1,3,2)", "tolvar(1,1,2,3)",
                                       "tolvar(1,3,1,2)", "tolvar(2,2,1,3)", "tolvar(1,2,3,1)",
                                       "tolvar(1,1,2,3)"};
const ThreeDiscEvent kThreeDiscs[] = {
    {"tolvar(3,1,2,3)*①", "* - - - - - -"},
    {"tolvar(3,1,2,3)① tolvar(2,1,3,2)*①", "o * - - - - -"},
    {"tolvar(3,1,2,3)① tolvar(2,1,3,2)① tolvar(1,1,2,3)*①", "o o * - - - -"},
    {"tolvar(3,1,2,3)① tolvar(2,1,3,2)*②", "o * v1 - - - -"},  // C's move ends C
    {"tolvar(3,1,2,3)① tolvar(2,1,3,2)*③", "o * v1 - - - -"},  // B's move of disc 2
    {"tolvar(3,1,2,3)① tolvar(2,1,3,2)③ tolvar(1,3,1,2)*①", "o o v1 * - - -"},
    {"tolvar(3,1,2,3)*②", "* v3 v1 v1 - - -"},  // D's move ends D, and B with it
    {"tolvar(3,1,2,3)*③", "* v3 v1 v1 - - -"},
    {"tolvar(3,1,2,3)③ tolvar(2,2,1,3)*①", "o v3 v1 v1 * - -"},
    {"tolvar(3,1,2,3)③ tolvar(2,2,1,3)① tolvar(1,2,3,1)*①", "o v3 v1 v1 o * -"},
    {"tolvar(3,1,2,3)③ tolvar(2,2,1,3)*②", "o v3 v1 v1 * v1 -"},
    {"tolvar(3,1,2,3)③ tolvar(2,2,1,3)*③", "o v3 v1 v1 * v1 -"},
    {"tolvar(3,1,2,3)③ tolvar(2,2,1,3)③ tolvar(1,1,2,3)*①", "o v3 v1 v1 o v1 *"},
};

// After the last event: every call finished with its moves, no frame on the stack.
const std::string kFinishedThreeDiscs =
    "note[] stack[] tree[tolvar(3,1,2,3)v7 tolvar(2,1,3,2)v3 tolvar(1,1,2,3)v1 tolvar(1,3,1,2)v1 "
    "tolvar(2,2,1,3)v3 tolvar(1,2,3,1)v1 tolvar(1,1,2,3)v1]";
// With five discs the finished tree is the top call and the two calls it makes, folded: its 31
// moves are 15, one and 15.
const std::string kFinishedFiveDiscs =
    "note[] stack[] tree[tolvar(5,1,2,3)v31 tolvar(4,1,3,2)v15+ tolvar(4,2,1,3)v15+]";

std::string tableTree(const ThreeDiscEvent& row) {
    std::istringstream states(row.states);
    std::string out, state;
    for (const char* call : kThreeDiscCalls) {
        states >> state;
        out += (out.empty() ? "" : " ") + std::string(call) + state;
    }
    return out;
}

TEST(CallPicture, ThreeDiscsEventByEvent) {
    Board b(9000, 7500, 3);
    EXPECT_EQ(pictureSeen(b.view), kOnlyTheNote) << "before the first event";
    const std::vector<WalkedCall> calls = walkRecursion(3);
    for (int k = 1; k <= 13; ++k) {
        SCOPED_TRACE(::testing::Message() << "event " << k);
        decompositionStep(b.s, b.view);
        const ThreeDiscEvent& row = kThreeDiscs[k - 1];
        EXPECT_EQ(row.stack, definedStack(calls, k)) << "the table against the definition";
        EXPECT_EQ(tableTree(row), definedTree(calls, 3, k)) << "the table against the definition";
        EXPECT_EQ(pictureSeen(b.view),
                  "note[] stack[" + std::string(row.stack) + "] tree[" + tableTree(row) + "]");
        EXPECT_EQ(brokenTreePlaces(b.view), "");
    }
    decompositionStep(b.s, b.view);  // the last move solves the puzzle: the tree stays, finished
    EXPECT_EQ(pictureSeen(b.view), kFinishedThreeDiscs) << "after the last event";
    EXPECT_EQ(kFinishedThreeDiscs, "note[] stack[] tree[" + definedTree(calls, 3, 14) + "]");
    EXPECT_EQ(b.view.callNodes.at(1).stateText, "已完成（7步）") << "as a screen reader hears it";
    EXPECT_EQ(brokenTreePlaces(b.view), "");
}

// The words of the frames: the call at work lists its three steps, ticked, under way and to come;
// a call waiting below it says which step it waits in.
TEST(CallPicture, FramesSayTheStepsInWords) {
    Board b(9000, 7500, 3);
    for (int k = 0; k < 5; ++k) decompositionStep(b.s, b.view);  // tolvar(2,1,3,2) moved disc 2
    ASSERT_EQ(b.view.callFrames.size(), 2u);
    const CallFrame& top = b.view.callFrames[0];
    EXPECT_EQ(top.name, "tolvar(3,1,2,3)");
    EXPECT_FALSE(top.atWork);
    EXPECT_EQ(top.stepCount, 0);
    EXPECT_EQ(top.waiting, "等待第①步完成");
    EXPECT_EQ(top.description, "等待第①步完成：先把上面2个盘子从1号柱移到2号柱");
    const CallFrame& work = b.view.callFrames[1];
    EXPECT_EQ(work.name, "tolvar(2,1,3,2)");
    EXPECT_TRUE(work.atWork);
    EXPECT_EQ(work.waiting, "");
    ASSERT_EQ(work.stepCount, 3);
    EXPECT_EQ(work.steps[0], (CallStep{"① 先把上面1个盘子从1号柱移到3号柱", StepState::Done}));
    EXPECT_EQ(work.steps[1], (CallStep{"② 再把2号盘子从1号柱移到2号柱", StepState::Done}));
    EXPECT_EQ(work.steps[2], (CallStep{"③ 最后把1个盘子从3号柱移到2号柱", StepState::UnderWay}));
    EXPECT_EQ(work.description, "正在做第③步：最后把1个盘子从3号柱移到2号柱");

    decompositionStep(b.s, b.view);  // tolvar(1,3,1,2) opens: one move, one step
    const CallFrame& one = b.view.callFrames.at(2);
    ASSERT_EQ(one.stepCount, 1);
    EXPECT_EQ(one.steps[0], (CallStep{"① 把1号盘子从3号柱移到2号柱", StepState::UnderWay}));
    EXPECT_EQ(b.view.callFrames[1].waiting, "等待第③步完成");
    EXPECT_EQ(b.view.callNodes.at(2).stateText, "进行中");
    EXPECT_EQ(b.view.callNodes.at(3).stateText, "已完成（1步）");
    EXPECT_EQ(b.view.callNodes.at(6).stateText, "当前调用");
    EXPECT_EQ(b.view.callNodes.at(9).stateText, "未开始");
    decompositionStep(b.s, b.view);
    EXPECT_EQ(b.view.callNodes.at(2).stateText, "已完成（3步）");
}

// Four, five and ten discs (2,046 events), each event against the definition, folding included:
// the view is told only what changed, and what it was told adds up to the whole picture.
class CallPictureAgainstTheDefinition : public ::testing::TestWithParam<int> {};

TEST_P(CallPictureAgainstTheDefinition, EventByEvent) {
    const int discs = GetParam();
    Board b(9000, 7500, discs);
    const std::vector<WalkedCall> calls = walkRecursion(discs);
    const int events = calls.front().last;
    ASSERT_EQ(events, (2 << discs) - 2);
    for (int k = 1; k <= events; ++k) {
        decompositionStep(b.s, b.view);
        const std::string stack = definedStack(calls, k), tree = definedTree(calls, discs, k);
        if (stackSeen(b.view) != stack || treeSeen(b.view) != tree ||
            !brokenTreePlaces(b.view).empty()) {
            ADD_FAILURE() << "event " << k << ":\n"
                          << stackSeen(b.view) << "\n"
                          << treeSeen(b.view) << "\n"
                          << brokenTreePlaces(b.view) << "instead of\n"
                          << stack << "\n"
                          << tree;
            return;
        }
    }
    EXPECT_EQ(b.view.pictureNote, "") << "the finished tree stays in place of the note";
}

INSTANTIATE_TEST_SUITE_P(Discs, CallPictureAgainstTheDefinition, ::testing::Values(4, 5, 10));

// Undo and redo move the picture back and forth with the step, and a click on a call takes the
// decomposition back to the event at which it opened, as that many undos would.
TEST(CallPicture, BackAndForth) {
    Board b(9000, 7500, 3);
    std::vector<std::string> seen{pictureSeen(b.view)};
    for (int k = 1; k <= 13; ++k) {
        decompositionStep(b.s, b.view);
        seen.push_back(pictureSeen(b.view));
    }
    for (int k = 12; k >= 0; --k) {
        undoStep(b.s, b.view);
        EXPECT_EQ(pictureSeen(b.view), k == 0 ? kOnlyTheNote : seen[std::size_t(k)])
            << "undone to event " << k;
    }
    for (int k = 1; k <= 13; ++k) {
        redoStep(b.s, b.view);
        EXPECT_EQ(pictureSeen(b.view), seen[std::size_t(k)]) << "redone to event " << k;
    }

    struct Click {
        int row;   // the call clicked, by its line
        int back;  // the event the decomposition goes back to: the call's own line
    };
    for (const Click click : {Click{10, 10}, Click{9, 9}, Click{6, 6}, Click{2, 2}, Click{1, 1}}) {
        SCOPED_TRACE(::testing::Message() << "call at event " << click.row);
        while (b.s.traceCursor < 13) redoStep(b.s, b.view);
        goBackToCall(b.s, b.view, Int16(click.row));
        EXPECT_EQ(b.s.traceCursor, click.back);
        EXPECT_EQ(pictureSeen(b.view), seen[std::size_t(click.back)]);
        EXPECT_EQ(b.s.moveLog, [&] {
            Board again(9000, 7500, 3);
            for (int k = 0; k < click.back; ++k) decompositionStep(again.s, again.view);
            return again.s.moveLog;
        }()) << "the board and its log as they were at that event";
        redoStep(b.s, b.view);
        EXPECT_EQ(pictureSeen(b.view), seen[std::size_t(click.back + 1)]) << "one redo, one step";
    }

    // A call not made yet, a move's line and a row past the tree take nothing back.
    while (b.s.traceCursor < 9) redoStep(b.s, b.view);
    for (const int row : {10, 8, 0, 99}) {
        goBackToCall(b.s, b.view, Int16(row));
        EXPECT_EQ(b.s.traceCursor, 9) << "row " << row;
    }
}

// Whatever leaves a decomposition leaves the picture's note alone in the panel.
TEST(CallPicture, EveryWayOutLeavesTheNote) {
    const std::pair<const char*, std::function<void(Board&)>> ways[] = {
        {"another disc count", [](Board& b) { chooseDiscCount(b.s, b.view, 4); }},
        {"重新加载", [](Board& b) { startAgain(b.s, b.view); }},
        {"游戏破解", [](Board& b) { listSolution(b.s, b.view); }},
        {"单步演示", [](Board& b) { demonstrationStep(b.s, b.view); }},
        {"undone to its start",
         [](Board& b) {
             while (canUndo(b.s)) undoStep(b.s, b.view);
         }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        Board b(9000, 7500, 5);
        for (int k = 0; k < 20; ++k) decompositionStep(b.s, b.view);
        ASSERT_NE(b.view.callFrames.size(), 0u);
        leave(b);
        EXPECT_EQ(pictureSeen(b.view), kOnlyTheNote);
        decompositionStep(b.s, b.view);
        EXPECT_EQ(stackSeen(b.view), "tolvar(" + std::to_string(b.s.discCount) + ",1,2,3)*①")
            << "and a new decomposition starts afresh";
    }
}

// ---- The end of a decomposition ----------------------------------------------------------------

// Everything the panel was told, in full: the note, every frame and every box with its texts and
// its place.
std::string pictureTold(const FakeView& view) {
    std::ostringstream out;
    out << std::setprecision(9) << "note [" << view.pictureNote << "] extent " << view.treeWidth
        << " x " << view.treeLevels << "\n";
    for (const CallFrame& f : view.callFrames) {
        out << "frame " << f.row << " " << f.name << (f.atWork ? " at work" : "") << " ["
            << f.waiting << "] [" << f.description << "]";
        for (int i = 0; i < f.stepCount; ++i)
            out << " {" << f.steps[i].text << " " << int(f.steps[i].state) << "}";
        out << "\n";
    }
    for (const auto& [row, n] : view.callNodes)
        out << "box " << row << " of " << n.parentRow << " " << n.name << " " << int(n.state)
            << " [" << n.stateText << "] " << n.moves << (n.folded ? " folded" : "") << " at "
            << n.x << "," << n.level << "\n";
    return out.str();
}

const std::string& finishedTree(int discs) {
    return discs == 3 ? kFinishedThreeDiscs : kFinishedFiveDiscs;
}

// The last event keeps the finished tree, by F6 as by 自动分解; undo brings the last step back
// exactly as it was shown, and redo the finished tree; a move by hand after the end takes the tree
// away and taking it back brings it again; a click on one of its calls goes back to where it
// opened, as that many undos would.
TEST(CallPicture, TheFinishedTreeGoesBackAndForthWithTheLastStep) {
    for (const int discs : {3, 5}) {
        SCOPED_TRACE(::testing::Message() << discs << " discs");
        const int events = (2 << discs) - 2;
        Board b(9000, 7500, discs);
        for (int k = 1; k < events; ++k) decompositionStep(b.s, b.view);
        const std::string beforeTheEnd = pictureTold(b.view);
        decompositionStep(b.s, b.view);
        EXPECT_EQ(pictureSeen(b.view), finishedTree(discs));
        EXPECT_EQ(brokenTreePlaces(b.view), "");
        EXPECT_EQ(b.view.callNodes.at(1).stateText,
                  "已完成（" + std::to_string((1 << discs) - 1) + "步）");
        EXPECT_TRUE(b.view.lineMarks().empty()) << "the board and the box mark nothing once solved";
        const std::string finished = pictureTold(b.view);

        Board run(9000, 7500, discs);
        while (stepAutoRun(run.s, run.view, AutoRun::Decomposition)) {
        }
        EXPECT_EQ(pictureTold(run.view), finished) << "自动分解 run to its end";

        undoStep(b.s, b.view);
        EXPECT_EQ(pictureTold(b.view), beforeTheEnd) << "undone";
        redoStep(b.s, b.view);
        EXPECT_EQ(pictureTold(b.view), finished) << "redone";

        b.drop(discs, 1);  // the smallest disc, by hand
        EXPECT_EQ(pictureSeen(b.view), kOnlyTheNote) << "a move by hand";
        undoStep(b.s, b.view);
        EXPECT_EQ(pictureTold(b.view), finished) << "the move by hand taken back";
        redoStep(b.s, b.view);
        EXPECT_EQ(pictureSeen(b.view), kOnlyTheNote) << "and made again";
        undoStep(b.s, b.view);

        goBackToCall(b.s, b.view, 2);  // the first call the top call makes
        EXPECT_EQ(b.s.traceCursor, 2);
        Board again(9000, 7500, discs);
        decompositionStep(again.s, again.view);
        decompositionStep(again.s, again.view);
        EXPECT_EQ(pictureSeen(b.view), pictureSeen(again.view)) << "gone back to a call";
        EXPECT_EQ(b.s.moveLog, again.s.moveLog);
        for (int k = 2; k < events; ++k) redoStep(b.s, b.view);
        EXPECT_EQ(pictureTold(b.view), finished) << "redone to the end again";
        redoStep(b.s, b.view);  // the move by hand, still there to be made again
        EXPECT_EQ(pictureSeen(b.view), kOnlyTheNote);
    }
}

// The finished tree stays through whatever leaves the game as it is, and goes with the first
// command that changes it.
TEST(CallPicture, TheFinishedTreeStaysUntilTheGameChanges) {
    const std::pair<const char*, std::function<void(Board&)>> staying[] = {
        {"最少步数", [](Board& b) { showMinimumMoves(b.s, b.view); }},
        {"下一步提示", [](Board& b) { showHint(b.s, b.view); }},
        {"游戏介绍", [](Board& b) { showIntroduction(b.view); }},
        {"键盘操作", [](Board& b) { showKeyboardHelp(b.view); }},
        {"the picture hidden and shown again",
         [](Board& b) {
             b.view.drawsPicture = false;  // hidden, the panel forgets what it drew
             b.view.callFrames.clear();
             b.view.callNodes.clear();
             b.view.pictureNote.clear();
             b.view.treeWidth = 0;
             b.view.treeLevels = 0;
             layOutBoard(b.s, b.view);
             b.view.drawsPicture = true;
             redrawCallPicture(b.s, b.view);
         }},
        {"the window made larger",
         [](Board& b) {
             b.view.outerWidth = 12000;
             layOutBoard(b.s, b.view);
         }},
        {"a disc dropped over its own peg", [](Board& b) { b.drop(3, 3); }},
        {"a disc lifted by its peg key and put back",
         [](Board& b) {
             pegKey(b.s, b.view, 3);
             putBackLiftedDisc(b.s, b.view);
         }},
        {"nothing to redo", [](Board& b) { redoStep(b.s, b.view); }},
    };
    for (const auto& [name, act] : staying) {
        SCOPED_TRACE(name);
        Board b(9000, 7500, 3);
        while (stepAutoRun(b.s, b.view, AutoRun::Decomposition)) {
        }
        const std::string finished = pictureTold(b.view);
        act(b);
        EXPECT_EQ(pictureTold(b.view), finished);
    }

    const std::string aNewDecomposition =
        "note[] stack[tolvar(3,1,2,3)*①] tree[tolvar(3,1,2,3)* tolvar(2,1,3,2)- tolvar(1,1,2,3)- "
        "tolvar(1,3,1,2)- tolvar(2,2,1,3)- tolvar(1,2,3,1)- tolvar(1,1,2,3)-]";
    const std::tuple<const char*, std::function<void(Board&)>, std::string> changing[] = {
        {"the same disc count", [](Board& b) { chooseDiscCount(b.s, b.view, 3); }, kOnlyTheNote},
        {"重新加载", [](Board& b) { startAgain(b.s, b.view); }, kOnlyTheNote},
        {"游戏破解", [](Board& b) { listSolution(b.s, b.view); }, kOnlyTheNote},
        {"单步演示", [](Board& b) { demonstrationStep(b.s, b.view); }, kOnlyTheNote},
        {"自动演示", [](Board& b) { stepAutoRun(b.s, b.view, AutoRun::Demonstration); },
         kOnlyTheNote},
        {"跟着递归走", [](Board& b) { startFollowing(b.s, b.view); }, ""},  // see below
        {"随机局面",
         [](Board& b) {
             std::mt19937 random(1);
             startRandomPosition(b.s, b.view, random);
         },
         kOnlyTheNote},
        {"a move by the peg keys",
         [](Board& b) {
             pegKey(b.s, b.view, 3);
             pegKey(b.s, b.view, 2);
         },
         kOnlyTheNote},
        {"单步分解", [](Board& b) { decompositionStep(b.s, b.view); }, aNewDecomposition},
        {"自动分解", [](Board& b) { stepAutoRun(b.s, b.view, AutoRun::Decomposition); },
         aNewDecomposition},
    };
    for (const auto& [name, act, expected] : changing) {
        SCOPED_TRACE(name);
        Board b(9000, 7500, 3);
        while (stepAutoRun(b.s, b.view, AutoRun::Decomposition)) {
        }
        act(b);
        if (expected.empty()) {  // following the recursion pictures the call of the move due
            EXPECT_EQ(stackSeen(b.view), "tolvar(3,1,2,3)① tolvar(2,1,3,2)① tolvar(1,1,2,3)*①");
        } else {
            EXPECT_EQ(pictureSeen(b.view), expected);
        }
    }
}

}  // namespace
}  // namespace kestrom::test
