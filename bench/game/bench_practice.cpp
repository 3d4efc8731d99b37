// Following the recursion costs the same at its last move as at its first, and little more than
// plain play: a scripted pupil makes all 1,023 moves of ten discs through the game's own checks,
// once following the recursion and once in a plain game, on a view that draws nothing but asks
// for the marks of the call at work, so that only the game's own work is timed. Prints the
// medians of the ratios of several runs.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "board.h"
#include "hint.h"
#include "moves.h"
#include "practice.h"

namespace kestrom {
namespace {

// A window that keeps its controls' places and draws nothing.
class UndrawnView : public BoardView {
  public:
    void createMember(Control, int) override {}
    float left(Control c, int i) const override { return place(c, i)[0]; }
    float top(Control c, int i) const override { return place(c, i)[1]; }
    float width(Control c, int i) const override { return place(c, i)[2]; }
    float height(Control c, int i) const override { return place(c, i)[3]; }
    void setLeft(Control c, int i, float v) override { place(c, i)[0] = v; }
    void setTop(Control c, int i, float v) override { place(c, i)[1] = v; }
    void setWidth(Control c, int i, float v) override { place(c, i)[2] = v; }
    void setHeight(Control c, int i, float v) override { place(c, i)[3] = v; }
    void setCaption(Control, int, const std::string&) override {}
    void setVisible(Control, int, bool) override {}
    void bringToFront(Control, int) override {}
    void setAccessibleName(Control, int, const std::string&) override {}
    void setAccessibleDescription(Control, int, const std::string&) override {}
    void setText(Control, std::string_view, std::size_t) override {}
    float windowWidth() const override { return 14730; }
    float windowHeight() const override { return 8220; }
    void showMessage(const std::string&, const std::string&) override {}
    const Words& words() const override { return words_; }
    bool drawsCallMarks() const override { return true; }

  private:
    float* place(Control c, int i) const { return places_[int(c)][std::clamp(i, 0, 15)]; }
    mutable float places_[8][16][4] = {};
    Words words_ = wordsIn(sourceLanguage());
};

using Clock = std::chrono::steady_clock;

// The seconds the first 100 moves, the last 100 moves and all 1,023 moves of ten discs take,
// each move the shortest way's next, each hundred timed as one piece of work.
struct Times {
    double first = 0, last = 0, all = 0;
};

Times playTenDiscs(bool following) {
    GameState s;
    UndrawnView view;
    buildBoard(s, view);
    chooseDiscCount(s, view, 10);
    if (following) startFollowing(s, view);
    auto play = [&](int moves) {
        const auto start = Clock::now();
        for (int i = 0; i < moves; ++i) {
            const HintMove next = nextMoveToPegThree(s);
            const Int16 label = Int16(11 - next.disc);
            s.dragStartLeft = view.left(Control::Disc, label);
            s.dragStartTop = view.top(Control::Disc, label);
            checkMove(s, view, label, next.from, next.to);
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    Times t;
    t.first = play(100);
    const double middle = play(1023 - 200);
    t.last = play(100);
    t.all = t.first + middle + t.last;
    if (s.pegStack[3][0] != 10) std::abort();  // the scripted pupil must have solved it
    return t;
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace
}  // namespace kestrom

int main() {
    using namespace kestrom;
    std::vector<double> lastToFirst, practiceToPlain;
    for (int run = 0; run < 51; ++run) {
        const Times follow = playTenDiscs(true), plain = playTenDiscs(false);
        lastToFirst.push_back(follow.last / follow.first);
        practiceToPlain.push_back(follow.all / plain.all);
    }
    std::printf("following the recursion, 10 discs: last 100 moves / first 100 moves: %.2f\n",
                median(lastToFirst));
    std::printf("one move following the recursion / one move of plain play: %.2f\n",
                median(practiceToPlain));
}
