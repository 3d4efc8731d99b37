#pragma once
// Where everything on the board goes, in proportion to the window's outer size. Start-up,
// new games, moves and resizes all place pegs and discs through these helpers, so a disc
// stands in the same place whichever of them put it there.
//
// W and H are read from the window afresh for each formula; results are computed in floating
// point and handed to the controls as single-precision twips.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// Whether the window is large enough to lay the board out in: at least 6000 x 5000 twips. A
// smaller one (a minimised window, say) keeps the board as it was last laid out.
bool canLayOut(const BoardView& view);

// The outer width the discs are drawn for: the window's, or while the window is too small to
// lay the board out in, the width the board was last laid out for, so that discs placed then
// still stand on the pegs as they are drawn.
float boardWidth(const GameState& s, const BoardView& view);

// Width difference between neighbouring disc labels: label 1 is 2W/9 wide, label 10 is 500.
float widthStep(float windowWidth);

// Sets the height and then the width of disc label i, from peg 1's height and the step.
void sizeDisc(const GameState& s, BoardView& view, int label);

// Sets the left and then the top of disc label i so that it stands centred on `peg` at
// `level`, using the label's current (read-back) width and height.
void placeDisc(const GameState& s, BoardView& view, int label, int peg, int level);

// Sets the left and then the top of disc label i so that it hangs centred over `peg`, its
// bottom edge just above the top end of the peg bar: a disc lifted from the keyboard.
void placeLifted(const GameState& s, BoardView& view, int label, int peg);

// The top of disc label i hanging just above the top end of peg p, as a lifted disc hangs.
float liftedTop(const BoardView& view, int label, int peg);

// Peg p centred on the middle of the p-th third of the window, from H/15 down to 8H/15.
void layOutPeg(BoardView& view, int peg);

// The caption of peg p, centred under it, 200 twips below its foot.
void layOutCaption(BoardView& view, int peg);

// The part peg p plays in a decomposition's call at work, beside the peg's caption on its right,
// or, once larger text leaves no room there, under it; the log boxes stand under both, a gap
// (pegRoleGap) below the role.
void layOutPegRole(BoardView& view, int peg);

// Whether the peg roles stand under the captions in a window `windowWidth` twips wide: only once
// larger text has made a caption and its role too wide for half the peg's third together.
bool rolesUnderCaptions(const BoardView& view, double windowWidth);

// The gap, in twips, between a peg's role and what is below it (the boxes), at any text size: a
// share of the caption's height, so it grows with the text.
double pegRoleGap(const BoardView& view);

// The height the peg roles take under the captions, their gap below them included, in a window
// `windowWidth` twips wide; 0 while they stand beside the captions.
double pegRolesRoom(const BoardView& view, double windowWidth);

// The move log on the left half and the strategy log on the right, under the captions.
void layOutLogBoxes(BoardView& view);

// Sizes the peg captions, the peg roles and the move counter for their text at `textSize` percent
// of its designed size, so that no caption is cut off; lay the board out again afterwards.
void sizeTextControls(BoardView& view, int textSize);

// The move counter at the top right.
void layOutCounter(BoardView& view);

}  // namespace kestrom
