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

namespace kestrom {

// The board drawn smaller in a page too narrow for the game to lay it out at 15 twips to the CSS
// pixel (a window of 6000 twips, frame included: a client area of 387 pixels), such as a phone of
// 360 pixels held upright: each pixel then stands for more twips, so that the game lays the board
// out for a window just wide enough, and the page draws its texts smaller by as much. A page
// narrower than kNarrowestFittedClient is left to the game's own rule for a window too small.
inline constexpr int kNarrowestFittedClient = 320;
inline constexpr double kFittedClientTwips = 5800;  // with the frame, a little over 6000

// The twips a CSS pixel of the board stands for in a client area `clientWidth` pixels wide.
inline double boardTwipsPerPixel(int clientWidth) {
    constexpr double kPlain = 15;  // 96 dots to the inch
    if (clientWidth < kNarrowestFittedClient || clientWidth * kPlain >= kFittedClientTwips)
        return kPlain;
    return kFittedClientTwips / clientWidth;
}

}  // namespace kestrom
