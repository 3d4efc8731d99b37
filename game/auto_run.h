#pragma once
// Demonstrations that run by themselves: the single-step demonstration or the recursion
// decomposition, one command per step, until it ends. The window decides when each step
// comes; this decides what a step does and when the run is over.

#include "board_view.h"
#include "catalogue.h"
#include "game_state.h"

namespace kestrom {

enum class AutoRun { Demonstration, Decomposition };

// The paces a user can choose for both runs, in menu order, each with the caption of its menu
// entry.
struct RunSpeed {
    CatalogueText caption;
    int milliseconds;
};
inline constexpr RunSpeed kRunSpeeds[] = {{catalogueText("MainWindow", "慢速（1秒一步）"), 1000},
                                          {catalogueText("MainWindow", "中速（0.25秒一步）"), 250},
                                          {catalogueText("MainWindow", "快速（0.05秒一步）"), 50},
                                          {catalogueText("MainWindow", "极速（0.01秒一步）"), 10}};
inline constexpr int kDefaultRunSpeed = 1;  // index into kRunSpeeds

// Gives the run's command once, exactly as its key does (the reminder included when no disc
// count is chosen). Returns whether the run goes on: false once the demonstration or the
// decomposition has ended, its last move having completed the puzzle, or when it could not
// start.
bool stepAutoRun(GameState& s, BoardView& view, AutoRun run);

}  // namespace kestrom
