#include "board.h"

#include "geometry.h"
#include "logs.h"

namespace kestrom {

void Form_Load(GameState& s, FormView& view) {
    BuildBoard(s, view);
}

void BuildBoard(GameState& s, FormView& view) {
    s.DiscCount = 0;
    s.DiscWidthStep = WidthStep(view.formWidth());

    for (int i = 2; i <= kMaxDiscs; ++i) {
        view.load(Ctl::plate, i);
        view.setCaption(Ctl::plate, i, Dec(i) + "个盘子");
    }
    for (int p = 1; p <= 3; ++p) {
        if (p >= 2) view.load(Ctl::stick, p);
        LayoutPeg(view, p);
        view.setVisible(Ctl::stick, p, true);
    }
    // Every label is stacked on peg 1 at its own level, so a later game only has to show it;
    // narrower labels are drawn in front of wider ones.
    for (int i = 1; i <= kMaxDiscs; ++i) {
        if (i >= 2) view.load(Ctl::platelbl, i);
        SizeDisc(view, i, s.DiscWidthStep);
        PlaceDisc(view, i, 1, i);
        view.bringToFront(Ctl::platelbl, i);
        view.setVisible(Ctl::platelbl, i, false);
    }
    for (int p = 1; p <= 3; ++p) {
        if (p >= 2) view.load(Ctl::Label1, p);
        LayoutCaption(view, p);
        view.setCaption(Ctl::Label1, p, Dec(p) + "号柱");
        view.setVisible(Ctl::Label1, p, true);
    }
    LayoutLogBoxes(view);
    LayoutCounter(view);

    ResetLog(s.MoveLog, view, Ctl::Text1, kMoveLogHeader);
    ResetLog(s.StrategyLog, view, Ctl::Text2, kListingHeader);
    s.DemoIdle = true;
    s.TraceActive = false;
    s.TraceCursor = 0;
}

void NewGame(GameState& s, FormView& view, Int16 n) {
    s.MoveCount = 0;
    s.DemoStep = 0;
    ResetLog(s.MoveLog, view, Ctl::Text1, kMoveLogHeader);
    ResetLog(s.StrategyLog, view, Ctl::Text2, kListingHeader);
    view.setCaption(Ctl::Label2, 0, "");

    for (int i = 1; i <= kMaxDiscs; ++i) {
        view.setVisible(Ctl::platelbl, i, false);
        s.DiscPeg[i] = 0;
        s.DiscLevel[i] = 0;
    }
    for (int i = 1; i <= n; ++i) {
        view.setCaption(Ctl::platelbl, i, Dec(n + 1 - i));
        SizeDisc(view, i, s.DiscWidthStep);
        PlaceDisc(view, i, 1, i);
        view.setVisible(Ctl::platelbl, i, true);
        s.DiscPeg[i] = 1;
        s.DiscLevel[i] = To16(i);
        s.PegStack[1][i] = To16(i);
    }
    s.PegStack[1][0] = n;
    s.PegStack[2][0] = 0;
    s.PegStack[3][0] = 0;

    s.DemoIdle = true;
    s.TraceActive = false;
    s.TraceCursor = 0;
}

void plate_Click(GameState& s, FormView& view, Int16 index) {
    if (index < 1 || index > kMaxDiscs) return;  // the menu has entries 1 to 10 only
    s.DiscCount = index;
    NewGame(s, view, index);
}

void reload_Click(GameState& s, FormView& view) {
    NewGame(s, view, s.DiscCount);
}

}  // namespace kestrom
