// The shortest way to peg 3 from any board, found from the largest disc down.

#include "hint.h"

#include <vector>

#include "logs.h"
#include "practice.h"

namespace kestrom {

// Bringing discs 1..d onto peg t: if disc d already stands on t, only discs 1..d-1 need
// bringing there; otherwise discs 1..d-1 must first all go to the third peg, then disc d
// moves once, then the d-1 discs follow it in 2^(d-1) - 1 moves. So every disc that must
// move costs 2^(d-1), the target switches to the third peg below it, and the first move is
// that of the smallest disc that must move.
HintMove shortestWayToPegThree(std::span<const Int16> pegOfDisc) {
    HintMove hint;
    Int16 target = 3;
    for (int d = int(pegOfDisc.size()); d >= 1; --d) {
        const Int16 peg = pegOfDisc[std::size_t(d - 1)];
        if (peg == target) continue;
        hint.remaining += 1 << (d - 1);
        hint.disc = to16(d);
        hint.from = peg;
        hint.to = target;
        target = to16(6 - peg - target);
    }
    return hint;
}

HintMove nextMoveToPegThree(const GameState& s) {
    std::vector<Int16> pegOfDisc(std::size_t(s.discCount));
    for (int label = 1; label <= s.discCount; ++label)
        pegOfDisc[std::size_t(s.discCount - label)] = s.discPeg[label];
    return shortestWayToPegThree(pegOfDisc);
}

void showHint(GameState& s, BoardView& view) {
    if (s.discCount == 0) {
        view.showMessage(view.words().chooseDiscCount, view.words().noteTitle);
        return;
    }
    const Words& words = view.words();
    const HintMove hint = nextMoveToPegThree(s);
    practiceHintAsked(s);
    if (hint.remaining == 0) {
        view.showMessage(words.allOnPegThree, words.hintTitle);
        return;
    }
    view.showMessage(fill(words.nextMove(hint.remaining),
                          {decimal(hint.disc), decimal(hint.from), decimal(hint.to)}),
                     words.hintTitle);
}

}  // namespace kestrom
