// The recursion picture's own window: where it opens, and closing it.

#include "call_picture_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "screen_room.h"

namespace kestrom {

CallPictureWindow::CallPictureWindow(QWidget* owner, const QString& title,
                                     std::function<void()> closed)
    : QWidget(owner, Qt::Window), closed_(std::move(closed)) {
    setObjectName(QStringLiteral("callPictureOwnWindow"));
    setWindowTitle(title);
    setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The keys of the board's window (the game's commands, F10 and the View menu's) work here
    // too: a teacher who clicked a call in the tree goes on with F6 without going back.
    for (QAction* action : owner->findChildren<QAction*>())
        if (!action->shortcuts().isEmpty()) addAction(action);
}

void CallPictureWindow::hold(QWidget* panel) {
    layout()->addWidget(panel);
}

void CallPictureWindow::showAt(const QByteArray& geometry, const QWidget& beside, QSize size) {
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        const QScreen* home = beside.screen();
        const QScreen* other = nullptr;
        for (const QScreen* s : QGuiApplication::screens())
            if (s != home && !other) other = s;
        if (other) {
            // A second screen, a projector say: the picture takes most of it.
            const QRect room = other->availableGeometry();
            resize(room.size() * 3 / 4);
            move(room.center() - rect().center());
        } else {
            const QRect room = home ? home->availableGeometry() : QRect(QPoint(0, 0), size);
            resize(size.boundedTo(room.size()));
            move(beside.frameGeometry().right() + 1, beside.frameGeometry().top());
        }
    }
    show();
    keepWhole();
    raise();
}

// Once shown, its frame is known: the window, frame and all, no larger than its screen's free
// area and whole on it, wherever it was put or restored to.
void CallPictureWindow::keepWhole() {
    if (isMaximized() || isFullScreen()) return;
    const QScreen* s = screen();
    if (!s) return;
    const QRect room = s->availableGeometry();
    const QSize frame = frameGeometry().size() - this->size();
    const QSize fits = this->size().boundedTo(room.size() - frame);
    if (fits != this->size()) resize(fits);
    const QPoint place = wholeInRoom(frameGeometry(), room);
    if (place != frameGeometry().topLeft()) move(place);
}

void CallPictureWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (closed_) closed_();
}

}  // namespace kestrom
