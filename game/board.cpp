// Building the board at start-up, new games, and the disc-count and start-again commands.

#include "board.h"

#include "call_picture.h"
#include "dragging.h"
#include "geometry.h"
#include "history.h"
#include "keyboard.h"
#include "logs.h"
#include "moves.h"
#include "open_calls.h"
#include "practice.h"
#include "screen_reader.h"

namespace kestrom {

void buildBoard(GameState& s, BoardView& view) {
    s.discCount = 0;
    s.layoutWidth = view.windowWidth();
    s.discWidthStep = widthStep(view.windowWidth());

    for (int i = 2; i <= kMaxDiscs; ++i) {
        view.createMember(Control::DiscCountEntry, i);
        view.setCaption(Control::DiscCountEntry, i, view.words().discCountEntry(i));
    }
    for (int p = 1; p <= 3; ++p) {
        if (p >= 2) view.createMember(Control::PegBar, p);
        layOutPeg(view, p);
        view.setVisible(Control::PegBar, p, true);
    }
    // Every label is stacked on peg 1 at its own level, so a later game only has to show it;
    // narrower labels are drawn in front of wider ones.
    for (int i = 1; i <= kMaxDiscs; ++i) {
        if (i >= 2) view.createMember(Control::Disc, i);
        sizeDisc(s, view, i);
        placeDisc(s, view, i, 1, i);
        view.bringToFront(Control::Disc, i);
        view.setVisible(Control::Disc, i, false);
    }
    for (int p = 1; p <= 3; ++p) {
        if (p >= 2) view.createMember(Control::PegCaption, p);
        layOutCaption(view, p);
        view.setCaption(Control::PegCaption, p, fill(view.words().pegCaption, {decimal(p)}));
        view.setVisible(Control::PegCaption, p, true);
    }
    // A peg's part in a decomposition's call at work shows beside its caption while one runs.
    for (int p = 1; p <= 3; ++p) {
        if (p >= 2) view.createMember(Control::PegRole, p);
        layOutPegRole(view, p);
        view.setVisible(Control::PegRole, p, false);
    }
    layOutLogBoxes(view);
    layOutCounter(view);
    nameBoard(view);

    resetLog(s.moveLog, view, Control::MoveLogBox, view.words().moveLogHeader);
    resetLog(s.strategyLog, view, Control::StrategyBox, view.words().listingHeader);
    s.demoIdle = true;
    s.traceActive = false;
    s.traceCursor = 0;
    showCallPicture(s, view);  // its note, until a decomposition starts
}

void newGame(GameState& s, BoardView& view, Int16 n) {
    leavePractice(s, view);
    s.traceActive = false;  // a decomposition under way ends here, and its marks go first,
    s.traceCursor = 0;      // and the tree of one that has ended
    showOpenCalls(s, view);
    putBackLiftedDisc(s, view);
    endDrag(s, view);
    s.moveCount = 0;
    s.demoStep = 0;
    resetLog(s.moveLog, view, Control::MoveLogBox, view.words().moveLogHeader);
    resetLog(s.strategyLog, view, Control::StrategyBox, view.words().listingHeader);
    showMoveCount(s, view);

    for (int i = 1; i <= kMaxDiscs; ++i) {
        view.setVisible(Control::Disc, i, false);
        s.discPeg[i] = 0;
        s.discLevel[i] = 0;
        describeDisc(s, view, to16(i));
    }
    for (int i = 1; i <= n; ++i) {
        view.setCaption(Control::Disc, i, decimal(n + 1 - i));
        nameDisc(view, to16(i), to16(n + 1 - i));
        sizeDisc(s, view, i);
        placeDisc(s, view, i, 1, i);
        view.setVisible(Control::Disc, i, true);
        s.discPeg[i] = 1;
        s.discLevel[i] = to16(i);
        s.pegStack[1][i] = to16(i);
        describeDisc(s, view, to16(i));
    }
    s.pegStack[1][0] = n;
    s.pegStack[2][0] = 0;
    s.pegStack[3][0] = 0;

    s.demoIdle = true;
    s.traceActive = false;
    s.traceCursor = 0;
    startHistory(s.history);
}

void setPosition(GameState& s, BoardView& view, std::span<const Int16> pegOfDisc) {
    for (int p = 1; p <= 3; ++p) s.pegStack[p][0] = 0;
    // Largest first, so that each disc lands on the discs wider than it.
    for (int label = 1; label <= s.discCount; ++label) {
        const Int16 peg = pegOfDisc[std::size_t(s.discCount - label)];
        const Int16 level = to16(s.pegStack[peg][0] + 1);
        s.pegStack[peg][0] = level;
        s.pegStack[peg][level] = to16(label);
        s.discPeg[label] = peg;
        s.discLevel[label] = level;
        placeDisc(s, view, label, peg, level);
        describeDisc(s, view, to16(label));
    }
}

void chooseDiscCount(GameState& s, BoardView& view, Int16 index) {
    if (index < 1 || index > kMaxDiscs) return;  // the menu has entries 1 to 10 only
    s.discCount = index;
    newGame(s, view, index);
}

void startAgain(GameState& s, BoardView& view) {
    newGame(s, view, s.discCount);
}

}  // namespace kestrom
