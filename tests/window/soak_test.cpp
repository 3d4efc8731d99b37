// A shorter soak of the real window: random key clicks, menu choices, resizes above and below
// the smallest board, and mouse gestures with every button combination on MainWindow itself,
// some with a key or a resize in mid-drag, every message box answered. After each action the
// board, the counter and both text boxes are read back from the widgets and checked. The same
// actions with moves that glide, often coming while a disc is still in the air, must leave the
// game after each of them exactly as it is without glides.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "glide_fixture.h"

namespace kestrom::test {
namespace {

constexpr int kActions = 1000;

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

constexpr unsigned kSeed = 20260513;

class WindowSoak : public GlideTest {
  protected:
    WindowSoak() { startSettings.glides = false; }

    int roll(int below) { return int(random_() % unsigned(below)); }

    // Everything the user can read, checked against the game and itself.
    std::string broken();
    // One random action; says what it did.
    std::string act();
    // Everything that decides what the user sees and what the next action does.
    std::string outcome();
    // kActions random actions from the seed on a window newly opened with `glides`. With glides,
    // each action's glide is left at a random point of its way, often still in the air when the
    // next action comes. Returns what each action left, or fails with the actions so far.
    std::vector<std::string> soak(bool glides);

  private:
    std::string keyClick();
    std::string resize();
    std::string dragDisc();
    std::string interruptedDrag();
    int anyDisc();
    QPoint anyPoint();

