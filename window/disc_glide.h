#pragma once
// The picture of a disc that the program moved by itself, travelling to the place the game has
// already given it: one animation moves that disc's widget alone, in front of everything, up
// its peg, across and down (see glide.h), one step per frame of the display. Nothing else is
// laid out or waits for it; the next event lands it first.

#include <QPoint>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include "board_view.h"
#include "twips.h"

namespace kestrom {

class DiscGlide : public QObject {
  public:
    DiscGlide(QObject* parent, Twips twips);

    // Lands any disc still on its way, then takes `disc`, which stands at its new place, back
    // to where the glide starts and sends it along the glide's way for `milliseconds`.
    void start(QWidget* disc, const Glide& glide, int milliseconds);

    // Puts a disc on its way on its place at once; does nothing when none glides.
    void land();

    // The disc on its way, or none.
    QWidget* disc() const { return disc_; }
    // Where that disc lands, in pixels of the client area.
    QPoint landing() const { return landing_; }

  private:
    void frame(double progress);

    Twips twips_;
    QVariantAnimation animation_;
    QPointer<QWidget> disc_;
    Glide glide_{};
    QPoint landing_;
};

}  // namespace kestrom
