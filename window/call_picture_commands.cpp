// The recursion picture in the window: its panel beside the board, its entry in the View menu,
// the room it takes, and clicks on its tree going back to a call.

#include <QLayout>
#include <QScreen>
#include <algorithm>

#include "call_picture.h"
#include "main_window.h"
#include "resize.h"
#include "screen_room.h"
#include "text_size.h"

namespace kestrom {

namespace {

// The self-running runs whose pace leaves time for the picture's movement: 慢速 and 中速.
constexpr int kLeastIntervalThatMoves = 250;

// The least width the board lays out in at all (see canLayOut), in twips.
constexpr int kLeastBoardTwips = 6000;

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
    view_->setCallPicturePanel(picture_);
    divider_ = new CallPictureDivider(
        controls_.client, [this](int x) { dragDivider(x); }, [this] { rememberSettings(); });
    divider_->hide();
    controls_.besideBoard = [this] { return roomBesideBoard(); };
    // Where it stands is settled once the menu is made (see standCallPicture); until then it
    // stands hidden beside the board.
    picture_->hide();
}

void MainWindow::setCallPicture(bool on) {
    standCallPicture(on, settings_.callPictureWindow);
}

// Checked, the picture goes to its own window, shown; unchecked, it comes back beside the board
// if it shows.
void MainWindow::setCallPictureWindow(bool own) {
    standCallPicture(own || settings_.callPicture, own);
}

bool MainWindow::callPictureBeside() const {
    return picture_ && !picture_->isHidden() && picture_->parentWidget() == controls_.client;
}

int MainWindow::roomBesideBoard() const {
    if (!callPictureBeside()) return 0;
    return picture_->width() + CallPictureDivider::kWidth;
}

int MainWindow::leastBoardWidth() const {
    const Twips& t = view_->twips();
    int least = std::max(boardLeast_, t.toPixelsX(kLeastBoardTwips));
    // At the designed size the peg roles stand beside their captions: the board keeps room for
    // them there, half a peg's third for a caption's half and its role (see rolesUnderCaptions).
    // The board lays out as if it spanned the window's frame, which is wider than the client by
    // the frame's edges: the last peg stands that much further right, five sixths of it.
    if (settings_.textSize == kNormalTextSize) {
        const double besideCaption =
            view_->width(Control::PegCaption, 1) / 2.0 + view_->width(Control::PegRole, 1);
        const int edges = std::max(0, frameGeometry().width() - controls_.client->width());
        least = std::max(least, t.toPixelsX(float(6 * besideCaption)) + 5 * edges + 1);
    }
    return least;
}

int MainWindow::callPictureWidth(int clientWidth) const {
    const int share = settings_.callPictureShare;
    // Until the teacher drags the divider, the panel takes its default room: what its text asks
    // for, or the whole four-disc tree where the window has room for it.
    const int wanted =
        share > 0 ? clientWidth * share / 100
                  : CallPicturePanel::defaultWidth(clientWidth - CallPictureDivider::kWidth,
                                                   leastBoardWidth(), settings_.textSize);
    const int most = std::max(CallPicturePanel::kLeastWidth,
                              clientWidth - CallPictureDivider::kWidth - leastBoardWidth());
    return std::clamp(wanted, CallPicturePanel::kLeastWidth, most);
}

int MainWindow::clientWidthWithPicture(int boardWidth) const {
    const int board = boardWidth + CallPictureDivider::kWidth;
    const int share = settings_.callPictureShare;
    if (share > 0) return (board * 100 + (100 - share) - 1) / (100 - share);
    return board + std::max(CallPicturePanel::kLeastWidth,
                            CallPicturePanel::wantedWidth(settings_.textSize));
}

void MainWindow::standCallPicture(bool shown, bool own) {
    if (callPictureEntry_) callPictureEntry_->setChecked(shown);
    if (callPictureWindowEntry_) callPictureWindowEntry_->setChecked(own);
    const bool wasShown = !picture_->isHidden();
    const bool wasBeside = callPictureBeside();
    const int wasRoom = roomBesideBoard();
    const bool beside = shown && !own;
    if (pictureWindow_ && pictureWindow_->isVisible() && !(shown && own)) {
        pictureGeometry_ = pictureWindow_->saveGeometry();
        pictureWindow_->hide();
    }
    if (!shown && wasShown) picture_->clear();  // hidden, it is told nothing, shown, all afresh
    if (own && !pictureWindow_) {
        pictureWindow_ =
            new CallPictureWindow(this, QString::fromStdString(view_->words().callPictureName),
                                  [this] { standCallPicture(false, true); });
    }
    if (own && picture_->parentWidget() != pictureWindow_) pictureWindow_->hold(picture_);
    if (!own && picture_->parentWidget() != controls_.client) picture_->setParent(controls_.client);
    picture_->setVisible(shown);
    divider_->setVisible(beside);
    if (beside != wasBeside) {
        fitWindowToText(settings_.textSize);
        // A window of its own size grows by the picture's room, and shrinks back by it, as far
        // as the screen allows; full screen and maximized it keeps its size and the board gives
        // up room.
        if (!isFullScreen() && !isMaximized()) {
            int width = beside ? clientWidthWithPicture(this->width()) : this->width() - wasRoom;
            width = std::max(minimumWidth(), width);
            if (const QScreen* s = screen())
                width = std::min(width, s->availableGeometry().width() -
                                            (frameGeometry().width() - this->width()));
            resize(width, height());
            keepOnScreen();
        }
    }
    placeCallPicture();
    if (shown && own && isVisible() && !pictureWindow_->isVisible()) {
        pictureWindow_->showAt(pictureGeometry_, *this,
                               QSize(CallPicturePanel::wantedWidth(settings_.textSize), height()));
        // The keys stay with the board's window, where the teacher works.
        activateWindow();
    }
    route([this, shown, wasShown] {
        if (shown && !wasShown) redrawCallPicture(*state_, *view_);
        layOutBoard(*state_, *view_);
    });
    if (settings_.callPicture == shown && settings_.callPictureWindow == own) return;
    settings_.callPicture = shown;
    settings_.callPictureWindow = own;
    rememberSettings();
}

void MainWindow::dragDivider(int x) {
    const QWidget* client = controls_.client;
    const int width =
        std::clamp(client->width() - x - CallPictureDivider::kWidth, CallPicturePanel::kLeastWidth,
                   std::max(CallPicturePanel::kLeastWidth,
                            client->width() - CallPictureDivider::kWidth - leastBoardWidth()));
    const int share = std::clamp((width * 100 + client->width() / 2) / std::max(1, client->width()),
                                 kLeastCallPictureShare, kMostCallPictureShare);
    if (share == settings_.callPictureShare) return;
    settings_.callPictureShare = share;
    placeCallPicture();
    route([this] { layOutBoard(*state_, *view_); });
}

void MainWindow::placeCallPicture() {
    if (!callPictureBeside()) {
        if (divider_) divider_->hide();
        if (practiceLine_) practiceLine_->leaveRight(0);
        return;
    }
    const QWidget* client = controls_.client;
    const int width = callPictureWidth(client->width());
    const int left = client->width() - width;
    picture_->setGeometry(left, 0, width, client->height());
    picture_->raise();
    divider_->setGeometry(left - CallPictureDivider::kWidth, 0, CallPictureDivider::kWidth,
                          client->height());
    divider_->show();
    divider_->raise();
    if (practiceLine_) practiceLine_->leaveRight(width + CallPictureDivider::kWidth);
}

void MainWindow::keepOnScreen() {
    if (isFullScreen() || isMaximized() || isMinimized()) return;
    const QScreen* s = screen();
    if (!s) return;
    const QRect room = s->availableGeometry();
    // No larger than the screen's free area, frame and all: a window grown for larger text or the
    // picture beside the board before its frame was known, or while it filled the screen, gives up
    // what it cannot have. (The designed window keeps its designed size, as it always has.)
    const QSize frame = frameGeometry().size() - size();
    const QSize fits = size().boundedTo(room.size() - frame);
    const bool grown = settings_.textSize != kNormalTextSize || callPictureBeside();
    if (grown && fits != size()) {
        setMinimumSize(minimumSize().boundedTo(fits));
        resize(fits);
    }
    const QPoint place = wholeInRoom(frameGeometry(), room);
    if (place != frameGeometry().topLeft()) move(place);
}

}  // namespace kestrom
