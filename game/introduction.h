#pragma once
// The two informational commands: the minimum number of moves and the introduction.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// 2^n - 1, by the recursion the puzzle teaches, in checked 16-bit arithmetic. n >= 1.
Int16 minimumMoves(Int16 n);

void showIntroduction(BoardView& view);
void showMinimumMoves(const GameState& s, BoardView& view);

}  // namespace kestrom
