#include "geometry.h"

#include "game_state.h"

namespace kestrom {

namespace {

// The foot of the pegs: all three share peg 1's top and height.
double PegFoot(const FormView& view) {
    return double(view.top(Ctl::stick, 1)) + view.height(Ctl::stick, 1);
}

}  // namespace

float WidthStep(float formWidth) {
    return float((double(formWidth) / 9 * 2 - 500) / 9);
}

void SizeDisc(FormView& view, int label, float widthStep) {
    const double W = view.formWidth();
    view.setHeight(Ctl::platelbl, label, float((double(view.height(Ctl::stick, 1)) - 800) / 10));
    view.setWidth(Ctl::platelbl, label, float(W / 9 * 2 - double(float(label - 1)) * widthStep));
}

void PlaceDisc(FormView& view, int label, int peg, int level) {
    const double W = view.formWidth();
    const float third = float(W / 3);
    const float sixth = float(W / 6);
    const float halfWidth = float(double(view.width(Ctl::platelbl, label)) / 2);
    view.setLeft(Ctl::platelbl, label, float(double(third) * peg - sixth - halfWidth));

    const double h = view.height(Ctl::platelbl, label);
    const Int16 gap = To16((level - 1) * 30L);
    view.setTop(Ctl::platelbl, label, float(PegFoot(view) - level * h - gap));
}

void LayoutPeg(FormView& view, int peg) {
    const double W = view.formWidth();
    const double barWidth = view.width(Ctl::stick, peg);
    view.setLeft(Ctl::stick, peg, float(W / 3 * peg - (barWidth / 2 + W / 6)));
    view.setTop(Ctl::stick, peg, float(double(view.formHeight()) / 15));
    view.setHeight(Ctl::stick, peg, float(double(view.formHeight()) * 7 / 15));
}

void LayoutCaption(FormView& view, int peg) {
    const double captionWidth = view.width(Ctl::Label1, peg);
    const double barWidth = view.width(Ctl::stick, peg);
    view.setLeft(Ctl::Label1, peg,
                 float(view.left(Ctl::stick, peg) - (captionWidth - barWidth) / 2));
    view.setTop(Ctl::Label1, peg,
                float(double(view.height(Ctl::stick, peg)) + view.top(Ctl::stick, peg) + 200));
}

void LayoutLogBoxes(FormView& view) {
    view.setLeft(Ctl::Text1, 0, 100);
    view.setTop(Ctl::Text1, 0,
                float(double(view.height(Ctl::Label1, 1)) + view.top(Ctl::Label1, 1)));
    view.setHeight(Ctl::Text1, 0,
                   float(double(view.formHeight()) - view.top(Ctl::Text1, 0) - 1100));
    view.setWidth(Ctl::Text1, 0, float(double(view.formWidth()) / 2 - 200));

    view.setLeft(Ctl::Text2, 0,
                 float(double(view.width(Ctl::Text1, 0)) + view.left(Ctl::Text1, 0) + 200));
    view.setTop(Ctl::Text2, 0, view.top(Ctl::Text1, 0));
    view.setHeight(Ctl::Text2, 0, view.height(Ctl::Text1, 0));
    view.setWidth(Ctl::Text2, 0, float(double(view.formWidth()) - view.left(Ctl::Text2, 0) - 400));
}

void LayoutCounter(FormView& view) {
    view.setLeft(Ctl::Label2, 0,
                 float(double(view.formWidth()) - view.width(Ctl::Label2, 0) - 200));
    view.setTop(Ctl::Label2, 0, 200);
}

}  // namespace kestrom
