#pragma once
// Moving one disc: deciding whether a dropped disc may go where it was dropped, and carrying
// out a move on the board, in the state, in the move log and in the counter.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// The only way a disc changes peg. `label` must be the top disc of `fromPeg` and the move
// must respect the size rule; callers check that. Congratulates when all discs are on peg 3.
void applyMove(GameState& s, BoardView& view, Int16 label, Int16 fromPeg, Int16 toPeg);

// Carries out a move that checkMove has accepted, as the running single-step demonstration's
// next move when one runs, and remembers it as a step that can be taken back.
void makeMove(GameState& s, BoardView& view, Int16 label, Int16 fromPeg, Int16 toPeg);

// Shows the move count in the move counter, and tells it to a screen reader as the counter's
// description: nothing before the first move of a game.
void showMoveCount(const GameState& s, BoardView& view);

// Judges a dropped disc: back to its place silently on its own peg; refused with a warning
// onto a narrower disc, against a running single-step demonstration's next move, or during a
// recursion decomposition; otherwise performed.
void checkMove(GameState& s, BoardView& view, Int16 label, Int16 fromPeg, Int16 toPeg);

}  // namespace kestrom
