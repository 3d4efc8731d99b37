// Runs each event through the game's own handlers, as the window would route it, and checks
// the board after it.

#include "soak_driver.h"

#include <exception>

#include "board.h"
#include "demo.h"
#include "dragging.h"
#include "hint.h"
#include "history.h"
#include "introduction.h"
#include "keyboard.h"
#include "listing.h"
#include "logs.h"
#include "resize.h"
#include "trace.h"

namespace kestrom::soak {

using test::Message;

Driver::Driver() : board_(std::make_unique<test::Board>(9000, 7500)) {
    board_->view.onMessage = [this](const Message& m) { atMessage(m); };
    // The soak checks the board and the boxes; the recursion picture has tests of its own, and
    // building it at every one of a long soak's events would only slow the soak down.
    board_->view.drawsPicture = false;
}

std::string Driver::run(const Event& e) {
    GameState& s = board_->s;
    test::FakeView& view = board_->view;
    brokenAtBox_.clear();
    congratulated_ = false;
    const long movesBefore = s.moveCount;
    try {
        switch (e.kind) {
            case Event::Kind::Command:
                command(Command(e.value));
                break;
            case Event::Kind::RunTick:
                stepRun();
                break;
            case Event::Kind::ChooseDiscs:
                running_.reset();  // as every command does, the menu's stops a run
                chooseDiscCount(s, view, Int16(e.value));
                break;
            case Event::Kind::Resize:
                resize(e.x, e.y);
                break;
            case Event::Kind::ResizeAtBox:
                resizeAtBox_ = true;
                boxWidth_ = e.x, boxHeight_ = e.y;
                break;
            case Event::Kind::PointerTo:
                pointerTo(e.x, e.y);
                break;
            case Event::Kind::ButtonDown:
                buttonDown(e.value);
                break;
            case Event::Kind::ButtonUp:
                buttonUp(e.value);
                break;
        }
    } catch (const std::exception& failure) {
        return std::string("the game threw: ") + failure.what() + "\n";
    }
    if (s.moveCount > movesBefore) {
        tally_.moves += s.moveCount - movesBefore;
        const bool byHand =
            e.kind == Event::Kind::ButtonUp ||
            (e.kind == Event::Kind::Command && Command(e.value) >= Command::PegKey1 &&
             Command(e.value) <= Command::PegKey3);
        if (byHand) tally_.movesByHand += s.moveCount - movesBefore;
    }
    view.messages.clear();  // answered
    const bool solverRan =
        e.kind == Event::Kind::RunTick ||
        (e.kind == Event::Kind::Command && (Command(e.value) == Command::DemonstrationStep ||
                                            Command(e.value) == Command::DecompositionStep ||
                                            Command(e.value) == Command::DemonstrationRun ||
                                            Command(e.value) == Command::DecompositionRun));
    return brokenAtBox_ + broken(solverRan) + brokenHistory();
}

void Driver::command(Command c) {
    GameState& s = board_->s;
    test::FakeView& view = board_->view;
    if (c == Command::DemonstrationRun) return toggleRun(AutoRun::Demonstration);
    if (c == Command::DecompositionRun) return toggleRun(AutoRun::Decomposition);
    running_.reset();  // any other command ends a self-running demonstration first
    switch (c) {
        case Command::Introduction:
            showIntroduction(view);
            break;
        case Command::StartAgain:
            startAgain(s, view);
            break;
        case Command::MinimumMoves:
            showMinimumMoves(s, view);
            break;
        case Command::ListSolution:
            listSolution(s, view);
            break;
        case Command::DemonstrationStep:
            demonstrationStep(s, view);
            break;
        case Command::DecompositionStep:
            decompositionStep(s, view);
            break;
        case Command::PegKey1:
        case Command::PegKey2:
        case Command::PegKey3:
            pegKey(s, view, Int16(int(c) - int(Command::PegKey1) + 1));
            break;
        case Command::PutBack:
            putBackLiftedDisc(s, view);
            break;
        case Command::KeyboardHelp:
            showKeyboardHelp(view);
            break;
        case Command::Hint:
            showHint(s, view);
            break;
        case Command::Undo:
            tally_.undos += canUndo(s);
            undoStep(s, view);
            break;
        case Command::Redo:
            tally_.redos += canRedo(s);
            redoStep(s, view);
            break;
        case Command::DemonstrationRun:
        case Command::DecompositionRun:
            break;
    }
}

void Driver::toggleRun(AutoRun run) {
    const bool same = running_ == run;
    running_.reset();
    if (same) return;
    running_ = run;
    stepRun();  // the first step comes at once
}

void Driver::stepRun() {
    if (!running_) return;
    const AutoRun run = *running_;
    if (!stepAutoRun(board_->s, board_->view, run) && running_ == run) running_.reset();
}

void Driver::resize(float width, float height) {
    board_->view.outerWidth = width;
    board_->view.outerHeight = height;
    layOutBoard(board_->s, board_->view);
}

void Driver::pointerTo(float x, float y) {
    x_ = x, y_ = y;
    // With no button held the move goes to the disc under the pointer, with none held.
    const int target = held_ != 0 ? grab_ : discUnderPointer();
    if (target == 0) return;
    const test::FakeView& view = board_->view;
    dragDisc(board_->s, board_->view, Int16(target), Int16(held_), 0,
             x - view.left(Control::Disc, target), y - view.top(Control::Disc, target));
}

void Driver::buttonDown(int button) {
    if (held_ & button) return;  // a button already down cannot go down again
    if (held_ == 0) grab_ = discUnderPointer();
    held_ |= button;
    if (grab_ == 0) return;
    ++tally_.pressesOnDiscs;
    running_.reset();  // a press on a disc stops a self-running demonstration
    const test::FakeView& view = board_->view;
    pressDisc(board_->s, board_->view, Int16(grab_), Int16(held_), 0,
              x_ - view.left(Control::Disc, grab_), y_ - view.top(Control::Disc, grab_));
}

void Driver::buttonUp(int button) {
    if (!(held_ & button)) return;
    const int buttons = held_;
    const int target = grab_;
    held_ &= ~button;
    if (held_ == 0) grab_ = 0;
    if (target == 0) return;
    const test::FakeView& view = board_->view;
    releaseDisc(board_->s, board_->view, Int16(target), Int16(buttons), 0,
                x_ - view.left(Control::Disc, target), y_ - view.top(Control::Disc, target));
}

int Driver::discUnderPointer() const {
    const test::FakeView& view = board_->view;
    int found = 0, front = 0;
    for (int i = 1; i <= kMaxDiscs; ++i) {
        const test::FakeControl& c = view.at(Control::Disc, i);
        if (!c.visible || x_ < c.left || x_ >= c.left + c.width || y_ < c.top ||
            y_ >= c.top + c.height)
            continue;
        if (found == 0 || c.z > front) found = i, front = c.z;
    }
    return found;
}

void Driver::atMessage(const Message& m) {
    const GameState& s = board_->s;
    ++tally_.boxes;
    if (m.title == "恭喜") {
        congratulated_ = true;
        ++tally_.completions;
        const std::string expected = "恭喜您在" + decimal(s.moveCount) + "次移动后完成任务！！";
        if (m.body != expected || s.pegStack[3][0] != s.discCount)
            brokenAtBox_ += "a congratulation \"" + m.body + "\" after " + decimal(s.moveCount) +
                            " moves with " + decimal(s.pegStack[3][0]) + " of " +
                            decimal(s.discCount) + " discs on peg 3\n";
    } else if (m.title != "提示" && m.title != "警告" && m.title != "警告！" && m.title != "介绍" &&
               m.title != "键盘操作") {
        brokenAtBox_ += "a box titled \"" + m.title + "\"\n";
    }
    // The board behind the box is what the user sees while reading it.
    brokenAtBox_ += broken(false);
    if (resizeAtBox_) {
        resizeAtBox_ = false;
        resize(boxWidth_, boxHeight_);
        brokenAtBox_ += broken(false);
    }
}

std::string Driver::brokenHistory() {
    // On a copy of the game, with any disc held or lifted put back as an undo does first.
    test::Board probe = *board_;
    probe.view.onMessage = nullptr;
    GameState& s = probe.s;
    putBackLiftedDisc(s, probe.view);
    endDrag(s, probe.view);
    const std::string now = test::dump(probe);
    ++historyChecks_;

    // k steps back and k made again: exactly where the game is now, the state that decides
    // the next command included.
    const std::size_t made = s.history.made;
    const std::size_t k = made == 0 ? 0 : 1 + historyChecks_ % std::min<std::size_t>(made, 4);
    for (std::size_t i = 0; i < k; ++i) undoStep(s, probe.view);
    for (std::size_t i = 0; i < k; ++i) redoStep(s, probe.view);
    std::string out;
    if (test::dump(probe) != now)
        out += decimal(long(k)) + " undos and as many redos did not come back to the game:\n" +
               test::dump(probe) + "\ninstead of\n" + now + "\n";
    if (!probe.view.brokenPromise.empty()) out += probe.view.brokenPromise + "\n";
    if (historyChecks_ % 16 != 0 || s.discCount == 0) return out;

    // Every step taken back: the board and the boxes of the game's start.
    const std::string strategyBefore = s.strategyLog;
    while (canUndo(s)) undoStep(s, probe.view);
    std::string start;
    for (int p = 1; p <= 3; ++p) {
        start += "peg " + decimal(p) + ":";
        for (int i = 1; p == 1 && i <= s.discCount; ++i) start += " " + decimal(i);
        start += "\n";
    }
    const std::string strategyAtStart =
        s.traceActive ? probe.view.words().traceHeader : strategyBefore;
    if (test::dump(probe).find(start) == std::string::npos || s.moveCount != 0 || s.demoStep != 0 ||
        s.traceCursor != 0 || s.moveLog != probe.view.words().moveLogHeader ||
        s.strategyLog != strategyAtStart || probe.view.at(Control::MoveCounter, 0).caption != "")
        out += "undoing every step did not come back to the game's start:\n" + test::dump(probe) +
               "\n";
    return out + test::brokenInvariants(s, probe.view) + test::brokenRecords(s, probe.view);
}

std::string Driver::broken(bool solverTables) {
    const GameState& s = board_->s;
    const test::FakeView& view = board_->view;
    checks_ += 3;
    if (std::string out = test::brokenBounds(s, solverTables); !out.empty()) return out;
    // A disc being dragged is wherever the pointer took it.
    const int held = held_ != 0 && grab_ == s.draggedLabel ? grab_ : 0;
    return test::brokenInvariants(s, view, held) + test::brokenRecords(s, view);
}

}  // namespace kestrom::soak
