// The minimum-moves and introduction commands.

#include "introduction.h"

#include <stdexcept>

namespace kestrom {

Int16 minimumMoves(Int16 n) {
    if (n < 1) throw std::invalid_argument("minimumMoves needs at least one disc");
    if (n == 1) return 1;
    const Int16 fewer = to16(n - 1);
    const Int16 doubled = to16(minimumMoves(fewer) * 2L);
    return to16(doubled + 1L);
}

void showIntroduction(BoardView& view) {
    view.showMessage(view.words().introduction, view.words().introductionTitle);
}

void showMinimumMoves(const GameState& s, BoardView& view) {
    if (s.discCount == 0) {
        view.showMessage(view.words().chooseDiscCountForMinimum, view.words().noteTitle);
        return;
    }
    view.showMessage(view.words().fewestMoves(minimumMoves(s.discCount)), view.words().noteTitle);
}

}  // namespace kestrom
