// The recursion picture's room and its call tree's size in it.

#include "call_picture_room.h"

#include <algorithm>

#include "call_picture.h"

namespace kestrom {

namespace {

double across(CallBoxSize box) {
    return box.width + kCallTreeGapAcross * box.line;
}

double down(CallBoxSize box) {
    return box.height + kCallTreeGapDown * box.line;
}

// The scale at which `drawn` pixels at scale 1, plus the fixed edge room on both sides, fill
// `room`.
double fitting(double room, double drawn) {
    return drawn > 0 ? (room - 2 * kCallTreeEdge) / drawn : 1;
}

}  // namespace

CallTreeSize callTreeSize(float width, int levels, CallBoxSize box) {
    const double boxes = std::max(1.0f, width);
    const int rows = std::max(1, levels);
    // Below the last level stands room for a folded box's "…".
    return {(boxes - 1) * across(box) + box.width + 2 * kCallTreeEdge,
            rows * down(box) + 2 * kCallTreeEdge};
}

CallBoxPlace callBoxPlace(float x, int level, CallBoxSize box) {
    return {kCallTreeEdge + (x - 0.5) * across(box), kCallTreeEdge + level * down(box)};
}

double callTreeScale(float width, int levels, CallBoxSize box, CallTreeSize view, double least) {
    // The tree's size without its edge room grows with its boxes; the edge room stays.
    const CallTreeSize drawn = callTreeSize(width, levels, box);
    const double fits = std::min(fitting(view.width, drawn.width - 2 * kCallTreeEdge),
                                 fitting(view.height, drawn.height - 2 * kCallTreeEdge));
    return std::clamp(fits, std::min(least, 1.0), 1.0);
}

double callTreeScroll(double scroll, double view, double from, double to, double keepFrom,
                      double keepTo) {
    if (to - from > view) {
        from = keepFrom;
        to = keepTo;
    }
    if (to - from > view || from < scroll) return from;
    if (to > scroll + view) return to - view;
    return scroll;
}

float wholeCallTreeWidth() {
    // A complete tree of calls: the one-disc calls at the bottom stand side by side.
    return float(1 << (kWholeTreeDiscs - 1));
}

int wholeCallTreeLevels() {
    return kWholeTreeDiscs;
}

double defaultCallPictureRoom(double clientWidth, double boardLeast, double textRoom,
                              double wholeTreeRoom, double leastRoom) {
    const double wanted = std::max(textRoom, wholeTreeRoom);
    return std::max(leastRoom, std::min(wanted, clientWidth - boardLeast));
}

}  // namespace kestrom
