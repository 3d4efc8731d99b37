// Lifting and dropping discs with the peg keys, putting a lifted disc back, and the help text.

#include "keyboard.h"

#include "dragging.h"
#include "geometry.h"
#include "moves.h"
#include "screen_reader.h"

namespace kestrom {

namespace {

bool inPlay(const GameState& s, Int16 label) {
    return label >= 1 && label <= s.discCount && s.discPeg[label] > 0;
}

void lift(GameState& s, BoardView& view, Int16 peg) {
    const int count = s.pegStack[peg][0];
    if (s.discCount == 0 || count == 0) return;
    const Int16 label = s.pegStack[peg][count];
    // A mouse drag under way ends here: its disc goes back to its place, and the press below
    // takes over the drag record, so the rest of that gesture moves nothing.
    endDrag(s, view);
    pressDisc(s, view, label, kLeftButton, 0, view.width(Control::Disc, label) / 2,
              view.height(Control::Disc, label) / 2);
    s.liftedLabel = label;
    placeLifted(s, view, label, peg);
    describeDisc(s, view, label);
}

void drop(GameState& s, BoardView& view, Int16 peg) {
    const Int16 label = s.liftedLabel;
    if (s.draggedLabel != label || s.discPeg[label] != s.dragFromPeg) {
        putBackLiftedDisc(s, view);  // the record no longer belongs to this disc
        return;
    }
    s.liftedLabel = 0;
    describeDisc(s, view, label);
    s.dropPeg = peg;
    s.draggedLabel = 0;  // the drop ends the drag, as a release does
    checkMove(s, view, label, s.dragFromPeg, s.dropPeg);
}

}  // namespace

void pegKey(GameState& s, BoardView& view, Int16 peg) {
    if (peg < 1 || peg > 3) return;
    if (s.liftedLabel != 0)
        drop(s, view, peg);
    else
        lift(s, view, peg);
}

void putBackLiftedDisc(GameState& s, BoardView& view) {
    const Int16 label = s.liftedLabel;
    if (label == 0) return;
    s.liftedLabel = 0;
    if (inPlay(s, label)) placeDisc(s, view, label, s.discPeg[label], s.discLevel[label]);
    describeDisc(s, view, label);
}

void keepLiftedAfterLayout(GameState& s, BoardView& view) {
    const Int16 label = s.liftedLabel;
    if (!inPlay(s, label)) return;
    // The layout has just put the disc on its peg: that is where a drop on its own peg, or a
    // refused one, returns it.
    s.dragStartLeft = view.left(Control::Disc, label);
    s.dragStartTop = view.top(Control::Disc, label);
    placeLifted(s, view, label, s.discPeg[label]);
}

const std::string& keyboardHelpText() {
    static const std::string text =
        "用键盘移动盘子：\r\n"
        "    F7、F8、F9分别代表1号柱、2号柱、3号柱。"
        "先按一根柱子的键，拿起这根柱子最上面的盘子，盘子升到柱子上方；"
        "再按目标柱子的键，把盘子放到那根柱子上，规则与用鼠标拖动盘子相同。"
        "按盘子原来那根柱子的键或Esc键，把盘子放回原处。\r\n"
        "\r\n"
        "其他快捷键：\r\n"
        "    Shift+F1  键盘操作：显示本说明。\r\n"
        "    Shift+F5  自动演示：按所选速度连续执行单步演示，直到演示结束；再按一次停止。\r\n"
        "    Shift+F6  自动分解：按所选速度连续执行单步分解，直到分解结束；再按一次停止。\r\n"
        "    F12  下一步提示：从当前局面把所有盘子移到3号柱，最少步数中的下一步。\r\n"
        "\r\n"
        "自动演示和自动分解的速度在“游戏解密”菜单的“演示速度”中选择，运行中也可以改变。"
        "其他任何菜单命令或快捷键，以及用鼠标按下盘子，都会停止自动演示和自动分解。";
    return text;
}

void showKeyboardHelp(BoardView& view) {
    view.showMessage(keyboardHelpText(), "键盘操作");
}

}  // namespace kestrom
