// The recursion decomposition: recording the tree of calls and moves, and showing one event per
// command.

#include "trace.h"

#include <string>

#include "board.h"
#include "history.h"
#include "logs.h"
#include "moves.h"
#include "open_calls.h"

namespace kestrom {

namespace {

// Appends one row; a move leaves the spare-peg column as it was.
Int16 recordEvent(GameState& s, Int16 kind, Int16 count, Int16 from, Int16 via, Int16 to,
                  Int16 position, Int16 parent) {
    const Int16 row = to16(s.traceCount + 1);
    if (row > kTraceRows) throw std::out_of_range("recursion trace is full");
    s.traceCount = row;
    Int16* e = s.traceEvents[row];
    e[kKind] = kind;
    e[kCount] = count;
    e[kFrom] = from;
    if (kind == kCallEvent) e[kVia] = via;
    e[kTo] = to;
    e[kPosition] = position;
    e[kParent] = parent;
    return row;
}

// One four-character segment per call level between the root and the event: a bar below a
// first sub-call, whose sibling events are still to come, blank below a second one.
std::string treePrefix(const GameState& s, Int16 k) {
    if (k == 1) return "";
    std::string prefix = "|---";
    for (Int16 j = k;;) {
        const Int16 parent = s.traceEvents[j][kParent];
        if (parent <= 1) break;
        j = parent;
        prefix.insert(0, s.traceEvents[parent][kPosition] == 3 ? "    " : "|   ");
    }
    return prefix;
}

// The disc label a move event moves: its count names the disc number.
Int16 labelMovedBy(const GameState& s, const Int16* event) {
    return to16(s.discCount + 1 - event[kCount]);
}

}  // namespace

void planRecursionTrace(GameState& s, Int16 n, Int16 from, Int16 via, Int16 to, Int16 parent) {
    if (n == 1) {
        recordEvent(s, kMoveEvent, 1, from, 0, to, 1, parent);
        return;
    }
    const Int16 fewer = to16(n - 1);
    const Int16 first = recordEvent(s, kCallEvent, fewer, from, to, via, 1, parent);
    planRecursionTrace(s, fewer, from, to, via, first);
    recordEvent(s, kMoveEvent, n, from, 0, to, 2, parent);
    const Int16 second = recordEvent(s, kCallEvent, fewer, via, from, to, 3, parent);
    planRecursionTrace(s, fewer, via, from, to, second);
}

void planDecomposition(GameState& s) {
    s.traceCount = 0;
    recordEvent(s, kCallEvent, s.discCount, 1, 2, 3, 1, 0);
    planRecursionTrace(s, s.discCount, 1, 2, 3, 1);
    s.traceCursor = 0;
}

void showTraceEvent(GameState& s, BoardView& view, Int16 k) {
    if (k < 1 || k > s.traceCount) {
        view.showMessage(view.words().decompositionFinished, view.words().noteTitle);
        return;
    }
    const Int16* e = s.traceEvents[k];
    std::string line = treePrefix(s, k);
    if (e[kKind] == kCallEvent) {
        line += fill(view.words().traceCall,
                     {decimal(e[kCount]), decimal(e[kFrom]), decimal(e[kVia]), decimal(e[kTo])});
        line += kCrLf;
        appendLog(s.strategyLog, view, Control::StrategyBox, line);
        return;
    }
    line += fill(view.words().traceMove, {decimal(e[kCount]), decimal(e[kFrom]), decimal(e[kTo])});
    line += kCrLf;
    appendLog(s.strategyLog, view, Control::StrategyBox, line);
    applyMove(s, view, labelMovedBy(s, e), e[kFrom], e[kTo]);
}

void decompositionStep(GameState& s, BoardView& view) {
    if (s.discCount == 0) {
        view.showMessage(view.words().chooseDiscCount, view.words().noteTitle);
        return;
    }
    if (!s.traceActive) {
        newGame(s, view, s.discCount);
        planDecomposition(s);
        s.traceActive = true;
        resetLog(s.strategyLog, view, Control::StrategyBox, view.words().traceHeader);
    }
    const Int16 next = to16(s.traceCursor + 1);
    if (next > s.traceCount) {  // nothing left to show: a note, no step
        s.traceCursor = next;
        showTraceEvent(s, view, next);
        return;
    }
    const Int16* e = s.traceEvents[next];
    const bool isMove = e[kKind] == kMoveEvent;
    const StepRecord step = stepFrom(s, StepRecord::Kind::Decomposition,
                                     isMove ? labelMovedBy(s, e) : Int16(0), e[kFrom], e[kTo]);
    s.traceCursor = next;
    showTraceEvent(s, view, next);
    showOpenCalls(s, view);
    rememberStep(s.history, step);
}

bool decompositionEnded(const GameState& s) {
    // A move by hand after the end counts past the decomposition's moves, and taking it back
    // counts back to them; a new game or a new decomposition moves the cursor back to the start.
    return !s.traceActive && s.discCount > 0 && s.traceCount > 0 && s.traceCursor == s.traceCount &&
           s.traceEvents[1][kCount] == s.discCount && s.moveCount == (1L << s.discCount) - 1;
}

}  // namespace kestrom
