// Disc labels forward their mouse events, with the buttons held, to the game, and draw their
// number inside the disc.

#include "disc_label.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kestrom {

namespace {

int buttonState(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// Whether the ink of `text` set in `font`, centred from top to bottom, fits inside `area`.
bool fits(const QString& text, const QFont& font, QSizeF area) {
    const QFontMetricsF m(font);
    return m.tightBoundingRect(text).height() <= area.height() &&
           m.horizontalAdvance(text) <= area.width();
}

// Whether it also fits where the label puts it: the whole line, not the ink, centred.
bool fitsAsLabelDraws(const QString& text, const QFont& font, QRectF area) {
    const QFontMetricsF m(font);
    const qreal baseline = area.top() + (area.height() - m.height()) / 2 + m.ascent();
    const QRectF ink = m.tightBoundingRect(text).translated(area.left(), baseline);
    return ink.top() >= area.top() && ink.bottom() <= area.bottom() &&
           m.horizontalAdvance(text) <= area.width();
}

}  // namespace

DiscLabel::DiscLabel(int index, QWidget* parent, Handler handler)
    : QLabel(parent), index_(index), handler_(std::move(handler)) {}

// A press counts the button that went down together with any already held, a release the
// one that came up together with any still held, so "the left button alone" means just that.
void DiscLabel::mousePressEvent(QMouseEvent* event) {
    forward(Event::Down, event, buttonState(event->buttons() | event->button()));
}

void DiscLabel::mouseMoveEvent(QMouseEvent* event) {
    forward(Event::Move, event, buttonState(event->buttons()));
}

void DiscLabel::mouseReleaseEvent(QMouseEvent* event) {
    forward(Event::Up, event, buttonState(event->buttons() | event->button()));
}

void DiscLabel::setMarked(bool marked) {
    if (marked == marked_) return;
    marked_ = marked;
    update();
}

// The background is filled before this runs; the outline goes on it and the number over both.
void DiscLabel::paintMark() {
    QPainter painter(this);
    const QRect edge = rect();
    painter.fillRect(edge, QColor(0, 0, 0));
    painter.fillRect(edge.adjusted(1, 1, -1, -1), QColor(255, 200, 0));
    const QRect inside = edge.adjusted(4, 4, -4, -4);
    if (inside.isValid()) painter.fillRect(inside, palette().color(backgroundRole()));
}

void DiscLabel::forward(Event kind, QMouseEvent* event, int buttons) {
    event->accept();
    if (handler_) handler_(index_, kind, buttons, event->position().x(), event->position().y());
}

void DiscLabel::fitNumber() {
    const QString shown = text();
    const QFont wanted = font();
    if (fit_.text == shown && fit_.font == wanted && fit_.size == size()) return;
    // A little of the disc shows above and below the number, which would look cramped (and lose
    // its anti-aliased edge) touching both.
    const QRectF inside = contentsRect();
    const qreal margin = std::max(1.0, inside.height() * 0.08);
    const QRectF area = inside.adjusted(0, margin, -1, -margin);
    QFont fitted = wanted;
    const bool asLabel = shown.isEmpty() || fitsAsLabelDraws(shown, wanted, area);
    if (!asLabel && !fits(shown, wanted, area.size())) {
        // Scale by the ink's overshoot, then step down until the hinted glyphs fit too.
        const QFontMetricsF m(wanted);
        const qreal scale = std::min(area.height() / m.tightBoundingRect(shown).height(),
                                     area.width() / m.horizontalAdvance(shown));
        qreal points = std::max(1.0, std::floor(wanted.pointSizeF() * scale * 4) / 4);
        fitted.setPointSizeF(points);
        while (points > 1 && !fits(shown, fitted, area.size())) {
            points -= 0.25;
            fitted.setPointSizeF(points);
        }
    }
    fit_ = {shown, wanted, size(), fitted, asLabel};
}

void DiscLabel::paintEvent(QPaintEvent* event) {
    if (marked_) paintMark();
    fitNumber();
    if (fit_.asLabel) {
        QLabel::paintEvent(event);  // the number fits as designed: drawn as the label draws it
        return;
    }
    // At the left as the label aligns it, its ink centred from top to bottom.
    QPainter painter(this);
    painter.setFont(fit_.fitted);
    painter.setPen(palette().color(foregroundRole()));
    const QRectF area = contentsRect();
    const QRectF ink = QFontMetricsF(fit_.fitted).tightBoundingRect(text());
    painter.drawText(QPointF(area.left(), area.center().y() - ink.center().y()), text());
}

}  // namespace kestrom
