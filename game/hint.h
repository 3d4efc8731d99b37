#pragma once
// The hint: from the board as it stands, the first move of a shortest way to bring every disc
// onto peg 3, and how many moves that way takes.

#include <span>

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

struct HintMove {
    Int16 disc = 0;     // disc number to move (1 = the smallest); 0 when nothing is left to do
    Int16 from = 0;     // its peg
    Int16 to = 0;       // where it goes
    int remaining = 0;  // moves of the shortest way, this one included
};

// pegOfDisc[d - 1] is the peg (1 to 3) of disc number d; every such list is a legal board,
// each peg holding its discs largest first.
HintMove shortestWayToPegThree(std::span<const Int16> pegOfDisc);

// The same for the discs in play.
HintMove nextMoveToPegThree(const GameState& s);

// Shows the hint in a message box; changes nothing on the board (practice counts it).
void showHint(GameState& s, BoardView& view);

}  // namespace kestrom
