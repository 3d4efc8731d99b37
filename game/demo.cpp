#include "demo.h"

#include "board.h"
#include "moves.h"

namespace kestrom {

namespace {

void RecordMove(GameState& s, Int16 disc, Int16 from, Int16 to) {
    const Int16 row = To16(s.PlanCount + 1);
    if (row > kDemoRows) throw std::out_of_range("demonstration plan is full");
    s.PlanCount = row;
    s.DemoMoves[row][0] = disc;
    s.DemoMoves[row][1] = from;
    s.DemoMoves[row][2] = to;
}

}  // namespace

void PlanDemoMoves(GameState& s, Int16 n, Int16 from, Int16 via, Int16 to) {
    if (n == 1) {
        RecordMove(s, 1, from, to);
        return;
    }
    PlanDemoMoves(s, To16(n - 1), from, to, via);
    RecordMove(s, n, from, to);
    PlanDemoMoves(s, To16(n - 1), via, from, to);
}

void show_Click(GameState& s, FormView& view) {
    if (s.DiscCount == 0) {
        view.msgBox("请选择盘子数!", "提示");
        return;
    }
    if (s.DemoIdle) {
        NewGame(s, view, s.DiscCount);
        s.DemoIdle = false;
        s.DemoStep = 0;
        s.PlanCount = 0;
        PlanDemoMoves(s, s.DiscCount, 1, 2, 3);
    }
    s.DemoStep = To16(s.DemoStep + 1);
    const auto& move = s.DemoMoves[s.DemoStep];
    ApplyMove(s, view, To16(s.DiscCount + 1 - move[0]), move[1], move[2]);
}

}  // namespace kestrom
