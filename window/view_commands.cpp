// The View menu: moves that glide, the text size, full screen, and remembering them.

#include <QActionGroup>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "geometry.h"
#include "main_window.h"
#include "resize.h"
#include "settings_file.h"
#include "text_size.h"

namespace kestrom {

void MainWindow::createViewCommands() {
    QMenu* view = new QMenu(tr(kViewMenuCaption.source), this);
    view->setObjectName(QStringLiteral("viewMenu"));
    menuBar()->addMenu(view);
    auto entry = [this, view](const char* name, const CatalogueText& caption,
                              QList<QKeySequence> keys) {
        auto* action = view->addAction(tr(caption.source));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        addAction(action);  // its keys work in full screen too, wherever the focus is
        return action;
    };

    QAction* glides = entry("glides", kGlidesCaption, {});
    glides->setCheckable(true);
    glides->setChecked(settings_.glides);
    connect(glides, &QAction::toggled, this, [this](bool on) { setGlides(on); });

    largerText_ =
        entry("largerText", kLargerTextCaption,
              {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    connect(largerText_, &QAction::triggered, this,
            [this] { setTextSize(largerTextSize(settings_.textSize)); });
    smallerText_ =
        entry("smallerText", kSmallerTextCaption, {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    connect(smallerText_, &QAction::triggered, this,
            [this] { setTextSize(smallerTextSize(settings_.textSize)); });
    QAction* normal = entry("normalSize", kNormalSizeCaption, {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(normal, &QAction::triggered, this, [this] { setTextSize(kNormalTextSize); });
    showTextSizeState();

    view->addSeparator();
    callPictureEntry_ = entry("callPicture", kCallPictureCaption, {QKeySequence(Qt::Key_F10)});
    callPictureEntry_->setCheckable(true);
    callPictureEntry_->setChecked(settings_.callPicture);
    connect(callPictureEntry_, &QAction::triggered, this, [this](bool on) { setCallPicture(on); });
    //: The View menu's entry that puts the recursion picture in a window of its own, for a second
    //: screen such as a projector, and, unchecked, back beside the board
    callPictureWindowEntry_ = view->addAction(tr("递归图独立窗口"));
    callPictureWindowEntry_->setObjectName(QStringLiteral("callPictureWindow"));
    callPictureWindowEntry_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10));
    addAction(callPictureWindowEntry_);
    callPictureWindowEntry_->setCheckable(true);
    callPictureWindowEntry_->setChecked(settings_.callPictureWindow);
    connect(callPictureWindowEntry_, &QAction::triggered, this,
            [this](bool own) { setCallPictureWindow(own); });
    fullScreen_ = entry("fullScreen", kFullScreenCaption, {QKeySequence(Qt::Key_F11)});
    fullScreen_->setCheckable(true);
    connect(fullScreen_, &QAction::triggered, this, [this](bool on) { setFullScreen(on); });
}

void MainWindow::setTextSize(int percent) {
    const bool changed = percent != settings_.textSize;
    settings_.textSize = percent;
    view_->setTextSize(percent);
    setBoardFonts(controls_, percent);
    picture_->setTextSize(percent);
    practiceLine_->setTextSize(percent);
    if (program_) program_->setTextSize(percent);
    route([this, percent] {
        sizeTextControls(*view_, percent);
        fitWindowToText(percent);
        layOutBoard(*state_, *view_);
    });
    showTextSizeState();
    if (changed) rememberSettings();
}

// The window grows to the smallest size at which the larger texts stay clear of the board,
// as far as the screen allows; back at 100% it has the smallest size it always had. The
// recursion picture, while it stands beside the board, asks for its least width and the
// divider's beside that, and the window grows to give it its room where the screen has room.
void MainWindow::fitWindowToText(int percent) {
    const bool picture = callPictureBeside();
    boardLeast_ = 0;
    if (percent == kNormalTextSize && !picture) {
        setMinimumSize(0, 0);  // no explicit minimum: the layout gives it again
        if (layout()) layout()->invalidate();
        return;
    }
    const Twips& t = view_->twips();
    const QSize frame = frameGeometry().size() - size();
    QSize smallest(0, 0);
    if (percent != kNormalTextSize) {
        const QSizeF outer = smallestWindowForText(*view_, controls_, percent);
        smallest = QSize(t.toPixelsX(outer.width()) - frame.width(),
                         t.toPixelsY(outer.height()) - frame.height() + practiceLine_->room());
        boardLeast_ = smallest.width();
    }
    if (picture) smallest.rwidth() += CallPicturePanel::kLeastWidth + CallPictureDivider::kWidth;
    const QScreen* s = screen();
    if (s) smallest = smallest.boundedTo(s->availableGeometry().size() - frame);
    setMinimumSize(smallest.expandedTo(minimumSizeHint()));
    if (picture && !isFullScreen() && !isMaximized()) {
        int wanted = clientWidthWithPicture(boardLeast_);
        if (s) wanted = std::min(wanted, s->availableGeometry().width() - frame.width());
        if (width() < wanted) resize(wanted, height());
    }
    keepOnScreen();
    placeCallPicture();
}

void MainWindow::showTextSizeState() {
    largerText_->setEnabled(largerTextSize(settings_.textSize) != settings_.textSize);
    smallerText_->setEnabled(smallerTextSize(settings_.textSize) != settings_.textSize);
}

void MainWindow::setGlides(bool on) {
    view_->setGlides(on);  // turned off, a disc on its way lands
    if (settings_.glides == on) return;
    settings_.glides = on;
    rememberSettings();
}

void MainWindow::setRunSpeed(int speed) {
    autoRun_->setInterval(kRunSpeeds[speed].milliseconds);
    if (settings_.runSpeed == speed) return;
    settings_.runSpeed = speed;
    rememberSettings();
}

void MainWindow::setFullScreen(bool on) {
    if (on == isFullScreen()) return;
    if (on) {
        maximizedBeforeFullScreen_ = isMaximized();
        showFullScreen();
    } else if (maximizedBeforeFullScreen_) {
        showMaximized();
    } else {
        // The window may have grown for larger text while it filled the screen: back at its own
        // size it stays whole on the screen rather than where it stood before.
        showNormal();
        keepOnScreen();
    }
}

// The entry's check follows the window, however it entered or left full screen.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && fullScreen_)
        fullScreen_->setChecked(isFullScreen());
}

// A file that cannot be written is no concern of the pupil's: the settings last this run.
void MainWindow::rememberSettings() {
    writeSettingsFile(settingsFilePath(), settings_, pictureGeometry_);
}

}  // namespace kestrom
