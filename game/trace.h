#pragma once
// The recursion decomposition: the calls and moves of the recursive solution shown as an
// indented tree, one event per command, each move also performed on the board.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// Records the events of one invocation (n, from, via, to) announced by row `parent`.
void planRecursionTrace(GameState& s, Int16 n, Int16 from, Int16 via, Int16 to, Int16 parent);

// Shows row k of the trace in the strategy log and, for a move, performs it.
void showTraceEvent(GameState& s, BoardView& view, Int16 k);

// Shows the next event, starting a new decomposition from a fresh board when none runs.
void decompositionStep(GameState& s, BoardView& view);

}  // namespace kestrom
