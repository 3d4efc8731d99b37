// A board built as at start-up on the recording fake window, and the checks every game test
// shares.

#include "board_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "logs.h"
#include "moves.h"

namespace kestrom::test {

// A count of 0 or less leaves the board as at start-up, with no disc count chosen.
Board::Board(float W, float H, int discs) : view(W, H) {
    buildBoard(s, view);
    if (discs > 0) chooseDiscCount(s, view, Int16(discs));
}

// Fills the drag fields as the start of a drag would, from the disc's current peg and drawn place,
// so checkMove sees what it would after a real drag; `label` must be in play.
void Board::drop(int label, int toPeg) {
    s.draggedLabel = Int16(label);
    s.dragFromPeg = s.discPeg[label];
    s.dragStartLeft = view.left(Control::Disc, label);
    s.dragStartTop = view.top(Control::Disc, label);
    checkMove(s, view, Int16(label), s.dragFromPeg, Int16(toPeg));
}

std::vector<Message> Board::takeMessages() {
    std::vector<Message> taken;
    // Swapping leaves the view with no messages and hands back what it held.
    taken.swap(view.messages);
    return taken;
}

std::string dump(const Board& b) {
    const GameState& s = b.s;
    std::ostringstream out;
    // Nine significant digits tell apart any two different floats, so a layout that drifts by a
    // rounding changes the dump.
    out << std::setprecision(9);
    out << "discCount " << s.discCount << ", moveCount " << s.moveCount << ", demoStep "
        << s.demoStep << ", demoIdle " << s.demoIdle << ", traceActive " << s.traceActive
        << ", traceCursor " << s.traceCursor << ", liftedLabel " << s.liftedLabel << "\n";
    // Labels out of play are listed too, so a label wrongly left on a peg shows up.
    for (int i = 1; i <= kMaxDiscs; ++i) {
        const FakeControl& c = b.view.at(Control::Disc, i);
        out << "label " << i << ": peg " << s.discPeg[i] << " level " << s.discLevel[i];
        if (c.visible)  // where a hidden label was left is nothing a user can see
            out << " shown at (" << c.left << ", " << c.top << ") \"" << c.caption << "\" "
                << c.accessibleName << " " << c.accessibleDescription;
        else
            out << " hidden";
        if (!c.mark.empty()) out << " marked \"" << c.mark << "\"";
        out << "\n";
    }
    for (int p = 1; p <= 3; ++p) {
        out << "peg " << p << ":";
        // Slot 0 of a peg's stack holds its count; slots 1 to the count hold labels from the
        // bottom up.
        for (int k = 1; k <= s.pegStack[p][0]; ++k) out << " " << s.pegStack[p][k];
        const FakeControl& role = b.view.at(Control::PegRole, p);
        if (role.visible) out << " beside it \"" << role.caption << "\"";
        const std::string& read = b.view.at(Control::PegBar, p).accessibleDescription;
        if (!read.empty()) out << " read as \"" << read << "\"";
        out << "\n";
    }
    out << "counter \"" << b.view.at(Control::MoveCounter, 0).caption << "\"\n";
    out << "move log box:\n"
        << b.view.text(Control::MoveLogBox) << "strategy box:\n"
        << b.view.text(Control::StrategyBox);
    out << "strategy box marks:";
    for (const auto& [line, mark] : b.view.lineMarks())
        out << " " << line << (mark == LineMark::CallAtWork ? " at work" : " open");
    out << "\nstrategy box read as \"" << b.view.at(Control::StrategyBox, 0).accessibleDescription
        << "\"\n";
    // A log is printed again only when its box differs from it, so a box that fell behind shows in
    // the dump.
    if (s.moveLog != b.view.text(Control::MoveLogBox)) out << "\nMoveLog:\n" << s.moveLog;
    if (s.strategyLog != b.view.text(Control::StrategyBox))
        out << "\nStrategyLog:\n" << s.strategyLog;
    return out.str();
}

namespace {

// Within a few float roundings of each other, for a window up to some 40000 twips.
bool near(double a, double b, double windowWidth) {
    // A tolerance of 0.01 up to a 10000-wide window, growing in proportion beyond it: 40000 wide
    // allows 0.04.
    return std::abs(a - b) <= 0.01 * std::max(1.0, windowWidth / 10000);
}

}  // namespace

std::string brokenInvariants(const GameState& s, const FakeView& view, int heldLabel) {
    // Bounds first, because every check below indexes the tables with these numbers.
    if (std::string broken = brokenBounds(s); !broken.empty()) return broken;
    std::ostringstream out;
    const int n = s.discCount;
    // The layout the board has now: the pegs stand at the sixths of the width it was laid out
    // for, which is the window's width unless the window has since become too small for one.
    const auto& bar = view.at(Control::PegBar, 1);
    // The foot of peg 1's bar is the line that level 1 stands on.
    const double foot = double(bar.top) + bar.height;
    auto pegCentre = [&](int p) {
        const auto& b = view.at(Control::PegBar, p);
        return double(b.left) + b.width / 2.0;
    };
    // Peg 2 stands at half the width, so doubling its centre gives the width laid out for: 4432.5
    // + 67.5 = 4500, so W = 9000.
    const double W = 2 * pegCentre(2);
    // The widest disc is 2/9 of W and ten labels narrow by nine steps to 500: at 9000 wide, (2000
    // - 500) / 9 is about 166.67.
    if (!near(s.discWidthStep, (W / 9 * 2 - 500) / 9, W))
        out << "the width step " << s.discWidthStep << " is not that of a board " << W << " wide\n";
    for (int i = 1; i <= n; ++i) {
        const int p = s.discPeg[i], level = s.discLevel[i];
        // The peg is checked before it indexes pegStack, and the level against the peg's count, so
        // a bad entry is reported rather than read past.
        if (p < 1 || level < 1 || level > s.pegStack[p][0] || s.pegStack[p][level] != i) {
            out << "label " << i << " is not where its peg's stack says\n";
            continue;
        }
        const auto& c = view.at(Control::Disc, i);
        if (!c.visible) out << "label " << i << " in play but hidden\n";
        // Label 1 is the widest disc and shows the largest number: with three discs, label 1 shows
        // "3" and label 3 shows "1".
        if (c.caption != std::to_string(n + 1 - i))
            out << "label " << i << " shows \"" << c.caption << "\", not disc number " << n + 1 - i
                << "\n";
        // Height is (bar height - 800) / 10: a 3500 bar gives 270.
        if (!near(c.width, W / 9 * 2 - (i - 1) * double(s.discWidthStep), W) ||
            !near(c.height, (bar.height - 800) / 10.0, W))
            out << "label " << i << " is " << c.width << " x " << c.height
                << ", not the size of its disc on a board " << W << " wide\n";
        // A held disc skips only the place check; its caption and size are still checked.
        if (i == heldLabel) continue;
        // A disc lifted from the keyboard hangs over its peg, just above the peg's top end.
        const double top = i == s.liftedLabel
                               ? double(bar.top) - c.height - 30.0
                               : foot - level * double(c.height) - (level - 1) * 30.0;
        if (!near(c.left + c.width / 2.0, pegCentre(p), W) || !near(c.top, top, W))
            out << "label " << i << " drawn at (" << c.left << ", " << c.top << "), not on peg "
                << p << " level " << level << "\n";
    }
    // Every label from n + 1 up must be off every peg and hidden.
    for (int i = n + 1; i <= 10; ++i)
        if (s.discPeg[i] != 0 || s.discLevel[i] != 0 || view.at(Control::Disc, i).visible)
            out << "label " << i << " should be out of play\n";
    if (s.pegStack[1][0] + s.pegStack[2][0] + s.pegStack[3][0] != n)
        out << "peg counts do not add up to " << n << "\n";
    // Labels must rise from bottom to top, because a higher label is a narrower disc; equal
    // neighbours are flagged too.
    for (int p = 1; p <= 3; ++p)
        for (int k = 2; k <= s.pegStack[p][0]; ++k)
            if (s.pegStack[p][k - 1] >= s.pegStack[p][k])
                out << "peg " << p << " has a wider disc above a narrower one\n";
    return out.str();
}

std::string brokenBounds(const GameState& s, bool solverTables) {
    std::ostringstream out;
    // Prints one line per value out of range; an index of -1 marks a single field rather than a
    // table entry.
    auto within = [&](const char* name, int index, long value, long low, long high) {
        if (value >= low && value <= high) return true;
        out << name;
        if (index >= 0) out << "(" << index << ")";
        out << " = " << value << ", outside " << low << " to " << high << "\n";
        return false;
    };
    within("discCount", -1, s.discCount, 0, kMaxDiscs);
    // Every index outside 1 to kMaxDiscs, up to 12, must hold 0 in both tables.
    for (int i = 0; i <= 12; ++i) {
        const bool used = i >= 1 && i <= kMaxDiscs;
        within("discPeg", i, s.discPeg[i], 0, used ? 3 : 0);
        within("discLevel", i, s.discLevel[i], 0, used ? kMaxDiscs : 0);
    }
    for (int p = 0; p <= 4; ++p) {
        const bool used = p >= 1 && p <= 3;
        const int count = s.pegStack[p][0];
        // A count out of range skips its slots, since the slot loop is bounded by it.
        if (!within("pegStack count", p, count, 0, used ? kMaxDiscs : 0)) continue;
        // Slots within the count must hold labels. Slots past kMaxDiscs, and every slot of pegs 0
        // and 4, must be 0; a used peg's slots above its count but within kMaxDiscs go unchecked.
        for (int k = 1; k <= 12; ++k)
            if (k <= count)
                within("pegStack slot", k, s.pegStack[p][k], 1, kMaxDiscs);
            else if (!used || k > kMaxDiscs)
                within("unused pegStack slot", k, s.pegStack[p][k], 0, 0);
    }
    within("moveCount", -1, s.moveCount, 0, INT32_MAX);
    within("planCount", -1, s.planCount, 0, kDemoRows);
    // demoStep and traceCursor may equal their counts, one past the last row.
    within("demoStep", -1, s.demoStep, 0, s.planCount);
    within("traceCount", -1, s.traceCount, 0, kTraceRows);
    within("traceCursor", -1, s.traceCursor, 0, s.traceCount);
    within("draggedLabel", -1, s.draggedLabel, 0, kMaxDiscs);
    within("liftedLabel", -1, s.liftedLabel, 0, kMaxDiscs);
    within("dragFromPeg", -1, s.dragFromPeg, 0, 3);
    within("dropPeg", -1, s.dropPeg, 0, 3);
    if (!solverTables) return out.str();

    // Row 0 must be all zeros, and every other row zero in columns 3 and 4; columns 0 to 2 of rows
    // 1 up are not checked.
    for (int row = 0; row <= kDemoRows; ++row)
        for (int column = row == 0 ? 0 : 3; column <= 4; ++column)
            within("unused demoMoves cell in row", row, s.demoMoves[row][column], 0, 0);
    for (int column = 0; column <= 7; ++column)
        within("unused traceEvents cell in row", 0, s.traceEvents[0][column], 0, 0);
    // Column 7 must be zero in every row; only rows up to traceCount need in-range fields, and a
    // row's parent is 0 or an earlier row.
    for (int row = 1; row <= kTraceRows; ++row) {
        const Int16* e = s.traceEvents[row];
        within("unused traceEvents cell in row", row, e[7], 0, 0);
        if (row > s.traceCount) continue;
        within("trace event kind in row", row, e[kKind], kCallEvent, kMoveEvent);
        within("trace disc count in row", row, e[kCount], 1, kMaxDiscs);
        within("trace source peg in row", row, e[kFrom], 1, 3);
        within("trace target peg in row", row, e[kTo], 1, 3);
        within("trace position in row", row, e[kPosition], 1, 3);
        within("trace parent in row", row, e[kParent], 0, row - 1);
    }
    return out.str();
}

namespace {

// Takes `word` off the front of `text`.
bool take(std::string_view& text, std::string_view word) {
    // substr clips to the text's length, so a shorter text simply fails to match; on failure
    // `text` is left as it was.
    if (text.substr(0, word.size()) != word) return false;
    text.remove_prefix(word.size());
    return true;
}

// Takes a number in plain decimal digits off the front of `text`.
bool takeNumber(std::string_view& text, long& value) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // Rejects no digits, more than nine digits (so stol cannot overflow), and a leading zero, so
    // "07" does not pass for 7. On failure `text` and `value` are left as they were.
    if (digits == 0 || digits > 9 || (digits > 1 && text[0] == '0')) return false;
    value = std::stol(std::string(text.substr(0, digits)));
    text.remove_prefix(digits);
    return true;
}

// One move log line, without its CR LF: 第k次：把第d号盘子从a号柱移到b号柱.
bool isMoveLine(std::string_view line, long number, long discs) {
    long k = 0, disc = 0, from = 0, to = 0;
    // Each && stops at the first mismatch; the final empty() rejects anything after the last word.
    // "第1次：把第1号盘子从1号柱移到3号柱" passes for number 1 with one disc or more.
    return take(line, "第") && takeNumber(line, k) && k == number && take(line, "次：把第") &&
           takeNumber(line, disc) && disc >= 1 && disc <= discs && take(line, "号盘子从") &&
           takeNumber(line, from) && from >= 1 && from <= 3 && take(line, "号柱移到") &&
           takeNumber(line, to) && to >= 1 && to <= 3 && to != from && take(line, "号柱") &&
           line.empty();
}

}  // namespace

