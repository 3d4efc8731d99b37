// Reading the open calls off the rows of the trace shown so far, and marking them on the board
// and in the strategy box by what changed.

#include "open_calls.h"

#include <algorithm>
#include <string>

#include "call_picture.h"
#include "logs.h"
#include "screen_reader.h"
#include "trace.h"

namespace kestrom {

namespace {

constexpr Int16 kSource = 1, kSpare = 2, kTarget = 3;

// The disc labels of a call of n discs: discs 1 to n, the n narrowest labels.
std::uint16_t discsOfCall(const GameState& s, int n) {
    std::uint16_t labels = 0;
    for (int disc = 1; disc <= n; ++disc) labels |= std::uint16_t(1u << (s.discCount + 1 - disc));
    return labels;
}

const std::string& roleText(const Words& words, Int16 role) {
    return role == kSource ? words.sourcePeg : role == kSpare ? words.sparePeg : words.targetPeg;
}

// The lines of the calls that closed or opened, and the line of the call at work if it changed:
// the calls both have in common, outermost first, keep their marks.
// While a pupil follows the recursion the box holds no tree, and no line is tinted (`tint`).
void markLines(const CallMarks& was, const std::vector<Int16>& rows, bool tint, BoardView& view) {
    const Words& words = view.words();
    const int before = was.count, now = int(rows.size());
    int same = 0;
    if (was.linesTinted == tint)
        while (same < before && same < now && was.rows[same] == rows[std::size_t(same)]) ++same;
    for (int i = same; i < before && was.linesTinted; ++i)
        view.markStrategyLine(traceLine(words, was.rows[i]), LineMark::None);
    for (int i = same; i < now && tint; ++i)
        view.markStrategyLine(traceLine(words, rows[std::size_t(i)]),
                              i == now - 1 ? LineMark::CallAtWork : LineMark::OpenCall);
    // A call at work before and after, but not the same one: one of them is a call in common.
    if (tint && same > 0 && (same == before) != (same == now))
        view.markStrategyLine(traceLine(words, rows[std::size_t(same - 1)]),
                              same == now ? LineMark::CallAtWork : LineMark::OpenCall);
}

void markDiscs(GameState& s, std::uint16_t labels, BoardView& view) {
    const std::uint16_t changed = s.callMarks.discs ^ labels;
    s.callMarks.discs = labels;
    for (Int16 label = 1; label <= kMaxDiscs; ++label) {
        if ((changed >> label & 1u) == 0) continue;
        if (discInCallAtWork(s, label))
            describeDisc(s, view, label);  // marks it, saying where it stands
        else
            view.markDisc(label, "");
    }
}

void markPegs(GameState& s, const Int16 (&roles)[4], BoardView& view) {
    for (int p = 1; p <= 3; ++p) {
        const Int16 was = s.callMarks.pegRoles[p];
        if (roles[p] == was) continue;
        s.callMarks.pegRoles[p] = roles[p];
        const std::string& role = roles[p] == 0 ? std::string() : roleText(view.words(), roles[p]);
        if (roles[p] != 0) view.setCaption(Control::PegRole, p, role);
        if ((roles[p] == 0) != (was == 0)) view.setVisible(Control::PegRole, p, roles[p] != 0);
        view.setAccessibleDescription(Control::PegBar, p, role);
    }
}

}  // namespace

bool followingTheRecursion(const GameState& s) {
    return s.practice.kind == Practice::Kind::Follow && s.discCount > 0 &&
           s.moveCount < (1 << s.discCount) - 1;
}

Int16 shownTraceRow(const GameState& s) {
    if (!followingTheRecursion(s)) return s.traceCursor;
    // Down from the top call to the move now due: the first 2^(n-1) - 1 moves of a call are its
    // first sub-call, the next its move of disc n, the rest its second sub-call.
    long k = s.moveCount + 1;
    int row = 1, n = s.discCount;
    while (n > 1) {
        const long half = 1L << (n - 1);
        if (k == half) return to16(row + eventsOfCall(n - 1));  // the first sub-call's last row
        if (k < half) {
            row += 1;
        } else {
            k -= half;
            row += 2 + eventsOfCall(n - 1);
        }
        --n;
    }
    return to16(row);  // the line of the one-disc call whose move is due
}

std::vector<Int16> openCallRows(const GameState& s) {
    std::vector<Int16> rows;
    const Int16 k = shownTraceRow(s);
    if ((!s.traceActive && !followingTheRecursion(s)) || k < 1 || k > s.traceCount) return rows;
    const Int16* e = s.traceEvents[k];
    Int16 atWork = e[kKind] == kCallEvent ? k : e[kParent];
    if (e[kKind] == kMoveEvent && e[kPosition] == 1) {
        // The only move of a one-disc call is that call's last line; a call that is the second
        // sub-call of its parent is the parent's last part, so its end ends the parent too.
        Int16 ended = atWork;
        while (s.traceEvents[ended][kPosition] == 3) ended = s.traceEvents[ended][kParent];
        atWork = s.traceEvents[ended][kParent];
    }
    for (Int16 row = atWork; row != 0; row = s.traceEvents[row][kParent]) rows.push_back(row);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

int traceLine(const Words& words, Int16 row) {
    int headerLines = 0;
    for (std::size_t at = words.traceHeader.find(kCrLf); at != std::string::npos;
         at = words.traceHeader.find(kCrLf, at + kCrLf.size()))
        ++headerLines;
    return headerLines + row - 1;
}

void showOpenCalls(GameState& s, BoardView& view) {
    if (!view.drawsCallMarks() && !view.drawsCallPicture()) return;
    const std::vector<Int16> rows = openCallRows(s);  // read once for the picture and the marks
    showCallPicture(s, view, rows);
    if (!view.drawsCallMarks()) return;
    CallMarks& shown = s.callMarks;
    const Int16 atWork = rows.empty() ? 0 : rows.back();
    const Int16 wasAtWork = shown.count == 0 ? 0 : shown.rows[shown.count - 1];
    const bool sameCall = atWork == wasAtWork && int(rows.size()) == shown.count;

    const bool tint = !followingTheRecursion(s);
    markLines(shown, rows, tint, view);
    shown.linesTinted = tint;
    shown.count = Int16(rows.size());
    std::copy(rows.begin(), rows.end(), shown.rows);
    if (sameCall) return;

    const Int16* call = s.traceEvents[atWork];
    Int16 roles[4] = {};
    if (atWork != 0) {
        roles[call[kFrom]] = kSource;
        roles[call[kVia]] = kSpare;
        roles[call[kTo]] = kTarget;
    }
    markDiscs(s, atWork == 0 ? 0 : discsOfCall(s, call[kCount]), view);
    markPegs(s, roles, view);
    view.setAccessibleDescription(
        Control::StrategyBox, 0,
        atWork == 0 ? std::string()
                    : fill(view.words().callAtWork,
                           {decimal(call[kCount]), decimal(call[kFrom]), decimal(call[kVia]),
                            decimal(call[kTo]), decimal(long(rows.size()))}));
}

}  // namespace kestrom
