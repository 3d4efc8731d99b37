// Lifting and dropping discs with the peg keys, putting a lifted disc back, and the help text.

#include "keyboard.h"

#include "dragging.h"
#include "geometry.h"
#include "moves.h"
#include "screen_reader.h"

namespace kestrom {

namespace {

bool inPlay(const GameState& s, Int16 label) {
    return label >= 1 && label <= s.discCount && s.discPeg[label] > 0;
}

void lift(GameState& s, BoardView& view, Int16 peg) {
    const int count = s.pegStack[peg][0];
    if (s.discCount == 0 || count == 0) return;
    const Int16 label = s.pegStack[peg][count];
    // A mouse drag under way ends here: its disc goes back to its place, and the press below
    // takes over the drag record, so the rest of that gesture moves nothing.
    endDrag(s, view);
    pressDisc(s, view, label, kLeftButton, 0, view.width(Control::Disc, label) / 2,
              view.height(Control::Disc, label) / 2);
    s.liftedLabel = label;
    placeLifted(s, view, label, peg);
    describeDisc(s, view, label);
}

void drop(GameState& s, BoardView& view, Int16 peg) {
    const Int16 label = s.liftedLabel;
    if (s.draggedLabel != label || s.discPeg[label] != s.dragFromPeg) {
        putBackLiftedDisc(s, view);  // the record no longer belongs to this disc
        return;
    }
    s.liftedLabel = 0;
    describeDisc(s, view, label);
    s.dropPeg = peg;
    s.draggedLabel = 0;  // the drop ends the drag, as a release does
    checkMove(s, view, label, s.dragFromPeg, s.dropPeg);
}

}  // namespace

void pegKey(GameState& s, BoardView& view, Int16 peg) {
    if (peg < 1 || peg > 3) return;
    if (s.liftedLabel != 0)
        drop(s, view, peg);
    else
        lift(s, view, peg);
}

void putBackLiftedDisc(GameState& s, BoardView& view) {
    const Int16 label = s.liftedLabel;
    if (label == 0) return;
    s.liftedLabel = 0;
    if (inPlay(s, label)) placeDisc(s, view, label, s.discPeg[label], s.discLevel[label]);
    describeDisc(s, view, label);
}

void keepLiftedAfterLayout(GameState& s, BoardView& view) {
    const Int16 label = s.liftedLabel;
    if (!inPlay(s, label)) return;
    // The layout has just put the disc on its peg: that is where a drop on its own peg, or a
    // refused one, returns it.
    s.dragStartLeft = view.left(Control::Disc, label);
    s.dragStartTop = view.top(Control::Disc, label);
    placeLifted(s, view, label, s.discPeg[label]);
}

void showKeyboardHelp(BoardView& view) {
    view.showMessage(view.words().keyboardHelp, view.words().keyboardHelpTitle);
}

}  // namespace kestrom
