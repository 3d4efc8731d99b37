// Press, drag and release of a disc label, and the drop zones of the three pegs.

#include "dragging.h"

#include "geometry.h"
#include "keyboard.h"
#include "moves.h"

namespace kestrom {

namespace {

bool inPlay(Int16 index) {
    return index >= 1 && index <= kMaxDiscs;
}

bool isTopDisc(const GameState& s, Int16 index) {
    const int peg = s.discPeg[index];
    return s.pegStack[peg][s.pegStack[peg][0]] == index;
}

// True while the drag record belongs to this label and its disc still stands where it was
// picked up. A press the handlers ignored (another button held too) or a new game started
// from the keyboard mid-drag leaves a record that must not move anything.
bool dragIsCurrent(const GameState& s, Int16 index) {
    return index != 0 && discHeldByMouse(s) == index;
}

}  // namespace

void pressDisc(GameState& s, BoardView& view, Int16 index, Int16 button, Int16, float x, float y) {
    putBackLiftedDisc(s, view);
    if (!inPlay(index) || !isTopDisc(s, index)) return;
    if (button != kLeftButton) {
        // Another button pressed during a drag of this disc ends the drag: the disc goes
        // back to its place and the rest of the gesture moves nothing.
        if (dragIsCurrent(s, index)) endDrag(s, view);
        return;
    }
    s.draggedLabel = index;
    s.dragFromPeg = s.discPeg[index];
    s.grabX = x;
    s.grabY = y;
    s.dragStartLeft = view.left(Control::Disc, index);
    s.dragStartTop = view.top(Control::Disc, index);
}

void dragDisc(GameState& s, BoardView& view, Int16 index, Int16 button, Int16, float x, float y) {
    if (s.liftedLabel != 0) return;  // the keyboard holds a disc: no mouse gesture goes on
    if (button != kLeftButton || !inPlay(index) || !isTopDisc(s, index)) return;
    if (!dragIsCurrent(s, index)) return;
    view.setLeft(Control::Disc, index, view.left(Control::Disc, index) + x - s.grabX);
    view.setTop(Control::Disc, index, view.top(Control::Disc, index) + y - s.grabY);
}

void releaseDisc(GameState& s, BoardView& view, Int16 index, Int16 button, Int16, float x,
                 float y) {
    if (s.liftedLabel != 0) return;
    if (button != kLeftButton || !inPlay(index) || !isTopDisc(s, index)) return;
    if (!dragIsCurrent(s, index)) {
        placeDisc(s, view, index, s.discPeg[index], s.discLevel[index]);
        return;
    }
    const float dropX = view.left(Control::Disc, index) + x;
    const float dropY = view.top(Control::Disc, index) + y;
    s.dropPeg = s.dragFromPeg;
    if (const Int16 peg = dropZone(view, dropX, dropY)) s.dropPeg = peg;
    const Int16 label = s.draggedLabel;
    s.draggedLabel = 0;       // the drag ends with its release
    s.handDropLabel = label;  // an accepted drop lands where the hand put it, with no glide
    checkMove(s, view, label, s.dragFromPeg, s.dropPeg);
    s.handDropLabel = 0;
}

Int16 discHeldByMouse(const GameState& s) {
    const Int16 label = s.draggedLabel;
    return inPlay(label) && s.discPeg[label] == s.dragFromPeg ? label : 0;
}

void endDrag(GameState& s, BoardView& view) {
    const Int16 label = discHeldByMouse(s);
    s.draggedLabel = 0;
    if (label != 0) placeDisc(s, view, label, s.discPeg[label], s.discLevel[label]);
}

Int16 dropZone(const BoardView& view, float x, float y) {
    const float captionsBottom =
        view.top(Control::PegCaption, 1) + view.height(Control::PegCaption, 1);
    if (y < 0 || y > captionsBottom) return 0;
    const double W = view.windowWidth();
    for (Int16 peg = 1; peg <= 3; ++peg) {
        const float from = float(W / 3 * (peg - 1) + 100);
        const float to = float(W / 3 * peg - 100);
        if (x >= from && x <= to) return peg;
    }
    return 0;
}

}  // namespace kestrom
