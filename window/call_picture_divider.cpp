// The divider beside the recursion picture: drawn as a grip, dragged by mouse or finger (Qt
// turns a finger's touch into the same presses and moves for a widget that takes no touches).

#include "call_picture_divider.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "view_settings.h"

namespace kestrom {

CallPictureDivider::CallPictureDivider(QWidget* parent, std::function<void(int)> dragged,
                                       std::function<void()> dropped)
    : QWidget(parent), dragged_(std::move(dragged)), dropped_(std::move(dropped)) {
    setObjectName(QStringLiteral("callPictureDivider"));
    setAccessibleName(QCoreApplication::translate(kCallPictureDividerCaption.context,
                                                  kCallPictureDividerCaption.source));
    setCursor(Qt::SplitHCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CallPictureDivider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(222, 222, 222));
    p.setPen(QColor(150, 150, 150));
    p.drawLine(0, 0, 0, height());
    // A grip of dots in the middle says it can be taken hold of.
    const int x = width() / 2;
    for (int k = -2; k <= 2; ++k)
        p.fillRect(x - 1, height() / 2 + k * 6 - 1, 3, 3, QColor(110, 110, 110));
}

void CallPictureDivider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    grab_ = int(event->position().x());
    event->accept();
}

void CallPictureDivider::mouseMoveEvent(QMouseEvent* event) {
    if (grab_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
    dragged_(int(mapToParent(event->position()).x()) - grab_);
}

void CallPictureDivider::mouseReleaseEvent(QMouseEvent* event) {
    if (grab_ < 0 || event->button() != Qt::LeftButton) return;
    dragged_(int(mapToParent(event->position()).x()) - grab_);
    grab_ = -1;
    dropped_();
}

}  // namespace kestrom
