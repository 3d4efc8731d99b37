// Replaying the page's events on the game code, routed as the desktop window routes them.

#include "page_replay.h"

#include <map>

#include "board.h"
#include "demo.h"
#include "designed_controls.h"
#include "dragging.h"
#include "geometry.h"
#include "hint.h"
#include "history.h"
#include "introduction.h"
#include "keyboard.h"
#include "listing.h"
#include "resize.h"
#include "state_json.h"
#include "trace.h"
#include "view_settings.h"

namespace kestrom::replay {

namespace {

// Every key of the game's commands, and the command it gives.
const std::map<std::string, std::string> kKeyCommands = {
    {"F1", "intro"},
    {"F2", "again"},
    {"F3", "minimum"},
    {"F4", "list"},
    {"F5", "demo"},
    {"F6", "decomp"},
    {"Shift+F1", "help"},
    {"F12", "hint"},
    {"Control+Z", "undo"},
    {"Control+Y", "redo"},
    {"Control+Shift+Z", "redo"},
    {"Shift+F5", "demo-run"},
    {"Shift+F6", "decomp-run"},
    {"F7", "peg1"},
    {"F8", "peg2"},
    {"F9", "peg3"},
    {"Escape", "put-back"},
};

using Command = void (*)(GameState&, BoardView&);
const std::map<std::string, Command> kCommands = {
    {"intro", [](GameState&, BoardView& v) { showIntroduction(v); }},
    {"again", startAgain},
    {"minimum", [](GameState& s, BoardView& v) { showMinimumMoves(s, v); }},
    {"list", listSolution},
    {"demo", demonstrationStep},
    {"decomp", decompositionStep},
    {"help", [](GameState&, BoardView& v) { showKeyboardHelp(v); }},
    {"hint", [](GameState& s, BoardView& v) { showHint(s, v); }},
    {"undo", undoStep},
    {"redo", redoStep},
    {"peg1", [](GameState& s, BoardView& v) { pegKey(s, v, 1); }},
    {"peg2", [](GameState& s, BoardView& v) { pegKey(s, v, 2); }},
    {"peg3", [](GameState& s, BoardView& v) { pegKey(s, v, 3); }},
    {"put-back", putBackLiftedDisc},
};

// The events ran out while a box was up: nothing more happens.
struct EventsEnd {};

}  // namespace

PageReplay::PageReplay(int clientWidth, int clientHeight)
    : state_(std::make_unique<GameState>()),
      view_(std::make_unique<PixelView>(wordsIn(sourceLanguage()))) {
    PixelView& view = *view_;
    view.clientWidth = clientWidth;
    view.clientHeight = clientHeight;
    view.onMessage = [this](const std::string& body, const std::string& title) {
        atMessage(body, title);
    };
    // The window's controls as designed, then the board built and laid out for the page's size.
    placeDesignedControls(view, "1号");
    view.at(Control::DiscCountEntry, 1);
    buildBoard(*state_, view);
    layOut();
    showHistoryState();
}

// The menu greys its entries once a handler has finished: while a box holds a handler, the
// entries stay as they were before it.
void PageReplay::showHistoryState() {
    greyed_.clear();
    if (!canUndo(*state_)) greyed_.push_back("undo");
    if (!canRedo(*state_)) greyed_.push_back("redo");
}

std::vector<std::string> PageReplay::run(const std::vector<PageEvent>& events) {
    events_ = &events;
    seen_.assign(events.size() + 1, std::string());
    seen_[0] = seen();
    try {
        for (next_ = 0; next_ < events.size();) {
            handle(events[next_++]);
            // A change of size waits for the boxes to be answered, and then lays the board out.
            if (layoutWaits_) {
                layoutWaits_ = false;
                layOut();
            }
            showHistoryState();
            record();
        }
    } catch (const EventsEnd&) {
    }
    return seen_;
}

void PageReplay::record() {
    seen_[next_] = seen();
}

void PageReplay::handle(const PageEvent& e) {
    if (e.kind == "client") {
        resize(e.x, e.y);
        layOut();
    } else if (e.kind == "command") {
        give(e.name);
    } else if (e.kind == "key") {
        if (auto c = kKeyCommands.find(e.name); c != kKeyCommands.end()) give(c->second);
    } else if (e.kind == "move") {
        pointerTo(e.x, e.y);
    } else if (e.kind == "down") {
        buttonDown(e.button);
    } else if (e.kind == "up") {
        buttonUp(e.button);
    } else if (e.kind == "type") {
        view_->typeAtEnd(e.name == "log" ? Control::MoveLogBox : Control::StrategyBox, e.text);
    } else if (e.kind == "tick") {
        advanceRun();
    }
}

// While a box is up it takes every key and click: nothing reaches the game, and the pointer and
// its buttons only move. The window's new size waits until the box is answered.
void PageReplay::handleWhileBoxUp(const PageEvent& e) {
    if (e.kind == "client") {
        resize(e.x, e.y);
        layoutWaits_ = true;
    } else if (e.kind == "move") {
        x_ = e.x, y_ = e.y;
    } else if (e.kind == "down") {
        if (held_ == 0) grab_ = 0;  // pressed on the box
        held_ |= e.button;
    } else if (e.kind == "up") {
        held_ &= ~e.button;
        if (held_ == 0) grab_ = 0;
    }
}

void PageReplay::atMessage(const std::string& body, const std::string& title) {
    // A box brought up in mid-drag puts the disc held by the pointer back on its peg first.
    if (state_->liftedLabel == 0) endDrag(*state_, *view_);
    // The box shows each CR LF as one line break.
    auto shown = [](std::string text) {
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
        return text;
    };
    box_ = {shown(title), shown(body)};
    record();
    while (next_ < events_->size()) {
        const PageEvent& e = (*events_)[next_++];
        if (e.kind == "answer" || (e.kind == "key" && (e.name == "Enter" || e.name == "Escape"))) {
            box_.reset();
            return;  // the handler goes on; what it shows counts for this event
        }
        handleWhileBoxUp(e);
        record();
    }
    throw EventsEnd{};
}

void PageReplay::give(const std::string& command) {
    GameState& s = *state_;
    PixelView& view = *view_;
    // A greyed entry does nothing, by its key as by a click.
    if ((command == "undo" && !canUndo(s)) || (command == "redo" && !canRedo(s))) return;
    if (command == "demo-run") return toggleRun(AutoRun::Demonstration);
    if (command == "decomp-run") return toggleRun(AutoRun::Decomposition);
    if (command.rfind("speed", 0) == 0) {
        speed_ = std::stoi(command.substr(5));  // a run under way goes on at the new pace
        return;
    }
    stopRun();  // any other command ends a self-running demonstration first
    if (command.rfind("discs", 0) == 0)
        return chooseDiscCount(s, view, Int16(std::stoi(command.substr(5))));
    if (auto c = kCommands.find(command); c != kCommands.end()) c->second(s, view);
}

void PageReplay::toggleRun(AutoRun run) {
    const bool same = running_ == run;
    stopRun();
    if (same) return;
    running_ = run;
    advanceRun();  // the first step comes at once
}

void PageReplay::advanceRun() {
    if (!running_) return;
    const AutoRun run = *running_;
    if (!stepAutoRun(*state_, *view_, run) && running_ == run) stopRun();
}

void PageReplay::resize(double width, double height) {
    view_->clientWidth = int(width);
    view_->clientHeight = int(height);
}

// The board laid out for the page's size, drawn smaller as the page draws it where the page is
// too narrow for its layout, the captions and the counter sized for their text again.
void PageReplay::layOut() {
    if (view_->fitToClient()) sizeTextControls(*view_, kNormalTextSize);
    layOutBoard(*state_, *view_);
}

std::pair<float, float> PageReplay::insideDisc(int index) const {
    const PixelControl& c = view_->at(Control::Disc, index);
    return {view_->twips().fromPixelsX(x_ - c.left), view_->twips().fromPixelsY(y_ - c.top)};
}

void PageReplay::pointerTo(double x, double y) {
    x_ = x, y_ = y;
    // With a button held the disc that got the press hears of the move; with none, nobody.
    if (held_ == 0 || grab_ == 0) return;
    const auto [X, Y] = insideDisc(grab_);
    dragDisc(*state_, *view_, Int16(grab_), Int16(held_), 0, X, Y);
}

void PageReplay::buttonDown(int button) {
    if (held_ & button) return;
    if (held_ == 0) grab_ = discUnderPointer();
    held_ |= button;
    if (grab_ == 0) return;
    stopRun();  // a press on a disc stops a self-running demonstration
    const auto [X, Y] = insideDisc(grab_);
    pressDisc(*state_, *view_, Int16(grab_), Int16(held_), 0, X, Y);
}

void PageReplay::buttonUp(int button) {
    if (!(held_ & button)) return;
    const int buttons = held_;  // the button released counts with those still held
    const int target = grab_;
    held_ &= ~button;
    if (held_ == 0) grab_ = 0;
    if (target == 0) return;
    const auto [X, Y] = insideDisc(target);
    releaseDisc(*state_, *view_, Int16(target), Int16(buttons), 0, X, Y);
}

int PageReplay::discUnderPointer() const {
    int found = 0;
    std::pair<int, int> foundOrder{-1, -1};
    for (int i = 1; i <= kMaxDiscs; ++i) {
        if (!view_->exists(Control::Disc, i)) continue;
        const PixelControl& c = view_->at(Control::Disc, i);
        if (!c.visible || x_ < c.left || x_ >= c.left + c.width || y_ < c.top ||
            y_ >= c.top + c.height)
            continue;
        const std::pair<int, int> order{c.front, c.created};
        if (order > foundOrder) found = i, foundOrder = order;
    }
    return found;
}

std::string PageReplay::seen() const {
    const PixelView& view = *view_;
    StateJson json;
    json.box(box_ ? &box_->first : nullptr, box_ ? &box_->second : nullptr);
    json.text("counter", view.at(Control::MoveCounter, 0).caption);
    json.text("log", view.shownText(Control::MoveLogBox));
    json.text("strategy", view.shownText(Control::StrategyBox));
    std::vector<std::string> checked;
    if (running_ == AutoRun::Demonstration) checked.push_back("demo-run");
    if (running_ == AutoRun::Decomposition) checked.push_back("decomp-run");
    checked.push_back("speed" + std::to_string(speed_));
    json.names("greyed", greyed_);
    json.names("checked", checked);
    for (Control c : {Control::Disc, Control::PegBar, Control::PegCaption}) {
        std::vector<StateJson::Shown> shown;
        for (int i = 1; i <= kMaxDiscs; ++i) {
            if (!view.exists(c, i) || !view.at(c, i).visible) continue;
            const PixelControl& p = view.at(c, i);
            shown.push_back({c == Control::PegBar ? std::string() : p.caption, p.left, p.top,
                             p.width, p.height});
        }
        json.controls(c == Control::Disc     ? "discs"
                      : c == Control::PegBar ? "pegs"
                                             : "captions",
                      shown);
    }
    return json.done();
}

}  // namespace kestrom::replay
