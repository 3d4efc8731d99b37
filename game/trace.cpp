#include "trace.h"

#include <string>

#include "board.h"
#include "logs.h"
#include "moves.h"

namespace kestrom {

namespace {

// Appends one row; a move leaves the spare-peg column as it was.
Int16 Record(GameState& s, Int16 kind, Int16 count, Int16 from, Int16 via, Int16 to, Int16 position,
             Int16 parent) {
    const Int16 row = To16(s.TraceCount + 1);
    if (row > kTraceRows) throw std::out_of_range("recursion trace is full");
    s.TraceCount = row;
    Int16* e = s.TraceEvents[row];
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
std::string TreePrefix(const GameState& s, Int16 k) {
    if (k == 1) return "";
    std::string prefix = "|---";
    for (Int16 j = k;;) {
        const Int16 parent = s.TraceEvents[j][kParent];
        if (parent <= 1) break;
        j = parent;
        prefix.insert(0, s.TraceEvents[parent][kPosition] == 3 ? "    " : "|   ");
    }
    return prefix;
}

}  // namespace

void PlanRecursionTrace(GameState& s, Int16 n, Int16 from, Int16 via, Int16 to, Int16 parent) {
    if (n == 1) {
        Record(s, kMoveEvent, 1, from, 0, to, 1, parent);
        return;
    }
    const Int16 fewer = To16(n - 1);
    const Int16 first = Record(s, kCallEvent, fewer, from, to, via, 1, parent);
    PlanRecursionTrace(s, fewer, from, to, via, first);
    Record(s, kMoveEvent, n, from, 0, to, 2, parent);
    const Int16 second = Record(s, kCallEvent, fewer, via, from, to, 3, parent);
    PlanRecursionTrace(s, fewer, via, from, to, second);
}

void ShowNextTraceEvent(GameState& s, FormView& view, Int16 k) {
    if (k < 1 || k > s.TraceCount) {
        view.msgBox("递归执行过程已经分解完毕！", "提示");
        return;
    }
    const Int16* e = s.TraceEvents[k];
    std::string line = TreePrefix(s, k);
    if (e[kKind] == kCallEvent) {
        line += "调用tolvar(" + Dec(e[kCount]) + "," + Dec(e[kFrom]) + "," + Dec(e[kVia]) + "," +
                Dec(e[kTo]) + ")" + std::string(kCrLf);
        AppendLog(s.StrategyLog, view, Ctl::Text2, line);
        return;
    }
    line += "move " + Dec(e[kCount]) + " from " + Dec(e[kFrom]) + " to " + Dec(e[kTo]) +
            std::string(kCrLf);
    AppendLog(s.StrategyLog, view, Ctl::Text2, line);
    ApplyMove(s, view, To16(s.DiscCount + 1 - e[kCount]), e[kFrom], e[kTo]);
}

void stepbystep_Click(GameState& s, FormView& view) {
    if (s.DiscCount == 0) {
        view.msgBox("请选择盘子数!", "提示");
        return;
    }
    if (!s.TraceActive) {
        NewGame(s, view, s.DiscCount);
        s.TraceCount = 0;
        Record(s, kCallEvent, s.DiscCount, 1, 2, 3, 1, 0);
        PlanRecursionTrace(s, s.DiscCount, 1, 2, 3, 1);
        s.TraceCursor = 0;
        s.TraceActive = true;
        ResetLog(s.StrategyLog, view, Ctl::Text2, kTraceHeader);
    }
    s.TraceCursor = To16(s.TraceCursor + 1);
    ShowNextTraceEvent(s, view, s.TraceCursor);
}

}  // namespace kestrom
