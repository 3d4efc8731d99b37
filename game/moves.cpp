#include "moves.h"

#include "geometry.h"
#include "logs.h"

namespace kestrom {

namespace {

void PutBack(const GameState& s, FormView& view, Int16 label) {
    view.setLeft(Ctl::platelbl, label, s.DragStartLeft);
    view.setTop(Ctl::platelbl, label, s.DragStartTop);
}

void Refuse(const GameState& s, FormView& view, Int16 label, const char* body, const char* title) {
    PutBack(s, view, label);  // the disc is back on its peg while the warning is up
    view.msgBox(body, title);
}

}  // namespace

void ApplyMove(GameState& s, FormView& view, Int16 label, Int16 fromPeg, Int16 toPeg) {
    const int below = s.PegStack[toPeg][0];
    PlaceDisc(view, label, toPeg, below + 1);

    s.DiscPeg[label] = toPeg;
    s.PegStack[fromPeg][0] = To16(s.PegStack[fromPeg][0] - 1);
    s.PegStack[toPeg][0] = To16(s.PegStack[toPeg][0] + 1);
    s.PegStack[toPeg][s.PegStack[toPeg][0]] = label;
    s.DiscLevel[label] = s.PegStack[toPeg][0];
    s.MoveCount += 1;

    AppendLog(s.MoveLog, view, Ctl::Text1,
              "第" + Dec(s.MoveCount) + "次：把第" + Dec(s.DiscCount + 1 - label) + "号盘子从" +
                  Dec(fromPeg) + "号柱移到" + Dec(toPeg) + "号柱" + std::string(kCrLf));
    view.setCaption(Ctl::Label2, 0, Dec(s.MoveCount));

    if (s.PegStack[3][0] == s.DiscCount) {
        s.DemoIdle = true;
        s.TraceActive = false;
        view.msgBox("恭喜您在" + Dec(s.MoveCount) + "次移动后完成任务！！", "恭喜");
    }
}

void CheckMove(GameState& s, FormView& view, Int16 label, Int16 fromPeg, Int16 toPeg) {
    if (toPeg == fromPeg) {
        PutBack(s, view, label);
        return;
    }
    const int onTarget = s.PegStack[toPeg][0];
    if (onTarget > 0 && label < s.PegStack[toPeg][onTarget]) {
        Refuse(s, view, label, "非法移动！", "警告！");
        return;
    }
    if (s.DemoStep > 0) {
        // Only the current plan's rows count: once it is used up, no move matches until a
        // new game, whatever an earlier, longer plan left further down the table.
        const int next = s.DemoStep + 1;
        if (next > s.PlanCount || s.DemoMoves[next][1] != fromPeg ||
            s.DemoMoves[next][2] != toPeg) {
            Refuse(s, view, label, "您的移动与单步演示操作不符！", "警告");
            return;
        }
        s.DemoStep = To16(next);
        ApplyMove(s, view, label, fromPeg, toPeg);
        return;
    }
    if (s.TraceActive) {
        Refuse(s, view, label, "当前正在进行递归执行过程分解演示，不得手动移动盘子！", "警告");
        return;
    }
    ApplyMove(s, view, label, fromPeg, toPeg);
}

}  // namespace kestrom
