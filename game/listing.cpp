// The numbered listing of the optimal solution in the strategy box.

#include "listing.h"

#include "board.h"
#include "logs.h"

namespace kestrom {

namespace {

void emitLine(GameState& s, BoardView& view, Int16 disc, Int16 from, Int16 to) {
    s.planCount = to16(s.planCount + 1);
    appendLog(s.strategyLog, view, Control::StrategyBox,
              fill(view.words().listingLine,
                   {decimal(s.planCount), decimal(disc), decimal(from), decimal(to)})
                  .append(kCrLf));
}

}  // namespace

void listOptimalMoves(GameState& s, BoardView& view, Int16 n, Int16 from, Int16 via, Int16 to) {
    if (n == 1) {
        emitLine(s, view, 1, from, to);
        return;
    }
    listOptimalMoves(s, view, to16(n - 1), from, to, via);
    emitLine(s, view, n, from, to);
    listOptimalMoves(s, view, to16(n - 1), via, from, to);
}

void listSolution(GameState& s, BoardView& view) {
    if (s.discCount == 0) {
        view.showMessage(view.words().chooseDiscCountForListing, view.words().noteTitle);
        return;
    }
    newGame(s, view, s.discCount);
    s.planCount = 0;
    listOptimalMoves(s, view, s.discCount, 1, 2, 3);
}

}  // namespace kestrom
