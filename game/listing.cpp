#include "listing.h"

#include "board.h"
#include "logs.h"

namespace kestrom {

namespace {

void EmitLine(GameState& s, FormView& view, Int16 disc, Int16 from, Int16 to) {
    s.PlanCount = To16(s.PlanCount + 1);
    AppendLog(s.StrategyLog, view, Ctl::Text2,
              "第" + Dec(s.PlanCount) + "次：把第" + Dec(disc) + "号盘子从" + Dec(from) +
                  "号柱移到第" + Dec(to) + "号柱" + std::string(kCrLf));
}

}  // namespace

void ListOptimalMoves(GameState& s, FormView& view, Int16 n, Int16 from, Int16 via, Int16 to) {
    if (n == 1) {
        EmitLine(s, view, 1, from, to);
        return;
    }
    ListOptimalMoves(s, view, To16(n - 1), from, to, via);
    EmitLine(s, view, n, from, to);
    ListOptimalMoves(s, view, To16(n - 1), via, from, to);
}

void decode_Click(GameState& s, FormView& view) {
    if (s.DiscCount == 0) {
        view.msgBox("请选择盘子数", "提示");
        return;
    }
    NewGame(s, view, s.DiscCount);
    s.PlanCount = 0;
    ListOptimalMoves(s, view, s.DiscCount, 1, 2, 3);
}

}  // namespace kestrom
