#pragma once
// What a screen reader says of the board: the peg bars, the two text boxes and the move counter
// by name, each disc by its number and where it stands.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// Names the peg bars after their captions, the text boxes after their headers' words, and the
// move counter.
void nameBoard(BoardView& view);

// Names disc label `label` after the number it shows: "3号盘子" ("Disc 3").
void nameDisc(BoardView& view, Int16 label, Int16 discNumber);

// Says where disc label `label` stands ("在2号柱第1层", "On peg 2, level 1"), or that it is lifted
// from the keyboard, and of a disc of the decomposition's call at work that it belongs to that
// call; says nothing of a disc out of play.
void describeDisc(const GameState& s, BoardView& view, Int16 label);

}  // namespace kestrom
