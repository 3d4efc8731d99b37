// What the game code itself writes for a command, for the page's tests to compare with what the
// page shows: the game run on the recording fake window, in the language the locale asks for
// (as the desktop program chooses it), the command given at a chosen disc count until it is done.
//
// Usage: web_game_texts listing|decomposition|random <discs> [<seed>]
//   listing        游戏破解 once
//   decomposition  单步分解 until the decomposition has ended, as 自动分解 runs it
//   random         随机局面 five times from a generator seeded with <seed>; each position is
//                  printed as "position <k>", the peg of each disc, smallest first
// Prints each text the user reads as "<name> <bytes>\n<bytes>\n": the strategy box, the move
// log box and the move counter as the game set them (lines ending in CR LF), then every message
// box shown, in order, as "message title" and "message body".

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "auto_run.h"
#include "listing.h"
#include "native_game.h"
#include "practice.h"

namespace {

void print(std::string_view name, const std::string& text) {
    std::printf("%.*s %zu\n", int(name.size()), name.data(), text.size());
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kestrom;
    const std::string command = argc >= 3 ? argv[1] : "";
    const int discs = argc >= 3 ? std::atoi(argv[2]) : 0;
    const bool random = command == "random" && argc == 4;
    if ((command != "listing" && command != "decomposition" && !random) || (!random && argc != 3) ||
        discs < 1 || discs > kMaxDiscs) {
        std::fprintf(stderr,
                     "usage: %s listing|decomposition <discs 1 to %d> | random <discs> <seed>\n",
                     argv[0], kMaxDiscs);
        return 2;
    }
    QCoreApplication app(argc, argv);
    test::NativeGame game(discs);
    GameState& s = game.s;
    test::FakeView& view = game.view;
    if (random) {
        std::mt19937 generator(unsigned(std::strtoul(argv[3], nullptr, 10)));
        for (int k = 1; k <= 5; ++k) {
            startRandomPosition(s, view, generator);
            std::string pegs;
            for (int label = s.discCount; label >= 1; --label) pegs += char('0' + s.discPeg[label]);
            print("position " + std::to_string(k), pegs);
        }
    } else if (command == "listing") {
        listSolution(s, view);
    } else {
        // A bound well past the 2^(n+1) - 2 events of a decomposition, so a fault cannot hang.
        for (int step = 0; step < 4096 && stepAutoRun(s, view, AutoRun::Decomposition); ++step) {
        }
    }
    print("strategy", view.text(Control::StrategyBox));
    print("moves", view.text(Control::MoveLogBox));
    print("counter", view.at(Control::MoveCounter, 0).caption);
    for (const test::Message& m : view.messages) {
        print("message title", m.title);
        print("message body", m.body);
    }
    return 0;
}
