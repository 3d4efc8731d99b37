#pragma once
// The calls of a recursion decomposition still open once its events so far have been shown, and
// their marks: the discs of the innermost open call, the call at work, marked on the board, the
// part each peg plays in it beside the peg's caption, the lines of the open calls tinted in the
// strategy box, and what a screen reader says of them.
//
// A call tolvar(n,from,via,to) is open from its line until the last line of its part of the
// tree has been shown. The open calls are read from the rows shown and their parent links, never
// by running the recursion again, and the window is told only what changed since it was last
// told: a step costs the calls it opened or closed, whatever the length of the tree.

#include <vector>

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// Whether a pupil follows the recursion by hand and has moves still to make: the calls open
// before the move now due are marked as in a decomposition.
bool followingTheRecursion(const GameState& s);

// The last row of the trace shown: traceCursor in a decomposition; while a pupil follows the
// recursion, the row before the move now due, as a decomposition would have shown it.
Int16 shownTraceRow(const GameState& s);

// The rows of the calls open once the rows up to shownTraceRow have been shown, outermost first:
// none before the first row, after the last, or when neither a decomposition runs nor a pupil
// follows the recursion.
std::vector<Int16> openCallRows(const GameState& s);

// Brings the marks on the board and in the strategy box, and the recursion picture, to the open
// calls of the decomposition as it stands, telling the window only what changed. Nothing for a
// window that draws neither.
void showOpenCalls(GameState& s, BoardView& view);

// The line of the strategy box that shows row `row` of the trace.
int traceLine(const Words& words, Int16 row);

// Whether disc label `label` belongs to the call at work, as the window marks it.
inline bool discInCallAtWork(const GameState& s, Int16 label) {
    return (s.callMarks.discs >> label & 1u) != 0;
}

}  // namespace kestrom
