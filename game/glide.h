#pragma once
// A disc that the program moves by itself glides to its new place instead of jumping there: up
// its peg to just above the tops of the pegs, across, and down, eased at both ends. The game has
// already put the disc in its new place when it asks for a glide (every rule, number and text
// changes at once); the glide is only the picture catching up, and a view that draws no moving
// pictures may ignore it. Both homes draw a glide from these functions, so a disc takes the same
// way on the desktop and on the page.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// A single step's glide, and the longest a glide may take in a self-running run: half the
// interval between its steps, and none when that leaves too little time to follow.
inline constexpr int kGlideMilliseconds = 330;
inline constexpr int kShortestRunGlide = 100;

// How long a glide takes, in milliseconds: a single step's when `runInterval` is 0, otherwise a
// glide in a self-running run that makes a step every `runInterval` milliseconds; 0 = the disc
// simply lands.
int glideMilliseconds(int runInterval);

// Where the gliding disc's left and top edges are at `progress` of its way, 0 at the start and
// 1 at its new place; the speed eases in and out over the whole way, so it neither starts nor
// stops with a jolt at the corners.
DiscPlace glidePlace(const Glide& glide, double progress);

// Asks the view for a glide of disc `label` from (fromLeft, fromTop) to where it stands now,
// unless it is already there.
void glideFrom(BoardView& view, Int16 label, float fromLeft, float fromTop);

}  // namespace kestrom
