#pragma once
// The recursion decomposition: the calls and moves of the recursive solution shown as an
// indented tree, one event per command, each move also performed on the board.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// The rows a call of n discs takes in the trace: its line, then for one disc its move, otherwise
// the calls of n - 1 discs around the move of disc n. Rows follow that order, so the calls and
// moves of a call are found from its own row.
inline int eventsOfCall(int n) {
    return (1 << (n + 1)) - 2;
}

// Records the events of one invocation (n, from, via, to) announced by row `parent`.
void planRecursionTrace(GameState& s, Int16 n, Int16 from, Int16 via, Int16 to, Int16 parent);

// Records the whole tree of calls and moves for the discs in play, from the top call
// tolvar(n,1,2,3) down, with nothing shown yet.
void planDecomposition(GameState& s);

// Shows row k of the trace in the strategy log and, for a move, performs it.
void showTraceEvent(GameState& s, BoardView& view, Int16 k);

// Shows the next event, starting a new decomposition from a fresh board when none runs.
void decompositionStep(GameState& s, BoardView& view);

// Whether a decomposition has shown its last event and the game is still as that event left it:
// every move of the decomposition made and none by hand since, nothing taken back, no new game.
// Its finished tree stays in the recursion picture until then.
bool decompositionEnded(const GameState& s);

}  // namespace kestrom
