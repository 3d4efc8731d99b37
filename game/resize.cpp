#include "resize.h"

#include "geometry.h"

namespace kestrom {

void Form_Resize(GameState& s, FormView& view) {
    if (!(view.formWidth() >= 6000 && view.formHeight() >= 5000)) return;

    for (int p = 1; p <= 3; ++p) LayoutPeg(view, p);
    for (int p = 1; p <= 3; ++p) LayoutCaption(view, p);
    LayoutLogBoxes(view);
    LayoutCounter(view);
    s.DiscWidthStep = WidthStep(view.formWidth());

    const int n = s.DiscCount;
    for (int i = 1; i <= n; ++i) {
        if (s.DiscPeg[i] <= 0) continue;
        SizeDisc(view, i, s.DiscWidthStep);
        PlaceDisc(view, i, s.DiscPeg[i], s.DiscLevel[i]);
    }
}

}  // namespace kestrom
