#pragma once
// The board's texts at the size the user chose, for a class reading them from the back of the
// room: the two log boxes, the peg captions, the disc numbers, the move counter and the game's
// message boxes grow with it; the menus keep the desktop's own size. At 100% every font is the
// one the window was designed with.

#include <QFont>
#include <QSize>

#include "qt_board_view.h"

namespace kestrom {

// The designed sizes, in points.
inline constexpr int kLogBoxPoints = 12;
inline constexpr int kCaptionPoints = 12;  // the peg captions and the disc numbers
inline constexpr int kCounterPoints = 15;

// `points` at `percent` of its size.
qreal scaledPoints(qreal points, int percent);

// Gives the boxes, captions, discs and the counter their fonts at `percent`; the counter's
// number stands at the right of its label once it is larger than designed.
void setBoardFonts(const Controls& controls, int percent);

// The font of the game's message boxes at `percent`: the desktop's own at 100%.
QFont messageFont(int percent);

// The smallest outer size of the window, in twips, at which the texts at `percent` stay clear
// of the board and of each other: the counter's four-digit count beside peg 3 and the discs on
// top of it, the captions side by side, and two lines showing in each box. Call it once
// the captions and the counter are sized for `percent` (see sizeTextControls). At 100% the
// window keeps the board's own smallest size.
QSizeF smallestWindowForText(const QtBoardView& view, const Controls& controls, int percent);

}  // namespace kestrom