std::string brokenMoveLog(std::string_view log, long moveCount, int discCount) {
    std::ostringstream out;
    long lines = 0;
    if (!take(log, kMoveLogHeader)) return "the move log does not start with its header\n";
    while (!log.empty()) {
        const std::size_t end = log.find(kCrLf);
        // A last line with no CR LF fails the whole log.
        if (end == std::string_view::npos) return "the move log ends in a line without CR LF\n";
        // Only the first bad line is reported, since the numbering after it can no longer be
        // trusted to line up.
        if (!isMoveLine(log.substr(0, end), lines + 1, discCount)) {
            out << "move log line " << lines + 1 << " reads \"" << log.substr(0, end) << "\"\n";
            return out.str();
        }
        ++lines;
        log.remove_prefix(end + kCrLf.size());
    }
    // The count is compared only after every line has been read.
    if (lines != moveCount)
        out << "the move log holds " << lines << " moves, the move count is " << moveCount << "\n";
    return out.str();
}

std::string brokenRecords(const GameState& s, const FakeView& view) {
    std::ostringstream out;
    out << brokenMoveLog(s.moveLog, s.moveCount, s.discCount);
    // Before the first move the counter must be empty; after it, the move count in decimal.
    const std::string counter = s.moveCount == 0 ? "" : decimal(s.moveCount);
    if (view.at(Control::MoveCounter, 0).caption != counter)
        out << "the counter shows \"" << view.at(Control::MoveCounter, 0).caption
            << "\", the move count is " << s.moveCount << "\n";
    if (view.text(Control::MoveLogBox) != s.moveLog) out << "the move log box is behind its log\n";
    if (view.text(Control::StrategyBox) != s.strategyLog)
        out << "the strategy box is behind its log\n";
    // Whatever the fake view recorded in brokenPromise is reported as it stands.
    if (!view.brokenPromise.empty()) out << "a text box was told " << view.brokenPromise << "\n";
    return out.str();
}

std::vector<std::string> splitLines(const std::string& log) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < log.size()) {
        const std::size_t end = log.find("\r\n", start);
        if (end == std::string::npos) {
            // ADD_FAILURE fails the test and lets it go on; the lines found so far are still
            // returned.
            ADD_FAILURE() << "line without CR LF: " << log.substr(start);
            break;
        }
        lines.push_back(log.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::size_t charCount(const std::string& utf8) {
    std::size_t count = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each character counts
    // once: "号" is three bytes and counts 1, and CR LF counts 2.
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace kestrom::test
