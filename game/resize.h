#pragma once
// Laying the board out again when the window changes size.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// Lays the board out again for the window's current size, discs where the game state has
// them. A window narrower than 6000 or lower than 5000 twips (a minimised one, say) is left
// as it is.
void layOutBoard(GameState& s, BoardView& view);

}  // namespace kestrom
