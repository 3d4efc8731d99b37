#pragma once
// Demonstrations that run by themselves: the single-step demonstration or the recursion
// decomposition, one command per step, until it ends. The window decides when each step
// comes; this decides what a step does and when the run is over.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

enum class AutoRun { Demonstration, Decomposition };

// Gives the run's command once, exactly as its key does (the reminder included when no disc
// count is chosen). Returns whether the run goes on: false once the demonstration or the
// decomposition has ended, its last move having completed the puzzle, or when it could not
// start.
bool stepAutoRun(GameState& s, BoardView& view, AutoRun run);

}  // namespace kestrom
