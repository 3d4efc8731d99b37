#pragma once
// The room of the recursion picture and the size of its call tree in that room: how wide the
// panel beside the board is by default, where each box of the tree stands, and how large the
// boxes are drawn so that a class sees the tree whole. The window and the page measure their
// boxes' text in their own fonts and hand the sizes here, so both lay the tree out alike.
//
// A teacher draws the whole four-disc tree, fifteen calls, and points at it: the boxes are drawn
// at the text size chosen where the tree fits, smaller where it does not, but never smaller than
// the boxes' text at 100%, which stays readable from the back of a classroom. Beyond that the tree
// scrolls, keeping the path from the top call to the call at work in view.

namespace kestrom {

// One box of the call tree as a home measures it for its font: its width and height, and the
// height of one line of its text, which the gaps between the boxes are measured in; in pixels.
struct CallBoxSize {
    double width = 0;
    double height = 0;
    double line = 0;
};

// A size in pixels.
struct CallTreeSize {
    double width = 0;
    double height = 0;
};

// The room kept round the tree, in pixels: the keyboard's ring round a box at the tree's edge
// (3 pixels out from the box, 3 wide) is drawn whole inside it.
inline constexpr double kCallTreeEdge = 8;
// How far out from its box the keyboard's ring is drawn, and how wide, in pixels.
inline constexpr double kCallTreeRingOffset = 3;
inline constexpr double kCallTreeRingWidth = 3;

// The gaps between boxes, in lines of the boxes' text: across, between two boxes side by side,
// and down, between a box and the calls it makes (a folded box's "…" stands in it).
inline constexpr double kCallTreeGapAcross = 0.4;
inline constexpr double kCallTreeGapDown = 0.5;

// The tree's size at `box`: `width` box widths across and `levels` levels down (as the game gives
// them, see CallPicture), with its edge room on every side.
CallTreeSize callTreeSize(float width, int levels, CallBoxSize box);

// The left top corner of the box whose centre is `x` box widths from the tree's left edge, at
// `level`, in a tree drawn with boxes of `box`; the tree itself starts at 0, 0.
struct CallBoxPlace {
    double left = 0;
    double top = 0;
};
CallBoxPlace callBoxPlace(float x, int level, CallBoxSize box);

// The scale at which the tree draws its boxes, against `box`, its boxes at the text size chosen:
// 1 where the tree (`width` box widths by `levels`) fits `view`, smaller to make it fit, but never
// below `least`, the scale of the boxes' text at 100% (100 / the text size in percent).
double callTreeScale(float width, int levels, CallBoxSize box, CallTreeSize view, double least);

// The scroll position along one direction, from `scroll`, that brings the stretch from `from` to
// `to` into a view `view` long, moving as little as it can; where the stretch is longer than the
// view, the part of it from `keepFrom` to `keepTo` (the call at work's box, at the end of the path
// from the top call) is brought into view instead, with as much of the rest as fits.
double callTreeScroll(double scroll, double view, double from, double to, double keepFrom,
                      double keepTo);

// The tree of the most discs that shows every call (kWholeTreeDiscs), in box widths and levels:
// the size of the tree the panel makes room for by default.
float wholeCallTreeWidth();
int wholeCallTreeLevels();

// The panel's default room across, in pixels: the room its text asks for at the text size chosen
// (`textRoom`), or more, as much as the whole tree of kWholeTreeDiscs discs takes with its boxes'
// text at 100% (`wholeTreeRoom`, the panel's own margins included), in a client `clientWidth`
// wide that leaves the board at least `boardLeast`; never less than `leastRoom`.
double defaultCallPictureRoom(double clientWidth, double boardLeast, double textRoom,
                              double wholeTreeRoom, double leastRoom);

}  // namespace kestrom
