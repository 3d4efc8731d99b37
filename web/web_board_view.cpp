// The game's view of the page: controls by kind and index in twips, the text boxes, the
// disc-count entries and the message box.

#include "web_board_view.h"

#include <algorithm>
#include <stdexcept>

#include "glide.h"
#include "page_calls.h"
#include "page_frame.h"

namespace kestrom {

namespace {

// Carries the game's board operations to the page: positions and sizes go through `twips_` between
// twips and CSS pixels, disc-count entries go to the page menu, and the two text boxes go to their
// `TextBox` objects. Setters that move, size or hide a disc first land that disc if it is gliding.
// Calls to the recursion picture carry how long their change should take to move, from
// `pictureMoving`. A message box first lands any glide, runs the `beforeMessage` hook and flushes
// both text boxes, in that order.
int control(Control c) {
    return int(c);
}

// The picture's short movement, which fits in a step of the slow and the medium pace.
constexpr int kPictureMoveMilliseconds = 150;

}  // namespace

// Each text box is bound to the page control numbered by its `Control` kind.
WebBoardView::WebBoardView(Words words, PageMenu& menu, int discCountMenu,
                           std::function<void(int)> discCountChosen)
    : words_(std::move(words)),
      menu_(menu),
      discCountMenu_(discCountMenu),
      discCountChosen_(std::move(discCountChosen)),
      moveLogBox_(control(Control::MoveLogBox)),
      strategyBox_(control(Control::StrategyBox)) {}

void WebBoardView::addDiscCountEntry(int index, const std::string& caption) {
    // `at` throws for an index outside 0 to 10, the size of `discCountEntries_`. The callback
    // keeps `index`, so choosing the entry calls `discCountChosen_` with that same index.
    discCountEntries_.at(index) =
        menu_.addEntry(discCountMenu_, caption, "", [this, index] { discCountChosen_(index); });
}

void WebBoardView::createMember(Control array, int index) {
    switch (array) {
        case Control::PegBar:
        case Control::Disc:
        case Control::PegCaption:
        case Control::PegRole:
            page::createMember(control(array), index);
            return;
        case Control::DiscCountEntry:
            // A new disc-count entry starts with the caption of entry 1, so entry 1 must already
            // have been added.
            addDiscCountEntry(index, menu_.caption(discCountEntries_.at(1)));
            return;
        default:
            throw std::invalid_argument("not a control array");
    }
}

// The getters read the element's pixels back from the page and turn them into twips at the current
// scale.
float WebBoardView::left(Control c, int i) const {
    return twips_.fromPixelsX(page::left(control(c), i));
}
float WebBoardView::top(Control c, int i) const {
    return twips_.fromPixelsY(page::top(control(c), i));
}
float WebBoardView::width(Control c, int i) const {
    return twips_.fromPixelsX(page::width(control(c), i));
}
float WebBoardView::height(Control c, int i) const {
    return twips_.fromPixelsY(page::height(control(c), i));
}

void WebBoardView::setLeft(Control c, int i, float twips) {
    landIfGliding(c, i);
    page::setLeft(control(c), i, twips_.toPixelsX(twips));
}
void WebBoardView::setTop(Control c, int i, float twips) {
    landIfGliding(c, i);
    page::setTop(control(c), i, twips_.toPixelsY(twips));
}
void WebBoardView::setWidth(Control c, int i, float twips) {
    landIfGliding(c, i);
    // A negative twips size reaches the page as 0 pixels.
    page::setWidth(control(c), i, std::max(0, twips_.toPixelsX(twips)));
}
void WebBoardView::setHeight(Control c, int i, float twips) {
    landIfGliding(c, i);
    page::setHeight(control(c), i, std::max(0, twips_.toPixelsY(twips)));
}

void WebBoardView::setCaption(Control c, int i, const std::string& caption) {
    // Disc-count entries are menu entries, not page controls, so they go to the menu by the handle
    // kept for their index.
    if (c == Control::DiscCountEntry)
        menu_.setCaption(discCountEntries_.at(i), caption);
    else
        page::setCaption(control(c), i, caption);
}

void WebBoardView::setVisible(Control c, int i, bool visible) {
    landIfGliding(c, i);
    if (c == Control::DiscCountEntry)
        menu_.setVisible(discCountEntries_.at(i), visible);
    else
        page::setVisible(control(c), i, visible);
}

void WebBoardView::bringToFront(Control c, int i) {
    page::bringToFront(control(c), i);
}

void WebBoardView::setAccessibleName(Control c, int i, const std::string& name) {
    page::setAccessibleName(control(c), i, name);
}

void WebBoardView::setAccessibleDescription(Control c, int i, const std::string& text) {
    page::setAccessibleDescription(control(c), i, text);
}

TextBox& WebBoardView::box(Control c) {
    if (c == Control::MoveLogBox) return moveLogBox_;
    if (c == Control::StrategyBox) return strategyBox_;
    throw std::invalid_argument("not a text box");
}

void WebBoardView::setText(Control c, std::string_view text, std::size_t kept) {
    box(c).setLog(text, kept);
}

float WebBoardView::windowWidth() const {
    // The page frame's size is added, so the game is given a window size that includes the frame.
    return twips_.fromPixelsX(page::clientWidth()) + kPageFrameWidth;
}

bool WebBoardView::fitToClient() {
    const double perPixel = boardTwipsPerPixel(page::clientWidth());
    // An unchanged scale returns false, and no relayout follows.
    if (perPixel == twipsPerPixel_) return false;
    // Any glide is landed while the old scale still holds.
    landGlide();
    twipsPerPixel_ = perPixel;
    // The pixels per inch come from 1440 twips to the inch: 15 twips per pixel gives 96, the
    // default, and 20 gives 72.
    twips_ = Twips(1440 / perPixel, 1440 / perPixel);
    return true;
}

float WebBoardView::windowHeight() const {
    return twips_.fromPixelsY(page::clientHeight()) + kPageFrameHeight;
}

void WebBoardView::showMessage(const std::string& body, const std::string& title) {
    landGlide();  // the box shows the board as it stands
    // The hook is optional; it runs after the glide lands and before the text is flushed.
    if (beforeMessage) beforeMessage();
    flushText();  // the board and the logs as they stand behind the box
    page::showMessage(body, title);
}

void WebBoardView::markDisc(int label, const std::string& description) {
    page::markDisc(label, description);
}

void WebBoardView::markStrategyLine(int line, LineMark mark) {
    strategyBox_.markLine(line, mark);
}

int WebBoardView::pictureMoving() const {
    // With a run interval of 100 ms, the interval does not exceed 150, so the picture changes at
    // once (0). With an interval of 0, a command the user gave, it moves for 150 ms when glides
    // are on and reduced motion is off.
    const bool leavesTime = runInterval_ == 0 || runInterval_ > kPictureMoveMilliseconds;
    return glides_ && !reducedMotion_ && leavesTime ? kPictureMoveMilliseconds : 0;
}

void WebBoardView::setCallPictureNote(const std::string& note) {
    page::setCallPictureNote(note);
}

void WebBoardView::setCallFrameCount(int count) {
    page::setCallFrameCount(count, pictureMoving());
}

void WebBoardView::setCallFrame(int depth, const CallFrame& frame) {
    std::string steps, states;
    for (int i = 0; i < frame.stepCount; ++i) {
        // Steps are joined by newlines, and each step adds one digit to `states`, so the digit at
        // position i belongs to line i.
        if (i) steps += '\n';
        steps += frame.steps[i].text;
        states += char('0' + int(frame.steps[i].state));
    }
    page::setCallFrame(depth, frame.row, frame.name, frame.atWork, steps, states, frame.waiting,
                       frame.description, pictureMoving());
}

void WebBoardView::setCallNode(const CallNode& node) {
    page::setCallNode(node.row, node.parentRow, node.name, int(node.state), node.stateText,
                      node.moves, node.folded, node.x, node.level, pictureMoving());
}

void WebBoardView::removeCallNode(int row) {
    page::removeCallNode(row, pictureMoving());
}

void WebBoardView::setCallTreeExtent(float width, int levels) {
    page::setCallTreeExtent(width, levels, pictureMoving());
}

void WebBoardView::glideDisc(const Glide& glide) {
    // With glides off, the glide is still started, with a duration of 0.
    const int milliseconds = glides_ ? glideMilliseconds(runInterval_) : 0;
    glide_.start(glide, milliseconds, page::now());
}

void WebBoardView::setGlides(bool glides) {
    glides_ = glides;
    // Turning glides off lands any disc that is in the air.
    if (!glides) landGlide();
}

void WebBoardView::landIfGliding(Control c, int i) {
    // Only the disc whose label is the one gliding is landed; other controls and discs pass
    // through untouched.
    if (c == Control::Disc && i == glide_.label()) landGlide();
}

void WebBoardView::flushText() {
    // The page calls this at the end of every event, and `showMessage` calls it before the box
    // goes up.
    moveLogBox_.flush();
    strategyBox_.flush();
}

void WebBoardView::setFollowEnd(bool follow) {
    moveLogBox_.setFollowEnd(follow);
    strategyBox_.setFollowEnd(follow);
}

}  // namespace kestrom
