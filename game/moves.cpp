// Checking a dropped disc against the rules and the running demonstration, and carrying out a
// move.

#include "moves.h"

#include "call_picture.h"
#include "dragging.h"
#include "geometry.h"
#include "glide.h"
#include "history.h"
#include "keyboard.h"
#include "logs.h"
#include "open_calls.h"
#include "practice.h"
#include "screen_reader.h"
#include "trace.h"

namespace kestrom {

namespace {

// A disc dropped where it may not go glides back to its place, from wherever it was let go.
void putBack(const GameState& s, BoardView& view, Int16 label) {
    const float fromLeft = view.left(Control::Disc, label);
    const float fromTop = view.top(Control::Disc, label);
    view.setLeft(Control::Disc, label, s.dragStartLeft);
    view.setTop(Control::Disc, label, s.dragStartTop);
    glideFrom(view, label, fromLeft, fromTop);
}

// Whether a single-step demonstration runs: from its first step until the next new game, its
// moves done or not, and also once every step of it has been taken back and it waits for its
// first move again. Manual moves must then be its next move.
bool demonstrationStarted(const GameState& s) {
    return s.demoStep > 0 || !s.demoIdle;
}

void refuse(const GameState& s, BoardView& view, Int16 label, const std::string& body,
            const std::string& title) {
    putBack(s, view, label);  // the disc is back on its peg while the warning is up
    view.showMessage(body, title);
}

}  // namespace

void applyMove(GameState& s, BoardView& view, Int16 label, Int16 fromPeg, Int16 toPeg) {
    putBackLiftedDisc(s, view);  // a demonstration's move may take or cover the lifted disc
    endDrag(s, view);            // and the one being dragged with the mouse
    const int below = s.pegStack[toPeg][0];
    const float fromLeft = view.left(Control::Disc, label);
    const float fromTop = view.top(Control::Disc, label);
    placeDisc(s, view, label, toPeg, below + 1);
    // Every move glides but the one the user's hand has just carried to its peg.
    if (label != s.handDropLabel) glideFrom(view, label, fromLeft, fromTop);

    s.discPeg[label] = toPeg;
    s.pegStack[fromPeg][0] = to16(s.pegStack[fromPeg][0] - 1);
    s.pegStack[toPeg][0] = to16(s.pegStack[toPeg][0] + 1);
    s.pegStack[toPeg][s.pegStack[toPeg][0]] = label;
    s.discLevel[label] = s.pegStack[toPeg][0];
    s.moveCount += 1;
    describeDisc(s, view, label);

    const Words& words = view.words();
    appendLog(s.moveLog, view, Control::MoveLogBox,
              fill(words.moveLine, {decimal(s.moveCount), decimal(s.discCount + 1 - label),
                                    decimal(fromPeg), decimal(toPeg)})
                  .append(kCrLf));
    showMoveCount(s, view);

    if (s.pegStack[3][0] == s.discCount) {
        s.demoIdle = true;
        s.traceActive = false;
        showOpenCalls(s, view);  // the decomposition is over: no call is at work behind the box
        view.showMessage(words.congratulation(s.moveCount), words.congratulationTitle);
    }
}

void checkMove(GameState& s, BoardView& view, Int16 label, Int16 fromPeg, Int16 toPeg) {
    if (toPeg == fromPeg) {
        putBack(s, view, label);
        return;
    }
    const int onTarget = s.pegStack[toPeg][0];
    if (onTarget > 0 && label < s.pegStack[toPeg][onTarget]) {
        refuse(s, view, label, view.words().narrowerDiscBelow, view.words().narrowerDiscBelowTitle);
        return;
    }
    if (demonstrationStarted(s)) {
        // Only the current plan's rows count: once it is used up, no move matches until a
        // new game, whatever an earlier, longer plan left further down the table.
        const int next = s.demoStep + 1;
        if (next > s.planCount || s.demoMoves[next][1] != fromPeg ||
            s.demoMoves[next][2] != toPeg) {
            refuse(s, view, label, view.words().notTheDemonstrationsMove,
                   view.words().warningTitle);
            return;
        }
        makeMove(s, view, label, fromPeg, toPeg);
        return;
    }
    if (s.traceActive) {
        refuse(s, view, label, view.words().duringDecomposition, view.words().warningTitle);
        return;
    }
    if (!practiceAllows(s, view, label, fromPeg, toPeg)) {
        putBack(s, view, label);  // not the recursion's next move: the line says which is
        return;
    }
    makeMove(s, view, label, fromPeg, toPeg);
    practiceMoveMade(s, view);
}

void makeMove(GameState& s, BoardView& view, Int16 label, Int16 fromPeg, Int16 toPeg) {
    const StepRecord step = stepFrom(s, StepRecord::Kind::Move, label, fromPeg, toPeg);
    // The first move by hand after a decomposition's end takes its finished tree away.
    const bool afterDecomposition = decompositionEnded(s);
    if (demonstrationStarted(s)) s.demoStep = to16(s.demoStep + 1);
    applyMove(s, view, label, fromPeg, toPeg);
    if (afterDecomposition) showCallPicture(s, view);
    rememberStep(s.history, step);
}

void showMoveCount(const GameState& s, BoardView& view) {
    const std::string shown = s.moveCount == 0 ? "" : decimal(s.moveCount);
    view.setCaption(Control::MoveCounter, 0, shown);
    // A screen reader reads the counter by its name; the number it shows is its description.
    view.setAccessibleDescription(Control::MoveCounter, 0, shown);
}

}  // namespace kestrom
