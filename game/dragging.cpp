#include "dragging.h"

#include "geometry.h"
#include "moves.h"

namespace kestrom {

namespace {

bool InPlay(Int16 index) {
    return index >= 1 && index <= kMaxDiscs;
}

bool IsTopDisc(const GameState& s, Int16 index) {
    const int peg = s.DiscPeg[index];
    return s.PegStack[peg][s.PegStack[peg][0]] == index;
}

// True while the drag record belongs to this label and its disc still stands where it was
// picked up. A press the handlers ignored (another button held too) or a new game started
// from the keyboard mid-drag leaves a record that must not move anything.
bool DragIsCurrent(const GameState& s, Int16 index) {
    return s.DragDisc == index && s.DiscPeg[index] == s.DragFromPeg;
}

}  // namespace

void platelbl_MouseDown(GameState& s, FormView& view, Int16 index, Int16 button, Int16, float X,
                        float Y) {
    if (!InPlay(index) || !IsTopDisc(s, index)) return;
    if (button != kLeftButton) {
        // Another button pressed during a drag of this disc ends the drag: the disc goes
        // back to its place and the rest of the gesture moves nothing.
        if (DragIsCurrent(s, index)) {
            PlaceDisc(view, index, s.DiscPeg[index], s.DiscLevel[index]);
            s.DragDisc = 0;
        }
        return;
    }
    s.DragDisc = index;
    s.DragFromPeg = s.DiscPeg[index];
    s.GrabX = X;
    s.GrabY = Y;
    s.DragStartLeft = view.left(Ctl::platelbl, index);
    s.DragStartTop = view.top(Ctl::platelbl, index);
}

void platelbl_MouseMove(GameState& s, FormView& view, Int16 index, Int16 button, Int16, float X,
                        float Y) {
    if (button != kLeftButton || !InPlay(index) || !IsTopDisc(s, index)) return;
    if (!DragIsCurrent(s, index)) return;
    view.setLeft(Ctl::platelbl, index, view.left(Ctl::platelbl, index) + X - s.GrabX);
    view.setTop(Ctl::platelbl, index, view.top(Ctl::platelbl, index) + Y - s.GrabY);
}

void platelbl_MouseUp(GameState& s, FormView& view, Int16 index, Int16 button, Int16, float X,
                      float Y) {
    if (button != kLeftButton || !InPlay(index) || !IsTopDisc(s, index)) return;
    if (!DragIsCurrent(s, index)) {
        PlaceDisc(view, index, s.DiscPeg[index], s.DiscLevel[index]);
        return;
    }
    const float dropX = view.left(Ctl::platelbl, index) + X;
    const float dropY = view.top(Ctl::platelbl, index) + Y;
    s.DropPeg = s.DragFromPeg;
    if (const Int16 peg = DropZone(view, dropX, dropY)) s.DropPeg = peg;
    CheckMove(s, view, s.DragDisc, s.DragFromPeg, s.DropPeg);
}

Int16 DropZone(const FormView& view, float x, float y) {
    const float captionsBottom = view.top(Ctl::Label1, 1) + view.height(Ctl::Label1, 1);
    if (y < 0 || y > captionsBottom) return 0;
    const double W = view.formWidth();
    for (Int16 peg = 1; peg <= 3; ++peg) {
        const float from = float(W / 3 * (peg - 1) + 100);
        const float to = float(W / 3 * peg - 100);
        if (x >= from && x <= to) return peg;
    }
    return 0;
}

}  // namespace kestrom
