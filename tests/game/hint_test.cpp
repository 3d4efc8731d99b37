// The hint: for every board of up to six discs, the shortest way to peg 3 found from the
// largest disc down against a breadth-first search over all boards; and the hint's texts.

#include "hint.h"

#include <gtest/gtest.h>

#include <queue>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "demo.h"
#include "keyboard.h"

namespace kestrom::test {
namespace {

// A board as the peg of each disc: pegs[d - 1] for disc number d. Every such list is a legal
// board, and the boards of n discs are numbered 0 to 3^n - 1.
using Pegs = std::vector<Int16>;

int number(const Pegs& pegs) {
    int code = 0;
    for (auto d = pegs.size(); d-- > 0;) code = code * 3 + (pegs[d] - 1);
    return code;
}

Pegs board(int code, int n) {
    Pegs pegs(std::size_t(n), 0);
    for (int d = 0; d < n; ++d, code /= 3) pegs[std::size_t(d)] = Int16(code % 3 + 1);
    return pegs;
}

// The smallest disc on `peg`, or 0 for an empty peg.
int topDisc(const Pegs& pegs, int peg) {
    for (std::size_t d = 0; d < pegs.size(); ++d)
        if (pegs[d] == peg) return int(d) + 1;
    return 0;
}

bool legal(const Pegs& pegs, int disc, int from, int to) {
    const int onTarget = topDisc(pegs, to);
    return from != to && topDisc(pegs, from) == disc && (onTarget == 0 || onTarget > disc);
}

// Moves to reach all discs on peg 3, for every board of n discs: a breadth-first search
// outwards from that board, every move being its own inverse.
std::vector<int> distancesToPegThree(int n) {
    int boards = 1;
    for (int d = 0; d < n; ++d) boards *= 3;
    std::vector<int> distance(std::size_t(boards), -1);
    const int goal = number(Pegs(std::size_t(n), 3));
    std::queue<int> next;
    distance[std::size_t(goal)] = 0;
    next.push(goal);
    while (!next.empty()) {
        const int code = next.front();
        next.pop();
        const Pegs pegs = board(code, n);
        for (int from = 1; from <= 3; ++from) {
            const int disc = topDisc(pegs, from);
            if (disc == 0) continue;
            for (int to = 1; to <= 3; ++to) {
                if (!legal(pegs, disc, from, to)) continue;
                Pegs after = pegs;
                after[std::size_t(disc - 1)] = Int16(to);
                int& d = distance[std::size_t(number(after))];
                if (d >= 0) continue;
                d = distance[std::size_t(code)] + 1;
                next.push(number(after));
            }
        }
    }
    return distance;
}

// The game state of a board: labels stacked on their pegs widest first.
void setBoard(GameState& s, const Pegs& pegs) {
    const int n = int(pegs.size());
    s.discCount = Int16(n);
    for (int p = 1; p <= 3; ++p) s.pegStack[p][0] = 0;
    for (int label = 1; label <= n; ++label) {
        const Int16 peg = pegs[std::size_t(n - label)];
        const Int16 level = ++s.pegStack[peg][0];
        s.pegStack[peg][level] = Int16(label);
        s.discPeg[label] = peg;
        s.discLevel[label] = level;
    }
}

TEST(Hint, IsTheFirstMoveOfAShortestWayFromEveryBoardOfUpToSixDiscs) {
    GameState s;
    for (int n = 1; n <= 6; ++n) {
        const std::vector<int> distance = distancesToPegThree(n);
        int checked = 0;
        for (int code = 0; code < int(distance.size()); ++code) {
            const Pegs pegs = board(code, n);
            SCOPED_TRACE(::testing::Message() << n << " discs, board " << code);
            ASSERT_GE(distance[std::size_t(code)], 0) << "every board reaches peg 3";
            const HintMove hint = shortestWayToPegThree(pegs);
            EXPECT_EQ(hint.remaining, distance[std::size_t(code)]);
            if (hint.remaining == 0) {
                EXPECT_EQ(hint.disc, 0);
            } else {
                ASSERT_TRUE(legal(pegs, hint.disc, hint.from, hint.to))
                    << "disc " << hint.disc << " from " << hint.from << " to " << hint.to;
                Pegs after = pegs;
                after[std::size_t(hint.disc - 1)] = hint.to;
                EXPECT_EQ(distance[std::size_t(number(after))], hint.remaining - 1);
            }
            setBoard(s, pegs);
            const HintMove fromState = nextMoveToPegThree(s);
            EXPECT_EQ(fromState.disc, hint.disc);
            EXPECT_EQ(fromState.from, hint.from);
            EXPECT_EQ(fromState.to, hint.to);
            EXPECT_EQ(fromState.remaining, hint.remaining);
            ++checked;
        }
        EXPECT_EQ(checked, int(distance.size()));
    }
}

TEST(Hint, SaysTheNextMoveAndTheMovesLeftAndChangesNothing) {
    struct Row {
        const char* name;
        int discs;
        void (*setUp)(Board&);
        std::string body;
    };
    const Row rows[] = {
        {"no disc count", 0, [](Board&) {}, "请选择盘子数!"},
        {"three at the start", 3, [](Board&) {},
         "下一步：把第1号盘子从1号柱移到3号柱。从现在起最少还需7次移动。"},
        {"after a wasted first move", 3, [](Board& b) { b.drop(3, 2); },
         "下一步：把第1号盘子从2号柱移到3号柱。从现在起最少还需7次移动。"},
        {"ten at the start", 10, [](Board&) {},
         "下一步：把第1号盘子从1号柱移到2号柱。从现在起最少还需1023次移动。"},
        {"half-way through a demonstration", 3,
         [](Board& b) {
             for (int k = 0; k < 4; ++k) demonstrationStep(b.s, b.view);
         },
         "下一步：把第1号盘子从2号柱移到1号柱。从现在起最少还需3次移动。"},
        {"with a disc lifted", 2, [](Board& b) { pegKey(b.s, b.view, 1); },
         "下一步：把第1号盘子从1号柱移到2号柱。从现在起最少还需3次移动。"},
        {"all on peg 3", 1, [](Board& b) { b.drop(1, 3); }, "所有盘子都已在3号柱上！"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Board b(9000, 7500, row.discs);
        row.setUp(b);
        b.takeMessages();
        const std::string before = dump(b);
        const GameState kept = b.s;
        showHint(b.s, b.view);
        EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{row.body, "提示"}}));
        EXPECT_EQ(dump(b), before);
        EXPECT_EQ(b.s.draggedLabel, kept.draggedLabel);
        EXPECT_EQ(b.s.dragStartTop, kept.dragStartTop);
        EXPECT_EQ(b.s.planCount, kept.planCount);
    }
}

}  // namespace
}  // namespace kestrom::test
