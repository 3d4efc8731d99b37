// The recursion picture in the window: its panel beside the board, its entry in the View menu,
// the room it takes, and clicks on its tree going back to a call.

#include <QLayout>
#include <QScreen>
#include <algorithm>

#include "call_picture.h"
#include "main_window.h"
#include "resize.h"
#include "text_size.h"

namespace kestrom {

namespace {

// The self-running runs whose pace leaves time for the picture's movement: 慢速 and 中速.
constexpr int kLeastIntervalThatMoves = 250;

}  // namespace

void MainWindow::createCallPicture() {
    picture_ = new CallPicturePanel(
        controls_.client, view_->words(),
        [this](int row) {
            autoRun_->stop();  // as for any command, a running run ends first
            route([this, row] { goBackToCall(*state_, *view_, Int16(row)); });
        },
        [this] {
            const int interval = controls_.runInterval ? controls_.runInterval() : 0;
            return view_->glides() && (interval == 0 || interval >= kLeastIntervalThatMoves);
        });
    picture_->setVisible(settings_.callPicture);
    view_->setCallPicturePanel(picture_);
}

void MainWindow::setCallPicture(bool on) {
    if (callPictureEntry_) callPictureEntry_->setChecked(on);
    if (on == !picture_->isHidden()) return;
    const int panel = on ? CallPicturePanel::wantedWidth(settings_.textSize) : picture_->width();
    if (!on) picture_->clear();  // hidden, it is told nothing, and shown, told all afresh
    picture_->setVisible(on);
    fitWindowToText(settings_.textSize);
    // A window of its own size grows by the panel's width, and shrinks back by it, as far as the
    // screen allows; full screen and maximized it keeps its size and the board gives up room.
    if (!isFullScreen() && !isMaximized()) {
        int width = std::max(minimumWidth(), on ? this->width() + panel : this->width() - panel);
        if (const QScreen* s = screen())
            width = std::min(
                width, s->availableGeometry().width() - (frameGeometry().width() - this->width()));
        resize(width, height());
        keepOnScreen();
    }
    placeCallPicture();
    route([this, on] {
        if (on) redrawCallPicture(*state_, *view_);
        layOutBoard(*state_, *view_);
    });
    if (settings_.callPicture == on) return;
    settings_.callPicture = on;
    rememberSettings();
}

void MainWindow::placeCallPicture() {
    if (!picture_ || picture_->isHidden()) {
        if (practiceLine_) practiceLine_->leaveRight(0);
        return;
    }
    const QWidget* client = controls_.client;
    const int width =
        CallPicturePanel::defaultWidth(client->width(), boardLeast_, settings_.textSize);
    picture_->setGeometry(client->width() - width, 0, width, client->height());
    picture_->raise();
    if (practiceLine_) practiceLine_->leaveRight(width);
}

void MainWindow::keepOnScreen() {
    if (isFullScreen() || isMaximized() || isMinimized()) return;
    const QScreen* s = screen();
    if (!s) return;
    const QRect room = s->availableGeometry();
    const QRect f = frameGeometry();
    const int x =
        std::clamp(f.x(), room.left(), std::max(room.left(), room.right() + 1 - f.width()));
    const int y =
        std::clamp(f.y(), room.top(), std::max(room.top(), room.bottom() + 1 - f.height()));
    if (QPoint(x, y) != f.topLeft()) move(x, y);
}

}  // namespace kestrom
