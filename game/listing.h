#pragma once
// The optimal solution written out as a numbered listing in the strategy log.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// Appends the 2^n - 1 moves that carry n discs from `from` to `to` over `via`, one line each.
void listOptimalMoves(GameState& s, BoardView& view, Int16 n, Int16 from, Int16 via, Int16 to);

// Resets the board and lists the whole solution for the chosen disc count.
void listSolution(GameState& s, BoardView& view);

}  // namespace kestrom
