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
    fullScreen_ = entry("fullScreen", kFullScreenCaption, {QKeySequence(Qt::Key_F11)});
    fullScreen_->setCheckable(true);
    connect(fullScreen_, &QAction::triggered, this, [this](bool on) { setFullScreen(on); });
}

void MainWindow::setTextSize(int percent) {
    const bool changed = percent != settings_.textSize;
    settings_.textSize = percent;
    view_->setTextSize(percent);
    setBoardFonts(controls_, percent);
    practiceLine_->setTextSize(percent);
    route([this, percent] {
        sizeTextControls(*view_, percent);
        fitWindowToText(percent);
        layOutBoard(*state_, *view_);
    });
    showTextSizeState();
    if (changed) rememberSettings();
}

// The window grows to the smallest size at which the larger texts stay clear of the board,
// as far as the screen allows; back at 100% it has the smallest size it always had.
void MainWindow::fitWindowToText(int percent) {
    if (percent == kNormalTextSize) {
        setMinimumSize(0, 0);  // no explicit minimum: the layout gives it again
        if (layout()) layout()->invalidate();
        return;
    }
    const QSizeF outer = smallestWindowForText(*view_, controls_, percent);
    const Twips& t = view_->twips();
    const QSize frame = frameGeometry().size() - size();
    QSize smallest(t.toPixelsX(outer.width()) - frame.width(),
                   t.toPixelsY(outer.height()) - frame.height() + practiceLine_->room());
    if (const QScreen* s = screen())
        smallest = smallest.boundedTo(s->availableGeometry().size() - frame);
    setMinimumSize(smallest.expandedTo(minimumSizeHint()));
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
        showNormal();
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
    writeSettingsFile(settingsFilePath(), settings_);
}

}  // namespace kestrom
