// A board built as at start-up on the recording fake window, and the checks every game test
// shares.

#include "board_fixture.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "moves.h"

namespace kestrom::test {

Board::Board(float W, float H, int discs) : view(W, H) {
    buildBoard(s, view);
    if (discs > 0) chooseDiscCount(s, view, Int16(discs));
}

void Board::drop(int label, int toPeg) {
    s.draggedLabel = Int16(label);
    s.dragFromPeg = s.discPeg[label];
    s.dragStartLeft = view.left(Control::Disc, label);
    s.dragStartTop = view.top(Control::Disc, label);
    checkMove(s, view, Int16(label), s.dragFromPeg, Int16(toPeg));
}

std::vector<Message> Board::takeMessages() {
    std::vector<Message> taken;
    taken.swap(view.messages);
    return taken;
}

std::string dump(const Board& b) {
    const GameState& s = b.s;
    std::ostringstream out;
    out << std::setprecision(9);
    out << "discCount " << s.discCount << ", moveCount " << s.moveCount << ", demoStep "
        << s.demoStep << ", demoIdle " << s.demoIdle << ", traceActive " << s.traceActive
        << ", traceCursor " << s.traceCursor << ", liftedLabel " << s.liftedLabel << "\n";
    for (int i = 1; i <= kMaxDiscs; ++i) {
        const FakeControl& c = b.view.at(Control::Disc, i);
        out << "label " << i << ": peg " << s.discPeg[i] << " level " << s.discLevel[i];
        if (c.visible)  // where a hidden label was left is nothing a user can see
            out << " shown at (" << c.left << ", " << c.top << ") \"" << c.caption << "\" "
                << c.accessibleName << " " << c.accessibleDescription;
        else
            out << " hidden";
        out << "\n";
    }
    for (int p = 1; p <= 3; ++p) {
        out << "peg " << p << ":";
        for (int k = 1; k <= s.pegStack[p][0]; ++k) out << " " << s.pegStack[p][k];
        out << "\n";
    }
    out << "counter \"" << b.view.at(Control::MoveCounter, 0).caption << "\"\n";
    out << "move log box:\n"
        << b.view.text(Control::MoveLogBox) << "strategy box:\n"
        << b.view.text(Control::StrategyBox);
    if (s.moveLog != b.view.text(Control::MoveLogBox)) out << "\nMoveLog:\n" << s.moveLog;
    if (s.strategyLog != b.view.text(Control::StrategyBox))
        out << "\nStrategyLog:\n" << s.strategyLog;
    return out.str();
}

std::string brokenInvariants(const GameState& s, const FakeView& view) {
    std::ostringstream out;
    const int n = s.discCount;
    const double W = view.outerWidth;
    const double foot = double(view.top(Control::PegBar, 1)) + view.height(Control::PegBar, 1);
    for (int i = 1; i <= n; ++i) {
        const int p = s.discPeg[i], level = s.discLevel[i];
        if (p < 1 || p > 3 || level < 1 || s.pegStack[p][level] != i) {
            out << "label " << i << " is not where its peg's stack says\n";
            continue;
        }
        const auto& c = view.at(Control::Disc, i);
        const double centre = c.left + c.width / 2.0;
        const double top = foot - level * double(c.height) - (level - 1) * 30.0;
        if (!c.visible) out << "label " << i << " in play but hidden\n";
        if (std::abs(centre - W * (2 * p - 1) / 6) > 0.01 || std::abs(c.top - top) > 0.01)
            out << "label " << i << " drawn at (" << c.left << ", " << c.top << "), not on peg "
                << p << " level " << level << "\n";
    }
    for (int i = n + 1; i <= 10; ++i)
        if (s.discPeg[i] != 0 || s.discLevel[i] != 0 || view.at(Control::Disc, i).visible)
            out << "label " << i << " should be out of play\n";
    if (s.pegStack[1][0] + s.pegStack[2][0] + s.pegStack[3][0] != n)
        out << "peg counts do not add up to " << n << "\n";
    for (int p = 1; p <= 3; ++p)
        for (int k = 2; k <= s.pegStack[p][0]; ++k)
            if (s.pegStack[p][k - 1] >= s.pegStack[p][k])
                out << "peg " << p << " has a wider disc above a narrower one\n";
    return out.str();
}

std::vector<std::string> splitLines(const std::string& log) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < log.size()) {
        const std::size_t end = log.find("\r\n", start);
        if (end == std::string::npos) {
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
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace kestrom::test
