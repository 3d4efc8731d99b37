#pragma once
// The frame the game takes the page's board to have around it. The page's board stands for the
// client area of the desktop window, and the game reads the window's outer size, frame and menu
// bar included. This is the frame for which the layout puts the strategy box's right edge 400
// twips inside the window's right edge, and the move log's bottom edge 1100 twips above its
// bottom edge, where the window's design has them: 205 twips across and 1040 down, the borders,
// title bar and menu bar of a desktop window.

#include "window_design.h"

namespace kestrom {

inline constexpr int kPageFrameWidth =
    kStrategyBoxPlace.left + kStrategyBoxPlace.width + 400 - kDesignedClientWidth;
inline constexpr int kPageFrameHeight =
    kMoveLogBoxPlace.top + kMoveLogBoxPlace.height + 1100 - kDesignedClientHeight;

}  // namespace kestrom
