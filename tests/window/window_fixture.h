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
#include "view_settings.h"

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

    // The settings the window starts with, written to its settings file before it opens. The
    // tests read the board the moment a command returns, as it stands once a disc has landed:
    // they start with glides off, and the tests of glides turn them on.
    ViewSettings startSettings{.glides = false};
    // Writes `startSettings` to the settings file; a test of the file itself writes its own.
    virtual void writeStartSettings();

    // Closes the window and opens a new one with `startSettings`, as a user starting the
    // program again would.
    void reopen();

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
    // Opens the window with the start settings, shown and active.
    void open();

    std::unique_ptr<MainWindow> form_;
};

// The menu tree, as menuTree() writes it, in the Chinese the program speaks by default.
inline constexpr const char* kChineseMenuTree =
    "gameMenu 开始游戏\n"
    "  introduction 游戏介绍 F1\n"
    "  discCountMenu 选择盘数\n"
    "    discCountEntry(1) 1个盘子\n"
    "    discCountEntry(2) 2个盘子\n"
    "    discCountEntry(3) 3个盘子\n"
    "    discCountEntry(4) 4个盘子\n"
    "    discCountEntry(5) 5个盘子\n"
    "    discCountEntry(6) 6个盘子\n"
    "    discCountEntry(7) 7个盘子\n"
    "    discCountEntry(8) 8个盘子\n"
    "    discCountEntry(9) 9个盘子\n"
    "    discCountEntry(10) 10个盘子\n"
    "  startAgain 重新加载 F2\n"
    "  ----\n"
    "  keyboardHelp 键盘操作 Shift+F1\n"
    "  ----\n"
    "  undo 撤销 Ctrl+Z\n"
    "  redo 重做 Ctrl+Y\n"
    "solutionMenu 游戏解密\n"
    "  minimumMoves 最少步数 F3\n"
    "  listSolution 游戏破解 F4\n"
    "  demonstrationStep 单步演示 F5\n"
    "  ----\n"
    "  demonstrationRun 自动演示 Shift+F5\n"
    "  runSpeedMenu 演示速度\n"
    "    runSpeed(1) 慢速（1秒一步）\n"
    "    runSpeed(2) 中速（0.25秒一步）\n"
    "    runSpeed(3) 快速（0.05秒一步）\n"
    "    runSpeed(4) 极速（0.01秒一步）\n"
    "  hint 下一步提示 F12\n"
    "recursionMenu 递归分解\n"
    "  decompositionStep 单步分解 F6\n"
    "  ----\n"
    "  decompositionRun 自动分解 Shift+F6\n"
    "practiceMenu 练习\n"
    "  follow 跟着递归走 Ctrl+F6\n"
    "  randomPosition 随机局面 Ctrl+F5\n"
    "  writeProgram 写程序 Ctrl+F7\n"
    "viewMenu 视图\n"
    "  glides 移动动画\n"
    "  largerText 放大 Ctrl+=\n"
    "  smallerText 缩小 Ctrl+-\n"
    "  normalSize 原始大小 Ctrl+0\n"
    "  ----\n"
    "  callPicture 递归图 F10\n"
    "  callPictureWindow 递归图独立窗口 Ctrl+F10\n"
    "  fullScreen 全屏 F11\n"
    "quit 退出\n";

// The move log box's first line as it shows (the box shows the log's CR LF as one break), and
// the whole box once three discs are carried to peg 3 in the fewest moves.
inline const std::string kMoveLogBoxHeader = "单步演示或手工操作过程如下：\n";
inline const std::string kThreeDiscsSolvedLogBox = kMoveLogBoxHeader +
                                                   "第1次：把第1号盘子从1号柱移到3号柱\n"
                                                   "第2次：把第2号盘子从1号柱移到2号柱\n"
                                                   "第3次：把第1号盘子从3号柱移到2号柱\n"
                                                   "第4次：把第3号盘子从1号柱移到3号柱\n"
                                                   "第5次：把第1号盘子从2号柱移到1号柱\n"
                                                   "第6次：把第2号盘子从2号柱移到3号柱\n"
                                                   "第7次：把第1号盘子从1号柱移到3号柱\n";

// One mouse event on `target`, a child of the client area, with the pointer at `at` in the client
// area: `button` is the one that changed (none for a move), `held` those down after it.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held);

// Twips per pixel of the screen the window is on.
double twipsPerPixel(const QWidget& w);

// Runs events until `done` holds or two seconds pass; returns whether it holds.
bool waitUntil(const std::function<bool()>& done);

}  // namespace kestrom::test
