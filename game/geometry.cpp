// Sizes and places of pegs, captions, discs, log boxes and the move counter for the window size.

#include "geometry.h"

#include "window_design.h"

namespace kestrom {

namespace {

// The foot of the pegs: all three share peg 1's top and height.
double pegFoot(const BoardView& view) {
    return double(view.top(Control::PegBar, 1)) + view.height(Control::PegBar, 1);
}

// Sets the left of disc label i so that it is centred on `peg`.
void centreOnPeg(const GameState& s, BoardView& view, int label, int peg) {
    const double W = boardWidth(s, view);
    const float third = float(W / 3);
    const float sixth = float(W / 6);
    const float halfWidth = float(double(view.width(Control::Disc, label)) / 2);
    view.setLeft(Control::Disc, label, float(double(third) * peg - sixth - halfWidth));
}

// Space between a lifted disc and the top end of its peg: the gap between stacked discs.
constexpr double kLiftGap = 30;

}  // namespace

bool canLayOut(const BoardView& view) {
    return view.windowWidth() >= 6000 && view.windowHeight() >= 5000;
}

float boardWidth(const GameState& s, const BoardView& view) {
    return canLayOut(view) ? view.windowWidth() : s.layoutWidth;
}

float widthStep(float windowWidth) {
    return float((double(windowWidth) / 9 * 2 - 500) / 9);
}

void sizeDisc(const GameState& s, BoardView& view, int label) {
    const double W = boardWidth(s, view);
    const float widthStep = s.discWidthStep;
    view.setHeight(Control::Disc, label,
                   float((double(view.height(Control::PegBar, 1)) - 800) / 10));
    view.setWidth(Control::Disc, label, float(W / 9 * 2 - double(float(label - 1)) * widthStep));
}

void placeDisc(const GameState& s, BoardView& view, int label, int peg, int level) {
    centreOnPeg(s, view, label, peg);
    const double h = view.height(Control::Disc, label);
    const Int16 gap = to16((level - 1) * 30L);
    view.setTop(Control::Disc, label, float(pegFoot(view) - level * h - gap));
}

void placeLifted(const GameState& s, BoardView& view, int label, int peg) {
    centreOnPeg(s, view, label, peg);
    view.setTop(Control::Disc, label, liftedTop(view, label, peg));
}

float liftedTop(const BoardView& view, int label, int peg) {
    const double h = view.height(Control::Disc, label);
    return float(double(view.top(Control::PegBar, peg)) - h - kLiftGap);
}

void layOutPeg(BoardView& view, int peg) {
    const double W = view.windowWidth();
    const double barWidth = view.width(Control::PegBar, peg);
    view.setLeft(Control::PegBar, peg, float(W / 3 * peg - (barWidth / 2 + W / 6)));
    view.setTop(Control::PegBar, peg, float(double(view.windowHeight()) / 15));
    view.setHeight(Control::PegBar, peg, float(double(view.windowHeight()) * 7 / 15));
}

void layOutCaption(BoardView& view, int peg) {
    const double captionWidth = view.width(Control::PegCaption, peg);
    const double barWidth = view.width(Control::PegBar, peg);
    view.setLeft(Control::PegCaption, peg,
                 float(view.left(Control::PegBar, peg) - (captionWidth - barWidth) / 2));
    view.setTop(
        Control::PegCaption, peg,
        float(double(view.height(Control::PegBar, peg)) + view.top(Control::PegBar, peg) + 200));
}

bool rolesUnderCaptions(const BoardView& view, double windowWidth) {
    const double caption = view.width(Control::PegCaption, 1);
    const double role = view.width(Control::PegRole, 1);
    // At the designed size a role beside its caption may reach into the next peg's third, as the
    // window is designed, but never onto the next peg's caption (a window as narrow as a phone).
    if (caption <= kPegCaptionPlace.width) return caption + role > windowWidth / 3;
    return caption / 2 + role > windowWidth / 6;
}

double pegRoleGap(const BoardView& view) {
    return double(view.height(Control::PegCaption, 1)) / 11;
}

double pegRolesRoom(const BoardView& view, double windowWidth) {
    if (!rolesUnderCaptions(view, windowWidth)) return 0;
    return double(view.height(Control::PegRole, 1)) + pegRoleGap(view);
}

void layOutPegRole(BoardView& view, int peg) {
    const double captionLeft = view.left(Control::PegCaption, peg);
    const double captionWidth = view.width(Control::PegCaption, peg);
    const double captionTop = view.top(Control::PegCaption, peg);
    const double captionHeight = view.height(Control::PegCaption, peg);
    // The role's tinted label is a gap shorter than the caption: level with it at the top, it
    // never touches the boxes below, whatever the text size.
    const double gap = pegRoleGap(view);
    view.setHeight(Control::PegRole, peg, float(captionHeight - gap));
    if (rolesUnderCaptions(view, view.windowWidth())) {
        const double roleWidth = view.width(Control::PegRole, peg);
        view.setLeft(Control::PegRole, peg, float(captionLeft + (captionWidth - roleWidth) / 2));
        view.setTop(Control::PegRole, peg, float(captionTop + captionHeight));
        return;
    }
    view.setLeft(Control::PegRole, peg, float(captionLeft + captionWidth));
    view.setTop(Control::PegRole, peg, float(captionTop));
}

void layOutLogBoxes(BoardView& view) {
    view.setLeft(Control::MoveLogBox, 0, 100);
    view.setTop(Control::MoveLogBox, 0,
                float(double(view.height(Control::PegCaption, 1)) +
                      view.top(Control::PegCaption, 1) + pegRolesRoom(view, view.windowWidth())));
    view.setHeight(Control::MoveLogBox, 0,
                   float(double(view.windowHeight()) - view.top(Control::MoveLogBox, 0) - 1100));
    view.setWidth(Control::MoveLogBox, 0, float(double(view.windowWidth()) / 2 - 200));

    view.setLeft(Control::StrategyBox, 0,
                 float(double(view.width(Control::MoveLogBox, 0)) +
                       view.left(Control::MoveLogBox, 0) + 200));
    view.setTop(Control::StrategyBox, 0, view.top(Control::MoveLogBox, 0));
    view.setHeight(Control::StrategyBox, 0, view.height(Control::MoveLogBox, 0));
    view.setWidth(Control::StrategyBox, 0,
                  float(double(view.windowWidth()) - view.left(Control::StrategyBox, 0) - 400));
}

void sizeTextControls(BoardView& view, int textSize) {
    const auto scaled = [textSize](int designed) { return float(designed * textSize / 100); };
    for (int p = 1; p <= 3; ++p) {
        view.setWidth(Control::PegCaption, p, scaled(kPegCaptionPlace.width));
        view.setHeight(Control::PegCaption, p, scaled(kPegCaptionPlace.height));
    }
    view.setWidth(Control::MoveCounter, 0, scaled(kMoveCounterPlace.width));
    view.setHeight(Control::MoveCounter, 0, scaled(kMoveCounterPlace.height));
    for (int p = 1; p <= 3; ++p) {
        view.setWidth(Control::PegRole, p, scaled(kPegRolePlace.width));
        view.setHeight(Control::PegRole, p,
                       float(double(view.height(Control::PegCaption, p)) - pegRoleGap(view)));
    }
}

void layOutCounter(BoardView& view) {
    view.setLeft(Control::MoveCounter, 0,
                 float(double(view.windowWidth()) - view.width(Control::MoveCounter, 0) - 200));
    view.setTop(Control::MoveCounter, 0, 200);
}

}  // namespace kestrom