    std::mt19937 random_{kSeed};
};

std::string WindowSoak::broken() {
    std::string out = brokenBounds(state());
    if (!out.empty()) return out;
    // A disc lifted from the keyboard hangs over its peg instead of at its level: the top of
    // its peg's list, marked as not at its level.
    std::string expected = stateBoard();
    if (const int lifted = state().liftedLabel; lifted != 0) {
        const std::string number = std::to_string(state().discCount + 1 - lifted);
        const std::size_t peg = expected.find(std::to_string(state().discPeg[lifted]) + ":");
        const std::size_t end = std::min(expected.find(" |", peg), expected.size());
        if (expected.compare(end - number.size(), number.size(), number) == 0)
            expected.insert(end, "!");
        QLabel* disc = label("disc", lifted);
        const QRect bar = label("pegBar", state().discPeg[lifted])->geometry();
        if (disc->geometry().bottom() >= bar.top())
            out += "the lifted disc does not hang over its peg\n";
    }
    if (inAir()) {
        // Only the gliding disc may be off its place (near its end it may be there already);
        // the board is checked once it lands.
        if (discsAway().size() > 1) out += "more than the gliding disc is off its place\n";
    } else if (const std::string screen = screenBoard(); screen != expected) {
        out += "the screen shows " + screen + ", the game has " + expected + "\n";
    }
    const auto* counter = form().findChild<QLabel*>(QStringLiteral("moveCounter"));
    const std::string shown = counter->text().toStdString();
    const long moves = shown.empty() ? 0 : std::stol(shown);
    if (moves != state().moveCount)
        out += "the counter shows \"" + shown + "\" after " + std::to_string(state().moveCount) +
               " moves\n";
    // The boxes show one line per CR LF of their logs.
    const std::string log = box("moveLogBox")->toPlainText().toStdString();
    out += brokenMoveLog(replaced(log, "\n", "\r\n"), moves, state().discCount);
    if (box("strategyBox")->toPlainText().toStdString() !=
        replaced(state().strategyLog, "\r\n", "\n"))
        out += "the strategy box does not show the strategy log\n";
    return out;
}

std::string WindowSoak::act() {
    const int r = roll(100);
    if (r < 35) return keyClick();
    if (r < 45) {
        const int n = 1 + (roll(3) == 0 ? roll(10) : roll(4));
        chooseDiscs(n);
        return "choose " + std::to_string(n) + " discs";
    }
    if (r < 53) return resize();
    if (r < 90) return dragDisc();
    return interruptedDrag();
}

std::string WindowSoak::keyClick() {
    struct Key {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        const char* name;
    };
    static const Key keys[] = {
        {Qt::NoModifier, Qt::Key_F1, "F1"},
        {Qt::NoModifier, Qt::Key_F2, "F2"},
        {Qt::NoModifier, Qt::Key_F3, "F3"},
        {Qt::NoModifier, Qt::Key_F4, "F4"},
        {Qt::NoModifier, Qt::Key_F5, "F5"},
        {Qt::NoModifier, Qt::Key_F5, "F5"},
        {Qt::NoModifier, Qt::Key_F6, "F6"},
        {Qt::NoModifier, Qt::Key_F6, "F6"},
        {Qt::NoModifier, Qt::Key_F7, "F7"},
        {Qt::NoModifier, Qt::Key_F8, "F8"},
        {Qt::NoModifier, Qt::Key_F9, "F9"},
        {Qt::NoModifier, Qt::Key_F7, "F7"},
        {Qt::NoModifier, Qt::Key_F8, "F8"},
        {Qt::NoModifier, Qt::Key_F9, "F9"},
        {Qt::NoModifier, Qt::Key_Escape, "Esc"},
        {Qt::NoModifier, Qt::Key_F12, "F12"},
        {Qt::ShiftModifier, Qt::Key_F1, "Shift+F1"},
        {Qt::ShiftModifier, Qt::Key_F5, "Shift+F5"},
        {Qt::ShiftModifier, Qt::Key_F6, "Shift+F6"},
        {Qt::ControlModifier, Qt::Key_Z, "Ctrl+Z"},
        {Qt::ControlModifier, Qt::Key_Z, "Ctrl+Z"},
        {Qt::ControlModifier, Qt::Key_Y, "Ctrl+Y"},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, "Ctrl+Shift+Z"},
    };
    const Key& k = keys[roll(int(std::size(keys)))];
    pressWith(k.modifiers, k.key);
    return k.name;
}

std::string WindowSoak::resize() {
    // The board is laid out from 400 x 334 pixels up; smaller windows keep the last layout.
    const int w = 200 + roll(1100), h = 150 + roll(750);
    form().resize(w, h);
    QElapsedTimer waited;
    waited.start();
    while (form().size() != QSize(w, h) && waited.elapsed() < 100) QTest::qWait(5);
    QApplication::processEvents();
    return "resize to " + std::to_string(w) + " x " + std::to_string(h);
}

int WindowSoak::anyDisc() {
    const GameState& s = state();
    if (s.discCount == 0) return 1 + roll(10);  // none is in play, none can be picked up
    if (roll(4) == 0) return 1 + roll(s.discCount);
    for (;;) {
        const int p = 1 + roll(3);
        if (s.pegStack[p][0] > 0) return s.pegStack[p][s.pegStack[p][0]];
    }
}

QPoint WindowSoak::anyPoint() {
    const int width = client()->width(), height = client()->height();
    QLabel* caption = label("pegCaption", 1);
    switch (roll(6)) {
        case 0:  // the dead band between two pegs' zones
            return {int(form().frameGeometry().width() * (1 + roll(2)) / 3.0), overPeg(2).y()};
        case 1:  // below the captions
            return {overPeg(1 + roll(3)).x(), caption->y() + caption->height() + 2 + roll(40)};
        case 2:  // above the client area or outside the window
            return roll(2) == 0 ? QPoint(roll(width), -2 - roll(30))
                                : QPoint(width + 5 + roll(200), roll(height));
        default:
            return overPeg(1 + roll(3));
    }
}

std::string WindowSoak::dragDisc() {
    const int disc = anyDisc();
    if (!label("disc", disc)->isVisible()) return "nothing to drag";
    const QPoint to = anyPoint();
    std::vector<Qt::MouseButton> down{Qt::LeftButton};
    const int combo = roll(10);
    if (combo == 7) down = {Qt::RightButton};
    if (combo == 8) down = {Qt::LeftButton, Qt::RightButton};
    if (combo == 9) down = {Qt::MiddleButton, Qt::LeftButton};
    std::vector<Qt::MouseButton> up = down;
    if (roll(2) == 0) std::reverse(up.begin(), up.end());
    answering([&] { drag(disc, to, down, up); });
    std::ostringstream said;
    said << "drag disc(" << disc << ") with " << down.size() << " button(s) to (" << to.x() << ", "
         << to.y() << ")";
    return said.str();
}

std::string WindowSoak::interruptedDrag() {
    const int disc = anyDisc();
    QLabel* held = label("disc", disc);
    if (!held->isVisible()) return "nothing to drag";
    const QPoint from = held->geometry().center(), to = anyPoint();
    answering([&] {
        sendMouse(held, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        sendMouse(held, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    });
    const std::string meanwhile = roll(3) == 0 ? resize() : keyClick();
    answering([&] {
        sendMouse(held, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        sendMouse(held, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    });
    return "drag disc(" + std::to_string(disc) + ") with " + meanwhile + " in mid-drag";
}

std::string WindowSoak::outcome() {
    const GameState& s = state();
    std::ostringstream out;
    out << stateBoard() << " / moves " << s.moveCount << " / lifted " << s.liftedLabel
        << " / dragged " << s.draggedLabel << " / run " << form().autoRun().running().has_value()
        << " / undo " << action("undo")->isEnabled() << " redo " << action("redo")->isEnabled()
        << " / counter "
        << form().findChild<QLabel*>(QStringLiteral("moveCounter"))->text().toStdString() << "\n"
        << box("moveLogBox")->toPlainText().toStdString() << "\n"
        << box("strategyBox")->toPlainText().toStdString();
    return out.str();
}

std::vector<std::string> WindowSoak::soak(bool glides) {
    startSettings.glides = glides;
    reopen();
    random_.seed(kSeed);
    std::mt19937 frames(7);  // apart from the actions' rolls, which both soaks share
    std::vector<std::string> done, outcomes;
    for (int k = 0; k < kActions; ++k) {
        done.push_back(act());
        if (glides && inAir()) {
            const int duration = glide()->duration();
            glideTo(frames() % 3 == 0 ? duration : int(frames() % unsigned(duration)));
        }
        const std::string what = broken();
        outcomes.push_back(outcome());
        if (what.empty()) continue;
        std::string actions;
        for (std::size_t i = 0; i < done.size(); ++i)
            actions += "  " + std::to_string(i + 1) + ". " + done[i] + "\n";
        ADD_FAILURE() << (glides ? "with glides: " : "") << what << "after these actions:\n"
                      << actions;
        break;
    }
    return outcomes;
}

TEST_F(WindowSoak, EveryActionLeavesTheWindowShowingTheGame) {
    soak(false);
}

// The runs step at 慢速 in both soaks, so that a step never falls between the same two actions
// in one soak and not in the other.
TEST_F(WindowSoak, WithGlidesEveryActionLeavesTheGameAsWithoutThem) {
    startSettings.runSpeed = 0;
    const std::vector<std::string> plain = soak(false);
    const std::vector<std::string> gliding = soak(true);
    ASSERT_EQ(plain.size(), std::size_t(kActions));
    ASSERT_EQ(gliding.size(), plain.size());
    for (std::size_t k = 0; k < plain.size(); ++k)
        ASSERT_EQ(gliding[k], plain[k]) << "after action " << k + 1 << " of the same seed";
}

}  // namespace
}  // namespace kestrom::test
