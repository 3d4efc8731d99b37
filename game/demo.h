#pragma once
// The single-step demonstration: the optimal solution performed on the board, one move per
// command, with matching manual moves counting as its steps.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// Records the 2^n - 1 moves that carry n discs from `from` to `to` into demoMoves, after row
// planCount.
void planDemoMoves(GameState& s, Int16 n, Int16 from, Int16 via, Int16 to);

// Performs the demonstration's next move, starting a new demonstration from a fresh board
// when none is running.
void demonstrationStep(GameState& s, BoardView& view);

}  // namespace kestrom
