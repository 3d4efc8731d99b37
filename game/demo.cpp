// The single-step demonstration: its plan of moves and one planned move per command.

#include "demo.h"

#include "board.h"
#include "history.h"
#include "moves.h"

namespace kestrom {

namespace {

void recordMove(GameState& s, Int16 disc, Int16 from, Int16 to) {
    const Int16 row = to16(s.planCount + 1);
    if (row > kDemoRows) throw std::out_of_range("demonstration plan is full");
    s.planCount = row;
    s.demoMoves[row][0] = disc;
    s.demoMoves[row][1] = from;
    s.demoMoves[row][2] = to;
}

}  // namespace

void planDemoMoves(GameState& s, Int16 n, Int16 from, Int16 via, Int16 to) {
    if (n == 1) {
        recordMove(s, 1, from, to);
        return;
    }
    planDemoMoves(s, to16(n - 1), from, to, via);
    recordMove(s, n, from, to);
    planDemoMoves(s, to16(n - 1), via, from, to);
}

void demonstrationStep(GameState& s, BoardView& view) {
    if (s.discCount == 0) {
        view.showMessage(view.words().chooseDiscCount, view.words().noteTitle);
        return;
    }
    if (s.demoIdle) {
        newGame(s, view, s.discCount);
        s.demoIdle = false;
        s.demoStep = 0;
        s.planCount = 0;
        planDemoMoves(s, s.discCount, 1, 2, 3);
    }
    const auto& move = s.demoMoves[s.demoStep + 1];
    const Int16 label = to16(s.discCount + 1 - move[0]);
    const StepRecord step = stepFrom(s, StepRecord::Kind::Demonstration, label, move[1], move[2]);
    s.demoStep = to16(s.demoStep + 1);
    applyMove(s, view, label, move[1], move[2]);
    rememberStep(s.history, step);
}

}  // namespace kestrom
