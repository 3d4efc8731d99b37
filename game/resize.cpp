// Laying the board out again after the window changes size.

#include "resize.h"

#include "geometry.h"
#include "keyboard.h"

namespace kestrom {

void layOutBoard(GameState& s, BoardView& view) {
    if (!(view.windowWidth() >= 6000 && view.windowHeight() >= 5000)) return;

    for (int p = 1; p <= 3; ++p) layOutPeg(view, p);
    for (int p = 1; p <= 3; ++p) layOutCaption(view, p);
    layOutLogBoxes(view);
    layOutCounter(view);
    s.discWidthStep = widthStep(view.windowWidth());

    const int n = s.discCount;
    for (int i = 1; i <= n; ++i) {
        if (s.discPeg[i] <= 0) continue;
        sizeDisc(view, i, s.discWidthStep);
        placeDisc(view, i, s.discPeg[i], s.discLevel[i]);
    }
    keepLiftedAfterLayout(s, view);
}

}  // namespace kestrom
