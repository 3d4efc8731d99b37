// The page's View menu: moves that glide, the size of the page's own text, the recursion picture
// beside the board, and the browser's full screen. These change how the board is shown, not the
// game: a run under way goes on.

#include "call_picture.h"
#include "geometry.h"
#include "logs.h"
#include "page_settings.h"
#include "page_view_calls.h"
#include "page_window.h"
#include "resize.h"

namespace kestrom {

void PageWindow::createViewMenu() {
    const int view = menu_.addMenu(PageMenu::kMenuBar, caption(kViewMenuCaption));
    glidesEntry_ = menu_.addEntry(
        view, caption(kGlidesCaption), "", [this] { toggleGlides(); }, page::EntryKind::CheckBox);
    // The plus key is named Plus, as "+" joins a shortcut's keys.
    const int larger =
        menu_.addEntry(view, caption(kLargerTextCaption), "Control+= Control+Plus",
                       [this] { setTextSize(largerTextSize(viewSettings_.textSize)); });
    const int smaller = menu_.addEntry(view, caption(kSmallerTextCaption), "Control+-", [this] {
        setTextSize(smallerTextSize(viewSettings_.textSize));
    });
    menu_.addEntry(view, caption(kNormalSizeCaption), "Control+0",
                   [this] { setTextSize(kNormalTextSize); });
    menu_.setEnabledWhen(larger, [this] {
        return largerTextSize(viewSettings_.textSize) != viewSettings_.textSize;
    });
    menu_.setEnabledWhen(smaller, [this] {
        return smallerTextSize(viewSettings_.textSize) != viewSettings_.textSize;
    });
    menu_.addSeparator(view);
    callPictureEntry_ = menu_.addEntry(
        view, caption(kCallPictureCaption), "F10", [this] { toggleCallPicture(); },
        page::EntryKind::CheckBox);
    const Words& words = view_->words();
    page::setCallPictureNames(words.callPictureName, words.callStackName, words.callTreeName);
    page::setCallPictureDivider(
        caption(kCallPictureDividerCaption), kLeastCallPictureShare, kMostCallPictureShare);
    page::setPegNames(fill(words.pegCaption, {decimal(1)}), fill(words.pegCaption, {decimal(2)}),
                      fill(words.pegCaption, {decimal(3)}));
    menu_.addSeparator(view);
    fullScreenEntry_ = menu_.addEntry(
        view, caption(kFullScreenCaption), "F11", [] { page::toggleFullScreen(); },
        page::EntryKind::CheckBox);
    // Greyed where the browser offers the page no full screen (in a frame that does not allow it,
    // on a phone).
    menu_.setEnabledWhen(fullScreenEntry_, [] { return page::fullScreenAvailable(); });
}

// The settings of the last visit, before the board is first laid out: that layout, at the page's
// size, takes the captions as large as their text.
void PageWindow::applyViewSettings() {
    viewSettings_ = rememberedViewSettings();
    view_->setGlides(viewSettings_.glides);
    view_->setReducedMotion(page::prefersReducedMotion());
    menu_.setChecked(glidesEntry_, viewSettings_.glides);
    menu_.setChecked(callPictureEntry_, viewSettings_.callPicture);
    tellCallPicture();
    showSpeed(std::size_t(viewSettings_.runSpeed));
    page::setTextSize(viewSettings_.textSize);
    sizeTextControls(*view_, viewSettings_.textSize);
    menu_.refresh();
}

void PageWindow::toggleGlides() {
    viewSettings_.glides = !viewSettings_.glides;
    view_->setGlides(viewSettings_.glides);
    menu_.setChecked(glidesEntry_, viewSettings_.glides);
    rememberViewSettings(viewSettings_);
}

// The text and the controls that hold it change size together, and the board is laid out once.
void PageWindow::setTextSize(int percent) {
    if (percent == viewSettings_.textSize) return;
    viewSettings_.textSize = percent;
    page::setTextSize(percent);
    route([this, percent] {
        sizeTextControls(*view_, percent);
        layOutBoard(*state_, *view_);
    });
    rememberViewSettings(viewSettings_);
}

// A share outside the divider's bounds is the default room. The picture lays itself out again in
// its new room; the board is laid out in what is left.
void PageWindow::setCallPictureShare(int share) {
    view_->landGlide();
    const bool within = share >= kLeastCallPictureShare && share <= kMostCallPictureShare;
    viewSettings_.callPictureShare = within ? share : 0;
    page::placeCallPicture(viewSettings_.callPicture, viewSettings_.callPictureShare);
    route([this] { layOutBoard(*state_, *view_); });
    rememberViewSettings(viewSettings_);
}

void PageWindow::toggleCallPicture() {
    viewSettings_.callPicture = !viewSettings_.callPicture;
    showCallPicture();
    rememberViewSettings(viewSettings_);
}

// Hidden, the picture forgets what it showed and is told nothing; shown, it is told the
// decomposition as it stands.
void PageWindow::tellCallPicture() {
    const bool on = viewSettings_.callPicture;
    view_->setCallPictureShown(on);
    page::showCallPicture(on);
    page::placeCallPicture(on, viewSettings_.callPictureShare);
    if (on) route([this] { redrawCallPicture(*state_, *view_); });
}

// The picture's panel takes its room from the board's at once, and the board is laid out in
// what is left.
void PageWindow::showCallPicture() {
    menu_.setChecked(callPictureEntry_, viewSettings_.callPicture);
    tellCallPicture();
    route([this] { layOutBoard(*state_, *view_); });
}

void PageWindow::goBackToCall(int row) {
    view_->landGlide();
    autoRun_.stop();
    route([this, row] { kestrom::goBackToCall(*state_, *view_, Int16(row)); });
}

void PageWindow::fullScreenChanged() {
    view_->landGlide();
    menu_.setChecked(fullScreenEntry_, page::fullScreen());
}

}  // namespace kestrom
