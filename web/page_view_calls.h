#pragma once
// What the View menu asks of the page script beyond the board's controls: the divider between the
// board and the recursion picture, and the peg names that the page's texts keep on one line.

#include <string>

namespace kestrom::page {

// The divider a user drags (or moves by keyboard) to share the room between the board and the
// recursion picture: what a screen reader calls it, and the least and most share, in percent,
// it gives the picture. A drag or a key of the divider calls the game back with the share chosen.
void setCallPictureDivider(const std::string& name, int leastShare, int mostShare);
// The picture's room: with the divider while it shows, at `share` percent of the window across
// the divider (its width beside the board, its height below it), 0 for its default room. The
// board's room is measured again at once, for the layout that follows.
void placeCallPicture(bool shown, int share);

// The board's texts drawn at `scale` of their size (1, or less where the page is too narrow for
// the board's layout and draws the board smaller).
void setBoardScale(double scale);

// The names of the three pegs, as the catalogue gives them: in every text the page sets outside the
// two boxes, each stays whole on one line.
void setPegNames(const std::string& first, const std::string& second, const std::string& third);

}  // namespace kestrom::page
