// The practice line along the bottom of the client area.

#include "practice_line.h"

#include <QEvent>
#include <algorithm>

#include "fonts.h"
#include "text_size.h"

namespace kestrom {

namespace {

// Room around the text, so that it stands clear of the window's edges and of the boxes above.
constexpr int kMargin = 4;

}  // namespace

PracticeLine::PracticeLine(QWidget* client) : QLabel(client) {
    setObjectName(QStringLiteral("practiceLine"));
    setWordWrap(true);
    setMargin(kMargin);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    // Set apart from the white board on the tint of the call at work, in the dark brown of the
    // pegs' parts, so that a pupil's eye finds it after a move is taken back.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 240, 196));
    p.setColor(QPalette::WindowText, QColor(90, 60, 0));
    setPalette(p);
    setTextSize(kNormalTextSize);
    hide();
    client->installEventFilter(this);
}

void PracticeLine::say(const QString& line) {
    if (line == text()) return;  // heard once per change
    setText(line);
    place();
}

void PracticeLine::setReserved(bool reserved) {
    if (reserved == reserved_) return;
    reserved_ = reserved;
    place();
    setVisible(reserved);
    if (reserved) raise();
}

int PracticeLine::room() const {
    if (!reserved_) return 0;
    const int oneLine = fontMetrics().height() + 2 * kMargin;
    return std::max(oneLine, heightForWidth(parentWidget()->width() - right_));
}

void PracticeLine::leaveRight(int pixels) {
    if (pixels == right_) return;
    right_ = pixels;
    place();
}

void PracticeLine::setTextSize(int percent) {
    setFont(songFont(scaledPoints(kCaptionPoints, percent), false));
    place();
}

bool PracticeLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    return QLabel::eventFilter(watched, event);
}

void PracticeLine::place() {
    const QWidget* client = parentWidget();
    const int height = room();
    setGeometry(0, client->height() - height, client->width() - right_, height);
}

}  // namespace kestrom
