#pragma once
// A shown, active Kestrom window and the few things a test does with it as a user would:
// choose a disc count, press a key, drag a disc with the mouse, and press OK on the message
// boxes that come up.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPoint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "main_window.h"

// Points in failure messages as (x, y).
inline void PrintTo(const QPoint& p, std::ostream* out) {
    *out << "(" << p.x() << ", " << p.y() << ")";
}

namespace kestrom::test {

// A message box as the user saw it.
struct Box {
    std::string title, text;
    bool okOnly = true;  // an OK button alone and no icon
    bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Box& box);

// The pointer's path during a drag, and where the disc label stood after each move.
struct DragTrace {
    QPoint grab;                  // the grab point inside the label
    std::vector<QPoint> pointer;  // client-area pixels, one per move event
    std::vector<QPoint> labelAt;  // the label's top-left after each move event
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    MainWindow& form() { return *form_; }
    const GameState& state() { return form_->state(); }
    QWidget* client();
    QLabel* label(const char* array, int index);
    QAction* action(const QString& name);
    QPlainTextEdit* box(const char* name);

    // Runs `act`, pressing OK on every message box it brings up; returns them in order.
    // `whileUp` runs as each box is up, before OK is pressed.
    std::vector<Box> answering(const std::function<void()>& act,
                               const std::function<void()>& whileUp = {});

    // Chooses n discs from the disc-count menu.
    void chooseDiscs(int n);

    // A real key click on the active window; returns the boxes it brought up.
    std::vector<Box> press(Qt::Key key, const std::function<void()>& whileUp = {});
    // The same with modifiers held: Shift+F5 is pressWith(Qt::ShiftModifier, Qt::Key_F5).
    std::vector<Box> pressWith(Qt::KeyboardModifiers modifiers, Qt::Key key,
                               const std::function<void()>& whileUp = {});

    // Drags disc label i from its centre to `to` (client-area pixels) in several moves:
    // the buttons go down in the order of `down`, the moves carry them all, and they come
    // up in the order of `up`. Events go to the label that was pressed, as the mouse grab
    // delivers them.
    DragTrace drag(int i, QPoint to, std::vector<Qt::MouseButton> down = {Qt::LeftButton},
                   std::vector<Qt::MouseButton> up = {Qt::LeftButton});

    // A point over the middle of peg p, half-way down its bar, in client-area pixels.
    QPoint overPeg(int p);

    // The board as the screen shows it: for each peg, the captions of the visible disc
    // labels centred on it, bottom first ("1: 3 2 1 | 2: | 3:"). A label centred on no peg
    // is listed as "?caption", one not at the height of its level on its peg as "caption!".
    std::string screenBoard();

    // The same board as the game state records it, in the same form.
    std::string stateBoard();

    // What a screen reader reads of `o`: its name or its description.
    QString accessible(QObject* o, QAccessible::Text what);

    // The menu as the user reads it: one line per entry, indented under its submenu, with the
    // control's name, its caption and its shortcut.
    std::string menuTree();

  private:
    std::unique_ptr<MainWindow> form_;
};

// One mouse event on `target`, a child of the client area, with the pointer at `at` in the client
// area: `button` is the one that changed (none for a move), `held` those down after it.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held);

// Twips per pixel of the screen the window is on.
double twipsPerPixel(const QWidget& w);

// Runs events until `done` holds or two seconds pass; returns whether it holds.
bool waitUntil(const std::function<bool()>& done);

}  // namespace kestrom::test
