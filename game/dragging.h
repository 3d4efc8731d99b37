#pragma once
// Dragging discs with the mouse. Only the top disc of a peg can be picked up, and only with
// the left button alone; the grab point stays under the pointer; on release the peg under
// the pointer is the destination and the move goes to checkMove.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// Mouse button states as the handlers receive them: for a press or a release, the button
// that changed together with any still held; for a move, the buttons held.
inline constexpr Int16 kLeftButton = 1;
inline constexpr Int16 kRightButton = 2;
inline constexpr Int16 kMiddleButton = 4;

// x and y are the pointer's position inside the label, in twips. A press first puts a disc
// lifted from the keyboard back; moves and releases do nothing while one is lifted.
void pressDisc(GameState& s, BoardView& view, Int16 index, Int16 button, Int16 shift, float x,
               float y);
void dragDisc(GameState& s, BoardView& view, Int16 index, Int16 button, Int16 shift, float x,
              float y);
void releaseDisc(GameState& s, BoardView& view, Int16 index, Int16 button, Int16 shift, float x,
                 float y);

// The label a mouse drag is carrying, or 0 for none: the drag record names it and its disc still
// stands on the peg it was picked up from.
Int16 discHeldByMouse(const GameState& s);

// Ends the drag under way, if any: its disc goes back to its place on its peg and the rest of
// the gesture moves nothing. A move or a new game made from the keyboard in mid-drag ends it
// first, so the drag never outlives the board it began on.
void endDrag(GameState& s, BoardView& view);

// The peg whose drop zone holds the point (x, y) of the client area, or 0 for none: the
// thirds of the window's width narrowed by 100 twips at each side, from the top of the
// client area down to the bottom edge of the peg captions.
Int16 dropZone(const BoardView& view, float x, float y);

}  // namespace kestrom
