// Disc labels forward their mouse events, with the buttons held, to the game.

#include "disc_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace kestrom {

namespace {

int buttonState(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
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
void DiscLabel::paintEvent(QPaintEvent* event) {
    if (marked_) {
        QPainter painter(this);
        const QRect edge = rect();
        painter.fillRect(edge, QColor(0, 0, 0));
        painter.fillRect(edge.adjusted(1, 1, -1, -1), QColor(255, 200, 0));
        const QRect inside = edge.adjusted(4, 4, -4, -4);
        if (inside.isValid()) painter.fillRect(inside, palette().color(backgroundRole()));
    }
    QLabel::paintEvent(event);
}

void DiscLabel::forward(Event kind, QMouseEvent* event, int buttons) {
    event->accept();
    if (handler_) handler_(index_, kind, buttons, event->position().x(), event->position().y());
}

}  // namespace kestrom
