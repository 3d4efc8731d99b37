// Following the recursion and solving positions: the checks of a move by hand, the practice line
// and the summary.

#include "practice.h"

#include "board.h"
#include "hint.h"
#include "logs.h"
#include "open_calls.h"
#include "trace.h"

namespace kestrom {

namespace {

void showLine(GameState& s, BoardView& view, const std::string& line) {
    if (line == s.practiceLine) return;
    s.practiceLine = line;
    view.setPracticeLine(line);
}

std::string leastMovesLine(const GameState& s, const Words& words) {
    return words.positionNeeds(s.practice.least);
}

}  // namespace

void startFollowing(GameState& s, BoardView& view) {
    if (s.discCount == 0) {
        view.showMessage(view.words().chooseDiscCount, view.words().noteTitle);
        return;
    }
    newGame(s, view, s.discCount);
    planDecomposition(s);  // the calls the marks name, none of them shown as lines
    s.practice.kind = Practice::Kind::Follow;
    showOpenCalls(s, view);
}

void startPosition(GameState& s, BoardView& view, std::span<const Int16> pegOfDisc) {
    s.discCount = to16(long(pegOfDisc.size()));
    newGame(s, view, s.discCount);
    setPosition(s, view, pegOfDisc);
    s.practice.kind = Practice::Kind::Position;
    s.practice.least = shortestWayToPegThree(pegOfDisc).remaining;
    showLine(s, view, leastMovesLine(s, view.words()));
}

void startRandomPosition(GameState& s, BoardView& view, std::mt19937& random) {
    if (s.discCount == 0) {
        view.showMessage(view.words().chooseDiscCount, view.words().noteTitle);
        return;
    }
    s.lastRandomPosition = randomPosition(s.discCount, random, s.lastRandomPosition);
    startPosition(s, view, s.lastRandomPosition);
}

void openPreparedMoment(GameState& s, BoardView& view, const PreparedMoment& moment) {
    const Words& words = view.words();
    switch (moment.kind) {
        case PreparedMoment::Kind::None:
            if (!moment.error.empty()) view.showMessage(moment.error, words.preparedMomentTitle);
            return;
        case PreparedMoment::Kind::Game:
            chooseDiscCount(s, view, moment.discs);
            return;
        case PreparedMoment::Kind::Position:
            startPosition(s, view, moment.pegOfDisc);
            return;
        case PreparedMoment::Kind::Follow:
            s.discCount = moment.discs;
            startFollowing(s, view);
            return;
    }
}

bool practiceAllows(GameState& s, BoardView& view, Int16 label, Int16 fromPeg, Int16 toPeg) {
    if (!followingTheRecursion(s)) return true;
    const RecursionMove due = recursionMove(s.discCount, s.moveCount + 1);
    if (due.disc == s.discCount + 1 - label && due.from == fromPeg && due.to == toPeg) return true;
    s.practice.slips += 1;
    // A slip on a move made before and taken back costs a move nothing already counted.
    if (s.moveCount == s.practice.reached) s.practice.slipped = true;
    showLine(s, view, whyThisMove(view.words(), due));
    return false;
}

void practiceMoveMade(GameState& s, BoardView& view) {
    Practice& p = s.practice;
    if (p.kind == Practice::Kind::None) return;
    if (s.moveCount > p.reached) {
        if (p.kind == Practice::Kind::Follow && !p.slipped) p.firstTry += 1;
        p.reached = s.moveCount;
        p.slipped = false;
    }
    if (p.kind == Practice::Kind::Follow) {
        showLine(s, view, "");
        showOpenCalls(s, view);  // the marks follow the pupil to the next move's call
    }
    if (s.pegStack[3][0] != s.discCount) return;
    const Words& words = view.words();
    const std::string summary =
        p.kind == Practice::Kind::Follow
            ? fill(words.followSummary, {decimal(s.moveCount), decimal((1L << s.discCount) - 1),
                                         decimal(p.firstTry), decimal(p.slips), decimal(p.hints)})
            : fill(words.positionSummary,
                   {decimal(p.least), decimal(s.moveCount), decimal(p.hints)});
    leavePractice(s, view);
    view.showMessage(summary, words.practiceSummaryTitle);
}

void practiceStepRetraced(GameState& s, BoardView& view) {
    if (s.practice.kind != Practice::Kind::Follow) return;
    showLine(s, view, "");
    showOpenCalls(s, view);
}

void practiceHintAsked(GameState& s) {
    if (s.practice.kind != Practice::Kind::None) s.practice.hints += 1;
}

std::string preparedMomentOf(const GameState& s) {
    if (s.discCount == 0) return "";
    std::string fields = "discs=" + decimal(s.discCount);
    if (s.practice.kind == Practice::Kind::Follow) return fields + "&practice=follow";
    std::string position;
    bool atStart = true, solved = true;
    for (int label = s.discCount; label >= 1; --label) {  // the smallest disc first
        position += char('0' + s.discPeg[label]);
        atStart = atStart && s.discPeg[label] == 1;
        solved = solved && s.discPeg[label] == 3;
    }
    return atStart || solved ? fields : fields + "&position=" + position;
}

void leavePractice(GameState& s, BoardView& view) {
    if (s.practice.kind == Practice::Kind::None && s.practiceLine.empty()) return;
    s.practice = Practice{};
    showLine(s, view, "");
}

}  // namespace kestrom
