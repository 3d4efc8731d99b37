#pragma once
// Taking a step back and making it again. A step is whatever changes the board or a box: an
// accepted move by the mouse or the peg keys, one step of the single-step demonstration, one
// event of the recursion decomposition (a call line as well as a move). The history starts
// afresh with every new game and never reaches back past it.
//
// A step is remembered by the few numbers it changed, as they were before it, and by how to
// make it again; the logs are cut back to their length before the step. Taking a step back or
// making it again costs what that one step changed, whatever the length of the game.

#include "board_view.h"
#include "game_state.h"

namespace kestrom {

// Forgets every step: a new game begins.
void startHistory(History& history);

// The step about to be made from the state as it stands: the numbers it may change.
StepRecord stepFrom(const GameState& s, StepRecord::Kind kind, Int16 label = 0, Int16 fromPeg = 0,
                    Int16 toPeg = 0);

// Remembers a step just made. A new step drops the steps taken back before it.
void rememberStep(History& history, const StepRecord& step);

bool canUndo(const GameState& s);
bool canRedo(const GameState& s);

// Takes the last step back: the board, the counter, both boxes and everything that decides
// what the next command does become exactly what they were before it. A disc held by the
// mouse or lifted with a peg key goes back to its place first. Nothing when nothing is made.
void undoStep(GameState& s, BoardView& view);

// Makes the last step taken back again, exactly as it was first made, its congratulation
// included. Nothing when no step was taken back.
void redoStep(GameState& s, BoardView& view);

}  // namespace kestrom
