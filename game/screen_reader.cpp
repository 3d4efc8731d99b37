// Accessible names and descriptions of the peg bars, the discs and the text boxes.

#include "screen_reader.h"

#include "logs.h"
#include "open_calls.h"

namespace kestrom {

// Peg bars 1 to 3 are named by filling pegCaption with the peg's number; the boxes and the counter
// are single controls at index 0.
void nameBoard(BoardView& view) {
    const Words& words = view.words();
    for (int p = 1; p <= 3; ++p)
        view.setAccessibleName(Control::PegBar, p, fill(words.pegCaption, {decimal(p)}));
    view.setAccessibleName(Control::MoveLogBox, 0, words.moveLogBoxName);
    view.setAccessibleName(Control::StrategyBox, 0, words.strategyBoxName);
    view.setAccessibleName(Control::MoveCounter, 0, words.moveCounterName);
}

// label is the disc's control, and discNumber is the number its name shows.
void nameDisc(BoardView& view, Int16 label, Int16 discNumber) {
    view.setAccessibleName(Control::Disc, label,
                           fill(view.words().discName, {decimal(discNumber)}));
}

void describeDisc(const GameState& s, BoardView& view, Int16 label) {
    std::string where;
    // Being lifted comes before any place on a peg; a disc with no peg above 0 gets an empty
    // description.
    if (s.liftedLabel == label)
        where = view.words().discLifted;
    else if (s.discPeg[label] > 0)
        where =
            fill(view.words().discPlace, {decimal(s.discPeg[label]), decimal(s.discLevel[label])});
    view.setAccessibleDescription(Control::Disc, label, where);
    // A disc out of play has an empty description, so it is never marked as in the call at work.
    if (!where.empty() && discInCallAtWork(s, label))
        view.markDisc(label, fill(view.words().discInCallAtWork, {where}));
}

}  // namespace kestrom
