// Checking a dropped disc against the rules and the running demonstration, and carrying out a
// move.

#include "moves.h"

#include "dragging.h"
#include "geometry.h"
#include "keyboard.h"
#include "logs.h"
#include "screen_reader.h"

namespace kestrom {

namespace {

void putBack(const GameState& s, BoardView& view, Int16 label) {
    view.setLeft(Control::Disc, label, s.dragStartLeft);
    view.setTop(Control::Disc, label, s.dragStartTop);
}

void refuse(const GameState& s, BoardView& view, Int16 label, const char* body, const char* title) {
    putBack(s, view, label);  // the disc is back on its peg while the warning is up
    view.showMessage(body, title);
}

}  // namespace

void applyMove(GameState& s, BoardView& view, Int16 label, Int16 fromPeg, Int16 toPeg) {
    putBackLiftedDisc(s, view);  // a demonstration's move may take or cover the lifted disc
    endDrag(s, view);            // and the one being dragged with the mouse
    const int below = s.pegStack[toPeg][0];
    placeDisc(s, view, label, toPeg, below + 1);

    s.discPeg[label] = toPeg;
    s.pegStack[fromPeg][0] = to16(s.pegStack[fromPeg][0] - 1);
    s.pegStack[toPeg][0] = to16(s.pegStack[toPeg][0] + 1);
    s.pegStack[toPeg][s.pegStack[toPeg][0]] = label;
    s.discLevel[label] = s.pegStack[toPeg][0];
    s.moveCount += 1;
    describeDisc(s, view, label);

    appendLog(s.moveLog, view, Control::MoveLogBox,
              "第" + decimal(s.moveCount) + "次：把第" + decimal(s.discCount + 1 - label) +
                  "号盘子从" + decimal(fromPeg) + "号柱移到" + decimal(toPeg) + "号柱" +
                  std::string(kCrLf));
    view.setCaption(Control::MoveCounter, 0, decimal(s.moveCount));

    if (s.pegStack[3][0] == s.discCount) {
        s.demoIdle = true;
        s.traceActive = false;
        view.showMessage("恭喜您在" + decimal(s.moveCount) + "次移动后完成任务！！", "恭喜");
    }
}

void checkMove(GameState& s, BoardView& view, Int16 label, Int16 fromPeg, Int16 toPeg) {
    if (toPeg == fromPeg) {
        putBack(s, view, label);
        return;
    }
    const int onTarget = s.pegStack[toPeg][0];
    if (onTarget > 0 && label < s.pegStack[toPeg][onTarget]) {
        refuse(s, view, label, "非法移动！", "警告！");
        return;
    }
    if (s.demoStep > 0) {
        // Only the current plan's rows count: once it is used up, no move matches until a
        // new game, whatever an earlier, longer plan left further down the table.
        const int next = s.demoStep + 1;
        if (next > s.planCount || s.demoMoves[next][1] != fromPeg ||
            s.demoMoves[next][2] != toPeg) {
            refuse(s, view, label, "您的移动与单步演示操作不符！", "警告");
            return;
        }
        s.demoStep = to16(next);
        applyMove(s, view, label, fromPeg, toPeg);
        return;
    }
    if (s.traceActive) {
        refuse(s, view, label, "当前正在进行递归执行过程分解演示，不得手动移动盘子！", "警告");
        return;
    }
    applyMove(s, view, label, fromPeg, toPeg);
}

}  // namespace kestrom
