// What following the recursion costs a pupil on the real window, offscreen, at 10 discs: a
// scripted pupil plays the whole 1,023-move practice with the peg keys (through their actions, as
// F7, F8 and F9 would). Figures that are compared are measured side by side, move for move in
// turns, in windows of their own, so that a machine busy with other work weighs on both alike:
//   (p) the first 100 moves of the practice against the last 100 but the completing one, made in
//       a second window brought that far beforehand: a check of a move that grew with the game
//       would show;
//   (q) each move of the practice against the same move of plain play, in a window where no
//       practice runs.
// Each figure is a median over repeated runs; each window is painted after each move, timed
// apart, and reported with it as well.

#include <QAction>
#include <QApplication>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench_support.h"
#include "fonts.h"
#include "practice_rules.h"

namespace {

using kestrom::bench::answering;
using kestrom::bench::median;
using kestrom::bench::seconds;

constexpr int kDiscs = 10;
constexpr long kMoves = (1L << kDiscs) - 1;  // 1,023

// One window with its own game, at 10 discs, following the recursion or in plain play.
class Window : public kestrom::bench::TenDiscWindow {
  public:
    explicit Window(bool practising) : practising_(practising) {}

    // A new game: the practice starts again, or a plain game does.
    void startAgain() {
        action(practising_ ? "follow" : "startAgain")->trigger();
        QApplication::processEvents();
        if ((form().state().practice.kind == kestrom::Practice::Kind::Follow) != practising_)
            throw std::runtime_error("the practice did not start as asked");
    }

    // Move k of the recursion with the peg keys: the disc's peg, then the peg it goes to.
    void move(long k) {
        const kestrom::RecursionMove m = kestrom::recursionMove(kDiscs, k);
        action(pegKey(m.from))->trigger();
        action(pegKey(m.to))->trigger();
    }

    // Move k, timed, then the painting it asked for, timed apart.
    void step(long k, std::vector<double>& moved, std::vector<double>& painted) {
        const double m = seconds([&] { move(k); });
        const double p = seconds([] { QApplication::processEvents(); });
        moved.push_back(m);
        painted.push_back(m + p);
    }

    void moves(long from, long to) {
        for (long k = from; k <= to; ++k) move(k);
        QApplication::processEvents();
    }

    // The completing move, with its congratulation and the practice's summary answered.
    void complete() {
        answering([&] { move(kMoves); });
        QApplication::processEvents();
        if (form().state().pegStack[3][0] != kDiscs || form().state().moveCount != kMoves)
            throw std::runtime_error("the game was not completed");
    }

  private:
    static const char* pegKey(int peg) {
        static const char* const kNames[] = {"", "pegKey(1)", "pegKey(2)", "pegKey(3)"};
        return kNames[peg];
    }

    bool practising_;
};

void report(const char* what, const std::vector<double>& a, const std::vector<double>& b,
            const char* aName, const char* bName) {
    std::printf("practice %s: %s median %.1f us, %s median %.1f us, ratio %.2f\n", what, aName,
                median(a) * 1e6, bName, median(b) * 1e6, median(a) / median(b));
}

// (p) The first 100 moves in one window, the last 100 in another, in turns.
void firstAndLast(int runs) {
    Window early(true), late(true);
    std::vector<double> first, last, firstPainted, lastPainted;
    for (int run = 0; run < runs; ++run) {
        early.startAgain();
        late.startAgain();
        late.moves(1, kMoves - 101);
        for (long k = 1; k <= 100; ++k) {
            early.step(k, first, firstPainted);
            late.step(kMoves - 101 + k, last, lastPainted);
        }
        late.complete();
    }
    std::printf(
        "practice (p) following the recursion at 10 discs by peg keys, %d runs side by "
        "side\n",
        runs);
    report("(p) with the window painted", lastPainted, firstPainted, "last 100", "first 100");
    report("(p)", last, first, "last 100 (before the completing one)", "first 100");
    std::printf("practice (p) ratio last 100 / first 100: %.2f (goal at most 1.2)\n",
                median(last) / median(first));
}

// (q) Every move of the practice and of plain play, in turns.
void practiceAndPlain(int runs) {
    Window practice(true), plain(false);
    std::vector<double> practised, played, practisedPainted, playedPainted;
    for (int run = 0; run < runs; ++run) {
        practice.startAgain();
        plain.startAgain();
        for (long k = 1; k < kMoves; ++k) {
            practice.step(k, practised, practisedPainted);
            plain.step(k, played, playedPainted);
        }
        practice.complete();
        plain.complete();
    }
    std::printf("practice (q) moves 1 to 1022 at 10 discs by peg keys, %d runs side by side\n",
                runs);
    report("(q) with the window painted", practisedPainted, playedPainted, "practice",
           "plain play");
    report("(q)", practised, played, "practice move", "plain move");
    std::printf("practice (q) ratio practice move / plain move: %.2f (goal at most 1.3)\n",
                median(practised) / median(played));
}

}  // namespace

int main(int argc, char** argv) {
    const kestrom::bench::NewUserSettings settings;
    kestrom::setUpFonts();
    QApplication app(argc, argv);
    firstAndLast(10);
    practiceAndPlain(5);
    return 0;
}
