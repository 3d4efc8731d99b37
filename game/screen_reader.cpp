// Accessible names and descriptions of the peg bars, the discs and the text boxes.

#include "screen_reader.h"

#include "logs.h"

namespace kestrom {

void nameBoard(BoardView& view) {
    for (int p = 1; p <= 3; ++p) view.setAccessibleName(Control::PegBar, p, decimal(p) + "号柱");
    view.setAccessibleName(Control::MoveLogBox, 0, "单步演示或手工操作过程");
    view.setAccessibleName(Control::StrategyBox, 0, "最优策略");
}

void nameDisc(BoardView& view, Int16 label, Int16 discNumber) {
    view.setAccessibleName(Control::Disc, label, decimal(discNumber) + "号盘子");
}

void describeDisc(const GameState& s, BoardView& view, Int16 label) {
    std::string where;
    if (s.liftedLabel == label)
        where = "已拿起";
    else if (s.discPeg[label] > 0)
        where = "在" + decimal(s.discPeg[label]) + "号柱第" + decimal(s.discLevel[label]) + "层";
    view.setAccessibleDescription(Control::Disc, label, where);
}

}  // namespace kestrom
