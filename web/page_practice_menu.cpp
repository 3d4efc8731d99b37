// The page's Practice menu: following the recursion, a random position to solve, the panel in
// which pupils write their own program, and the link that opens the board (and the program) as
// it stands again; the prepared moment of the page's address, opened as
// the page starts; and the practice line's room below the board.

#include <random>

#include "page_practice_calls.h"
#include "page_window.h"
#include "practice.h"

namespace kestrom {

// Between the recursion's menu and the View menu. Random positions come from a generator of the
// page's own, seeded anew at each visit unless the address names a seed.
void PageWindow::createPracticeMenu() {
    const std::optional<unsigned> seed = page::randomSeed();
    random_.seed(seed ? *seed : std::random_device{}());
    const int practice = menu_.addMenu(PageMenu::kMenuBar, caption(kPracticeMenuCaption));
    addCommand(practice, kFollowCaption, "Control+F6", startFollowing);
    addCommand(practice, kRandomPositionCaption, "Control+F5",
               [this](GameState& s, BoardView& v) { startRandomPosition(s, v, random_); });
    createProgramEntry(practice);
    // Copying changes nothing on the board: a demonstration running goes on.
    menu_.addEntry(practice, caption(kCopyLinkCaption), "",
                   [this] { route([this] { copyLink(); }); });
}

// The address after '#' becomes the board's prepared moment, and the whole address goes onto the
// clipboard; where the browser refuses, a box shows it for the user to copy.
void PageWindow::copyLink() {
    std::string fields = preparedMomentOf(*state_);
    if (!addProgramToLink(fields)) return;
    page::setAddressFragment(fields);
    const std::string link = page::addressWithoutFragment() + (fields.empty() ? "" : "#" + fields);
    if (!page::copyToClipboard(link)) view_->showMessage(link, caption(kCopyLinkCaption));
}

// The page answers from here on; a malformed moment shows why in a box over the start-up board,
// and leaves the address bar as its box comes up, so that a reload opens the page plainly; a
// program that cannot be read leaves the moment unopened as well.
void PageWindow::openAddressMoment() {
    page::boardReady();
    auto fields = addressFields(page::addressFragment());
    std::optional<std::string> program;
    if (!takeLinkProgram(fields, program)) {
        page::forgetAddressFragment();
        return;
    }
    const PreparedMoment moment = readPreparedMoment(fields, view_->words());
    if (!moment.error.empty()) page::forgetAddressFragment();
    route([this, &moment] { openPreparedMoment(*state_, *view_, moment); });
    if (program && moment.error.empty()) openLinkProgram(*program);
}

// The practice line holds its room for as long as a practice runs, so that the board does not
// move each time a slip is told and put right.
void PageWindow::reservePracticeLine() {
    const bool practising = state_->practice.kind != Practice::Kind::None;
    if (practising == practiceLineReserved_) return;
    practiceLineReserved_ = practising;
    page::reservePracticeLine(practising);
}

void WebBoardView::setPracticeLine(const std::string& line) {
    page::setPracticeLine(line);
}

}  // namespace kestrom
