#pragma once
// The recursion picture of a decomposition: the stack of its open calls, from the top call down
// to the call at work, and the tree of its calls as a teacher draws it, each call a box.
//
// Both are read from the events shown so far, as the marks are (see open_calls.h), and a view is
// told only what a step changed. The tree stays small whatever the disc count: up to four discs
// it holds every call; with more, it unfolds only the path from the top call to the call at work,
// with the two calls that each call on it makes, and a call finished or not made yet stands as
// one folded box. A step therefore costs the same at the start of a ten-disc decomposition as
// at its end.
//
// A decomposition that has ended keeps its finished tree, every call ticked with its moves and
// the stack empty, until the game changes (see decompositionEnded in trace.h): up to four discs
// every call, with more the top call and the two calls it makes, folded, which say how its moves
// add up.

#include <string>
#include <vector>

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// The most discs for which the tree shows every call.
inline constexpr int kWholeTreeDiscs = 4;

// The picture of the decomposition as it stands: no frames and no nodes when no call is open,
// unless the decomposition has just ended (its finished tree, no frames).
struct CallPicture {
    std::vector<CallFrame> frames;  // top call first
    std::vector<CallNode> nodes;    // by row: a call before the calls it makes
    float width = 0;                // the tree's size in box widths and levels
    int levels = 0;
};

CallPicture callPicture(const GameState& s, const Words& words);
// The same from the open calls' rows, as openCallRows gives them.
CallPicture callPicture(const GameState& s, const Words& words, const std::vector<Int16>& open);

// The sign of step 1 to 3 of a call: ①, ② or ③.
const char* stepSign(int step);
// Step `step` of call tolvar(n,from,via,to) in words: for n > 1, ① the top n - 1 discs to the
// spare peg, ② disc n to the target, ③ the n - 1 discs onto it; for one disc, its one move.
std::string callStepText(const Words& words, int n, int from, int via, int to, int step);

// Brings the view's picture to the decomposition as it stands, telling it only what changed;
// outside a decomposition (and its end) it shows the picture's note. Nothing for a view that
// draws none.
void showCallPicture(GameState& s, BoardView& view);
// The same from the open calls' rows already read, as the marks read them for the same step.
void showCallPicture(GameState& s, BoardView& view, const std::vector<Int16>& open);

// Tells a view that has just begun to draw the picture (one that was hidden and drew nothing,
// now shown and empty) the whole picture as it stands.
void redrawCallPicture(GameState& s, BoardView& view);

// Takes the decomposition back to the event at which call `row` opened, exactly as that many
// undos would; redo brings it forward again step by step. Nothing for a row that is not a call
// already shown in the decomposition under way or just ended.
void goBackToCall(GameState& s, BoardView& view, Int16 row);

}  // namespace kestrom
