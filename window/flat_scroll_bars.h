#pragma once
// Scroll bars drawn flat: a plain groove, a plain handle and small arrows, in the colours of the
// application's style. The recursion picture's parts change their scroll range at nearly every
// step; the application style draws its scroll bars with full-height lines, which the raster
// painter splits over worker threads, and on a classroom machine with few cores each paint then
// costs more than the rest of the step. These are drawn with filled rectangles only.

#include <QProxyStyle>

class QAbstractScrollArea;

namespace kestrom {

class FlatScrollBars : public QProxyStyle {
  public:
    // Draws over the application's style, which it does not own.
    FlatScrollBars();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

    // Gives `area`'s scroll bars this look; the style lives as long as the area.
    static void apply(QAbstractScrollArea* area);
};

}  // namespace kestrom
