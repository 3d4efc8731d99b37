#pragma once
// The page's controls where the window's design places them, before the game builds the board
// and lays it out for the page's size: the page and the native replay of its events start from
// the same places.

#include <string>

#include "board_view.h"
#include "window_design.h"

namespace kestrom {

// `pegCaption`: the first peg's caption in the page's language, until building the board names
// every peg.
inline void placeDesignedControls(BoardView& view, const std::string& pegCaption) {
    const auto place = [&view](Control c, int index, DesignedPlace p) {
        view.setLeft(c, index, float(p.left));
        view.setTop(c, index, float(p.top));
        view.setWidth(c, index, float(p.width));
        view.setHeight(c, index, float(p.height));
    };
    place(Control::StrategyBox, 0, kStrategyBoxPlace);
    place(Control::MoveLogBox, 0, kMoveLogBoxPlace);
    place(Control::MoveCounter, 0, kMoveCounterPlace);
    place(Control::PegCaption, 1, kPegCaptionPlace);
    view.setCaption(Control::PegCaption, 1, pegCaption);
    place(Control::PegRole, 1, kPegRolePlace);
    place(Control::Disc, 1, kDiscPlace);
    view.setCaption(Control::Disc, 1, "1");
    place(Control::PegBar, 1, kPegBarPlace);
}

}  // namespace kestrom
