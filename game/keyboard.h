#pragma once
// Playing from the keyboard: one key per peg lifts that peg's top disc above it, and the
// next peg key drops it there, judged exactly as a mouse drop on that peg would be.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// A peg key (pegs 1 to 3). With no disc lifted, lifts the top disc of `peg`: the press is
// recorded as an accepted left-button press on it, and the disc hangs over its peg. With a
// disc lifted, drops it on `peg` as a release over that peg's zone does. An empty peg, or no
// disc count chosen, changes nothing.
void pegKey(GameState& s, BoardView& view, Int16 peg);

// Puts a lifted disc back on its peg, silently; nothing when no disc is lifted. Escape does
// this, and so does everything that starts a new game, presses a disc or moves one.
void putBackLiftedDisc(GameState& s, BoardView& view);

// After the board was laid out again: a lifted disc hangs over its peg at the new size, and
// its drag record names its new place on the peg.
void keepLiftedAfterLayout(GameState& s, BoardView& view);

// Shows how to play from the keyboard and every shortcut beyond the function keys F1 to F6.
void showKeyboardHelp(BoardView& view);

}  // namespace kestrom
