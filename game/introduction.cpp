// The minimum-moves and introduction commands.

#include "introduction.h"

#include <stdexcept>

#include "logs.h"

namespace kestrom {

Int16 minimumMoves(Int16 n) {
    if (n < 1) throw std::invalid_argument("minimumMoves needs at least one disc");
    if (n == 1) return 1;
    const Int16 fewer = to16(n - 1);
    const Int16 doubled = to16(minimumMoves(fewer) * 2L);
    return to16(doubled + 1L);
}

const std::string& introductionText() {
    static const std::string text =
        "游戏介绍:\r\n"
        "    Kestrom是源于印度的一个古老传说益智类游戏。传说上帝创造世界的时候做了三根金刚石柱子，"
        "在第一根柱子上从下往上按从大到小的顺序摆着若干个片黄金圆盘。"
        "上帝命令婆罗门把第一个柱子上的圆盘按同样的顺序移动到第三根柱子上。"
        "并且规定移动圆盘过程中不能出现大盘压着小盘的情况，"
        "在三根柱子之间一次只能移动一个圆盘,只能取最上面的盘子，放盘子时也只能放在最上面。"
        "\r\n\r\n"
        "移动规则：\r\n"
        "    拖动要移动的盘子到目标柱即可。";
    return text;
}

void showIntroduction(BoardView& view) {
    view.showMessage(introductionText(), "介绍");
}

void showMinimumMoves(const GameState& s, BoardView& view) {
    if (s.discCount == 0) {
        view.showMessage("请选择盘子数量！", "提示");
        return;
    }
    view.showMessage("最少需要" + decimal(minimumMoves(s.discCount)) + "次移动才能完成任务！",
                     "提示");
}

}  // namespace kestrom
