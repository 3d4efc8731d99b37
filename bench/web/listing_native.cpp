// The native side of the page's 游戏破解 benchmark: the game code listing the solution for n
// discs on a recording window whose text boxes keep their text by appending what the game added
// (the least any window can do with a growing log). One untimed listing warms the caches, then
// each of `runs` listings is timed alone; prints one line per run, in milliseconds.
//
// Usage: web_listing_native <discs> <runs>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "board.h"
#include "fake_view.h"
#include "listing.h"

namespace {

class AppendingView : public kestrom::test::FakeView {
  public:
    using FakeView::FakeView;
    void setText(kestrom::Control box, std::string_view text, std::size_t kept) override {
        std::string& shown = boxes[box];
        shown.resize(kept);
        shown.append(text.substr(kept));
    }
    std::map<kestrom::Control, std::string> boxes;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace kestrom;
    const int discs = argc == 3 ? std::atoi(argv[1]) : 0;
    const int runs = argc == 3 ? std::atoi(argv[2]) : 0;
    if (discs < 1 || discs > kMaxDiscs || runs < 1) {
        std::fprintf(stderr, "usage: %s <discs 1 to %d> <runs>\n", argv[0], kMaxDiscs);
        return 2;
    }
    AppendingView view(9000, 7500);
    GameState s;
    buildBoard(s, view);
    chooseDiscCount(s, view, Int16(discs));
    listSolution(s, view);
    const std::size_t size = view.boxes[Control::StrategyBox].size();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        listSolution(s, view);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (view.boxes[Control::StrategyBox].size() != size) return 1;
        std::printf("%.4f\n", took.count());
    }
    return 0;
}
