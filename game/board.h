#pragma once
// The board at start-up and at the start of every game.

#include <span>

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// Turns the design-time window into the full board: three pegs with captions, ten hidden
// disc labels, the ten entries of the disc-count menu, both logs with their headers. Runs
// once, before the window is first shown.
void buildBoard(GameState& s, BoardView& view);

// Puts n discs back on peg 1, resets both logs and the counter, ends any demonstration, and
// forgets the steps made so far: none of them can be taken back any more.
// Does not store n into discCount.
void newGame(GameState& s, BoardView& view, Int16 n);

// Moves the discs of the game just begun to `pegOfDisc` (the peg of each disc in play, smallest
// first), each peg holding its discs largest first.
void setPosition(GameState& s, BoardView& view, std::span<const Int16> pegOfDisc);

// A disc-count menu entry: a new game with `index` discs (1 to 10).
void chooseDiscCount(GameState& s, BoardView& view, Int16 index);

// Restarts with the disc count already chosen (an empty board when none is).
void startAgain(GameState& s, BoardView& view);

}  // namespace kestrom
