// The page's window: its controls as designed, and routing every event to the game.

#include "page_window.h"

#include <string>

#include "board.h"
#include "designed_controls.h"
#include "dragging.h"
#include "geometry.h"
#include "page_language.h"
#include "page_practice_calls.h"
#include "page_settings.h"
#include "page_view_calls.h"
#include "resize.h"
#include "window_design.h"

namespace kestrom {

namespace {

// The faces by name as the start of a CSS font-family list: "a", "b", ...
template <std::size_t N>
std::string quotedFaces(const char* const (&faces)[N]) {
    std::string list;
    for (const char* face : faces) list.append("\"").append(face).append("\", ");
    return list;
}

}  // namespace

PageWindow::PageWindow(bool english)
    : language_(english ? englishLanguage() : sourceLanguage()),
      programWords_(programWordsIn(language_)),
      state_(std::make_unique<GameState>()),
      autoRun_(
          [this](AutoRun run) {
              bool goesOn = false;
              // The run's moves glide within its pace.
              view_->setRunInterval(autoRun_.interval());
              route([&] { goesOn = stepAutoRun(*state_, *view_, run); });
              view_->setRunInterval(0);
              return goesOn;
          },
          [this] { showRunState(); }) {
    page::setLanguage(english, caption(catalogueText("MainWindow", "Kestrom游戏")));
    // The boxes fall back on the Song face, as the desktop's do.
    page::setFaces(quotedFaces(kSongFaces) + "serif",
                   quotedFaces(kLogBoxFaces) + quotedFaces(kSongFaces) + "monospace");
    //: The one button of a message box
    page::setMessageButton(caption(catalogueText("MainWindow", "确定")));
    createMenu();  // creates the view, with the disc-count menu it fills
    // A box brought up from the keyboard in mid-drag puts the disc held by the pointer back on
    // its peg first. A disc lifted with the peg keys stays lifted: its drop is a key too.
    view_->beforeMessage = [this] {
        if (state_->liftedLabel == 0) endDrag(*state_, *view_);
    };

    placeDesignedControls(*view_, caption(catalogueText("MainWindow", "1号")));
    route([this] { buildBoard(*state_, *view_); });
    applyViewSettings();  // as the user left them last time
    resized();            // the first display lays the board out for the page's size
    // The address's prepared moment opens next, and from then on the page answers.
    page::openAddressMomentSoon();
}

void PageWindow::command(int id) {
    view_->landGlide();
    menu_.give(id);
}

void PageWindow::discPointer(int index, DiscPointer event, int buttons, double x, double y) {
    const Twips& t = view_->twips();
    const float X = t.fromPixelsX(x);
    const float Y = t.fromPixelsY(y);
    const Int16 i = Int16(index);
    const Int16 b = Int16(buttons);
    view_->landGlide();
    if (event == DiscPointer::Down) autoRun_.stop();
    route([&] {
        switch (event) {
            case DiscPointer::Down:
                pressDisc(*state_, *view_, i, b, 0, X, Y);
                break;
            case DiscPointer::Move:
                dragDisc(*state_, *view_, i, b, 0, X, Y);
                break;
            case DiscPointer::Up:
                releaseDisc(*state_, *view_, i, b, 0, X, Y);
                break;
            case DiscPointer::Cancel:
                endDrag(*state_, *view_);
                break;
        }
    });
}

// A page too narrow for the board's layout (a phone held upright) draws the board smaller, its
// texts and the controls sized for them with it.
void PageWindow::resized() {
    view_->landGlide();
    route([this] {
        if (view_->fitToClient()) {
            page::setBoardScale(view_->boardScale());
            sizeTextControls(*view_, viewSettings_.textSize);
        }
        layOutBoard(*state_, *view_);
    });
}

void PageWindow::tick() {
    if (programPacing_) {
        playProgramPace();
        return;
    }
    view_->landGlide();
    autoRun_.tick();
}

// A running demonstration shows its check mark, and the text boxes follow their newest lines.
void PageWindow::showRunState() {
    const std::optional<AutoRun> run = autoRun_.running();
    if (run) endProgramPlay();
    menu_.setChecked(demonstrationRun_, run == AutoRun::Demonstration);
    menu_.setChecked(decompositionRun_, run == AutoRun::Decomposition);
    view_->setFollowEnd(run.has_value());
}

void PageWindow::route(const std::function<void()>& handler) {
    handler();
    view_->flushText();
    menu_.refresh();
    reservePracticeLine();
}

}  // namespace kestrom
