// Flat scroll bars for the recursion picture's parts.

#include "flat_scroll_bars.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <algorithm>

namespace kestrom {

namespace {

// A small triangle in `r` pointing the way `arrow` says, filled.
void drawArrow(QPainter* p, const QRect& r, QStyle::SubControl arrow, bool horizontal,
               const QColor& colour) {
    const int s = std::max(2, std::min(r.width(), r.height()) / 4);
    const QPoint c = r.center();
    const bool back = arrow == QStyle::SC_ScrollBarSubLine;
    // The tip `d` from the centre along the bar, the base `d` behind it, `s` either side.
    const int d = back ? -s : s;
    QPolygon t;
    if (horizontal)
        t << QPoint(c.x() + d, c.y()) << QPoint(c.x() - d, c.y() - s)
          << QPoint(c.x() - d, c.y() + s);
    else
        t << QPoint(c.x(), c.y() + d) << QPoint(c.x() - s, c.y() - d)
          << QPoint(c.x() + s, c.y() - d);
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->drawPolygon(t);
}

}  // namespace

FlatScrollBars::FlatScrollBars() : QProxyStyle() {}

void FlatScrollBars::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QPalette& pal = bar->palette;
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const bool enabled = bar->state & State_Enabled;
    painter->save();
    painter->fillRect(bar->rect, pal.color(QPalette::Window).darker(104));
    const QColor ink = enabled ? pal.color(QPalette::WindowText) : pal.color(QPalette::Mid);
    for (const SubControl arrow : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
        const QRect r = subControlRect(CC_ScrollBar, bar, arrow, widget);
        if (r.isEmpty()) continue;
        if (bar->activeSubControls & arrow && bar->state & State_Sunken)
            painter->fillRect(r, pal.color(QPalette::Mid));
        drawArrow(painter, r, arrow, horizontal, ink);
    }
    QRect handle = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    if (enabled && !handle.isEmpty() && bar->maximum > bar->minimum) {
        handle = horizontal ? handle.adjusted(0, 2, 0, -2) : handle.adjusted(2, 0, -2, 0);
        const bool active = bar->activeSubControls & SC_ScrollBarSlider;
        QColor fill = pal.color(QPalette::Mid);
        if (active) fill = fill.darker(bar->state & State_Sunken ? 125 : 110);
        painter->fillRect(handle, fill);
    }
    painter->restore();
}

void FlatScrollBars::apply(QAbstractScrollArea* area) {
    auto* style = new FlatScrollBars;
    style->setParent(area);
    area->verticalScrollBar()->setStyle(style);
    area->horizontalScrollBar()->setStyle(style);
}

}  // namespace kestrom
