// Laying the board out again after the window changes size.

#include "resize.h"

#include "dragging.h"
#include "geometry.h"
#include "keyboard.h"

namespace kestrom {

void layOutBoard(GameState& s, BoardView& view) {
    if (!canLayOut(view)) return;
    s.layoutWidth = view.windowWidth();

    for (int p = 1; p <= 3; ++p) layOutPeg(view, p);
    for (int p = 1; p <= 3; ++p) layOutCaption(view, p);
    for (int p = 1; p <= 3; ++p) layOutPegRole(view, p);
    layOutLogBoxes(view);
    layOutCounter(view);
    s.discWidthStep = widthStep(view.windowWidth());

    const int n = s.discCount;
    for (int i = 1; i <= n; ++i) {
        if (s.discPeg[i] <= 0) continue;
        sizeDisc(s, view, i);
        placeDisc(s, view, i, s.discPeg[i], s.discLevel[i]);
    }
    // A disc in mid-drag goes back, if its move is refused, to its place on the board as it is
    // now, not to where it stood before the window changed size.
    if (const Int16 held = discHeldByMouse(s)) {
        s.dragStartLeft = view.left(Control::Disc, held);
        s.dragStartTop = view.top(Control::Disc, held);
    }
    keepLiftedAfterLayout(s, view);
}

}  // namespace kestrom
