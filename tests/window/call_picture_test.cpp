// The recursion picture on the real window: what a screen reader reads of the call stack and the
// call tree, step by step, exactly as the game pictures the decomposition, in the locale's
// language; a click on a call going back to it, as every other command goes; the note outside a
// decomposition; the boxes' movement on a clock the test moves; the window staying whole on its
// screen as it grows for the picture or comes back from full screen. CTest runs this program on
// a projector's screen in Chinese and on a laptop's in English ("en" as its argument).

#include "call_picture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QVariantAnimation>
#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>

#include "call_tree_accessible.h"
#include "call_tree_view.h"
#include "disc_label.h"
#include "hand_run_clock.h"
#include "language.h"
#include "still_clock.h"
#include "window_fixture.h"

namespace kestrom::test {
namespace {

bool english() {
    return QCoreApplication::arguments().value(1) == QStringLiteral("en");
}

class CallPictureTest : public WindowTest {
  protected:
    CallPictureTest() { startSettings.callPicture = true; }

    QWidget* panel() { return form().findChild<QWidget*>(QStringLiteral("callPicture")); }
    CallTreeView* tree() { return form().findChild<CallTreeView*>(QStringLiteral("callTree")); }
    QWidget* note() { return form().findChild<QWidget*>(QStringLiteral("callPictureNote")); }

    static QAccessibleInterface* read(QObject* o) {
        return QAccessible::queryAccessibleInterface(o);
    }

    // The panel as a screen reader reads it: its name, the stack's name and items ("name:
    // description"), the tree's name and its items nested as they are, each with its description
    // and state
    // (+ expanded, - collapsed, * the current item).
    std::string heard() {
        std::ostringstream out;
        out << read(panel())->text(QAccessible::Name).toStdString() << "\n";
        QAccessibleInterface* stack =
            read(form().findChild<QAbstractItemView*>(QStringLiteral("callStack")));
        out << stack->text(QAccessible::Name).toStdString() << " " << roleName(stack) << "\n";
        for (int i = 0; i < stack->childCount(); ++i) {
            QAccessibleInterface* item = stack->child(i);
            out << "  " << item->text(QAccessible::Name).toStdString() << ": "
                << item->text(QAccessible::Description).toStdString() << " " << roleName(item)
                << "\n";
        }
        QAccessibleInterface* t = read(tree());
        out << t->text(QAccessible::Name).toStdString() << " " << roleName(t) << "\n";
        for (int i = 0; i < t->childCount(); ++i) treeItem(out, t->child(i), 1);
        return out.str();
    }

    // The same, as the game pictures the decomposition now.
    std::string pictured() {
        const Words words = wordsIn(installedLanguage());
        const CallPicture p = callPicture(state(), words);
        std::ostringstream out;
        out << words.callPictureName << "\n" << words.callStackName << " list\n";
        for (const CallFrame& f : p.frames)
            out << "  " << f.name << ": " << f.description << " item\n";
        out << words.callTreeName << " tree\n";
        const std::function<void(std::size_t, int)> node = [&](std::size_t at, int depth) {
            const CallNode& n = p.nodes[at];
            bool children = false;
            for (std::size_t c = at + 1; c < p.nodes.size(); ++c)
                children |= p.nodes[c].parentRow == n.row;
            out << std::string(2 * std::size_t(depth), ' ') << n.name << ": " << n.stateText << " "
                << (n.folded   ? "-"
                    : children ? "+"
                               : "")
                << (n.state == CallState::AtWork ? "*" : "") << "\n";
            for (std::size_t c = at + 1; c < p.nodes.size(); ++c)
                if (p.nodes[c].parentRow == n.row) node(c, depth + 1);
        };
        if (!p.nodes.empty()) node(0, 1);
        return out.str();
    }

  private:
    static std::string roleName(QAccessibleInterface* i) {
        switch (i->role()) {
            case QAccessible::List:
                return "list";
            case QAccessible::ListItem:
                return "item";
            case QAccessible::Tree:
                return "tree";
            case QAccessible::TreeItem:
                return "treeitem";
            default:
                return "role " + std::to_string(int(i->role()));
        }
    }
    static void treeItem(std::ostringstream& out, QAccessibleInterface* item, int depth) {
        const QAccessible::State s = item->state();
        out << std::string(2 * std::size_t(depth), ' ')
            << item->text(QAccessible::Name).toStdString() << ": "
            << item->text(QAccessible::Description).toStdString() << " "
            << (s.collapsed  ? "-"
                : s.expanded ? "+"
                             : "")
            << (s.selected && s.active ? "*" : "") << "\n";
        if (item->role() != QAccessible::TreeItem) out << "(not a tree item)\n";
        for (int i = 0; i < item->childCount(); ++i) treeItem(out, item->child(i), depth + 1);
    }
};

TEST_F(CallPictureTest, ReadStepByStepAsTheGamePicturesIt) {
    for (int discs : {3, 10}) {
        SCOPED_TRACE(std::to_string(discs) + " discs");
        chooseDiscs(discs);
        const int events = (1 << (discs + 1)) - 2;
        for (int k = 1; k < events; ++k) {
            SCOPED_TRACE("F6 " + std::to_string(k));
            if (k <= 5)
                EXPECT_TRUE(press(Qt::Key_F6).empty());
            else
                action("decompositionStep")->trigger();
            if (discs == 10 && k > 60 && k % 23 != 0 && k < events - 40) continue;
            ASSERT_EQ(heard(), pictured());
        }
    }
}

// Three discs, three events in: the calls made so far, open, and the rest of the tree not yet
// called, read in the locale's language.
TEST_F(CallPictureTest, ReadInTheWindowsLanguage) {
    chooseDiscs(3);
    for (int k = 0; k < 3; ++k) press(Qt::Key_F6);
    if (english()) {
        EXPECT_EQ(heard(),
                  "Recursion picture\n"
                  "Call stack list\n"
                  "  tolvar(3,1,2,3): waiting in step ①: first the top 2 discs from peg 1 to peg 2 "
                  "item\n"
                  "  tolvar(2,1,3,2): waiting in step ①: first the top 1 discs from peg 1 to peg 3 "
                  "item\n"
                  "  tolvar(1,1,2,3): making step ①: disc 1 from peg 1 to peg 3 item\n"
                  "Call tree tree\n"
                  "  tolvar(3,1,2,3): open +\n"
                  "    tolvar(2,1,3,2): open +\n"
                  "      tolvar(1,1,2,3): at work *\n"
                  "      tolvar(1,3,1,2): not yet called \n"
                  "    tolvar(2,2,1,3): not yet called +\n"
                  "      tolvar(1,2,3,1): not yet called \n"
                  "      tolvar(1,1,2,3): not yet called \n");
    } else {
        EXPECT_EQ(heard(),
                  "递归图\n"
                  "调用栈 list\n"
                  "  tolvar(3,1,2,3): 等待第①步完成：先把上面2个盘子从1号柱移到2号柱 item\n"
                  "  tolvar(2,1,3,2): 等待第①步完成：先把上面1个盘子从1号柱移到3号柱 item\n"
                  "  tolvar(1,1,2,3): 正在做第①步：把1号盘子从1号柱移到3号柱 item\n"
                  "调用树 tree\n"
                  "  tolvar(3,1,2,3): 进行中 +\n"
                  "    tolvar(2,1,3,2): 进行中 +\n"
                  "      tolvar(1,1,2,3): 当前调用 *\n"
                  "      tolvar(1,3,1,2): 未开始 \n"
                  "    tolvar(2,2,1,3): 未开始 +\n"
                  "      tolvar(1,2,3,1): 未开始 \n"
                  "      tolvar(1,1,2,3): 未开始 \n");
    }
}

// With more discs than the whole tree shows, a call off the path to the call at work is one
// collapsed item.
TEST_F(CallPictureTest, AFoldedCallIsACollapsedItem) {
    chooseDiscs(5);
    for (int k = 0; k < 40; ++k) action("decompositionStep")->trigger();
    const std::string tree = heard();
    EXPECT_NE(tree.find(" -\n"), std::string::npos) << tree;
    EXPECT_EQ(tree, pictured());
}

// Hidden, the picture is told nothing; shown again, it pictures the decomposition as it stands,
// and goes on from there; hidden and shown outside one, it shows its note alone.
TEST_F(CallPictureTest, ShownAgainItPicturesTheDecompositionAsItStands) {
    chooseDiscs(5);
    for (int k = 0; k < 12; ++k) action("decompositionStep")->trigger();
    action("callPicture")->trigger();  // hidden
    for (int k = 0; k < 17; ++k) action("decompositionStep")->trigger();
    action("callPicture")->trigger();  // shown
    EXPECT_EQ(heard(), pictured());
    action("decompositionStep")->trigger();
    EXPECT_EQ(heard(), pictured());
    action("callPicture")->trigger();
    action("startAgain")->trigger();
    action("callPicture")->trigger();
    EXPECT_TRUE(note()->isVisibleTo(panel()));
    EXPECT_EQ(callPicture(state(), wordsIn(installedLanguage())).frames.size(), 0u);
    // Hidden while its note shows, and shown again in a decomposition: the note goes.
    action("callPicture")->trigger();
    for (int k = 0; k < 3; ++k) action("decompositionStep")->trigger();
    action("callPicture")->trigger();
    EXPECT_FALSE(note()->isVisibleTo(panel()));
    EXPECT_EQ(heard(), pictured());
}

// Outside a decomposition the panel shows its one line alone: before the first step, and again
// once the decomposition is left by starting again or by taking every step back.
TEST_F(CallPictureTest, OutsideADecompositionOnlyTheNoteShows) {
    const auto onlyNote = [&] {
        std::string shown;
        for (QWidget* w : panel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) shown += w->objectName().toStdString() + " ";
        return shown;
    };
    const std::string said = wordsIn(installedLanguage()).callPictureNote;
    chooseDiscs(3);
    EXPECT_EQ(onlyNote(), "callPictureNote ");
    EXPECT_EQ(static_cast<QLabel*>(note())->text().toStdString(), said);
    press(Qt::Key_F6);
    EXPECT_EQ(onlyNote(), "callStackHeading callStack callTreeHeading callTreeArea ");
    press(Qt::Key_F2);
    EXPECT_EQ(onlyNote(), "callPictureNote ");
    press(Qt::Key_F6);
    press(Qt::Key_F6);
    pressWith(Qt::ControlModifier, Qt::Key_Z);
    pressWith(Qt::ControlModifier, Qt::Key_Z);
    EXPECT_EQ(onlyNote(), "callPictureNote ");
    EXPECT_EQ(static_cast<QLabel*>(note())->text().toStdString(), said);
}

// A decomposition that ends keeps its finished tree, every call read as finished with its moves,
// and an empty stack, until a command changes the game; the board marks nothing once solved. The
// panel hidden and shown again, and larger text, still show it; 撤销 brings the last step back as
// it was read, 重做 the finished tree, and 重新加载 the note.
TEST_F(CallPictureTest, AnEndedDecompositionKeepsItsFinishedTree) {
    for (const int discs : {3, 5}) {
        SCOPED_TRACE(std::to_string(discs) + " discs");
        chooseDiscs(discs);
        const int events = (2 << discs) - 2;
        for (int k = 1; k < events; ++k) action("decompositionStep")->trigger();
        const std::string lastStep = heard();
        EXPECT_EQ(press(Qt::Key_F6).size(), 1u) << "the congratulation";
        const std::string finished = heard();
        EXPECT_EQ(finished, pictured());
        EXPECT_FALSE(note()->isVisibleTo(panel()));
        const std::string top =
            "  tolvar(" + std::to_string(discs) + ",1,2,3): " +
            (english() ? "finished (" + std::to_string((1 << discs) - 1) + " moves)"
                       : "已完成（" + std::to_string((1 << discs) - 1) + "步）") +
            " +\n";
        EXPECT_NE(finished.find(top), std::string::npos) << finished;
        EXPECT_EQ(finished.find(english() ? "open" : "进行中"), std::string::npos) << finished;
        EXPECT_EQ(
            read(form().findChild<QAbstractItemView*>(QStringLiteral("callStack")))->childCount(),
            0);
        for (int p = 1; p <= 3; ++p)
            EXPECT_FALSE(label("pegRole", p)->isVisible()) << "peg " << p << "'s part";
        for (int i = 1; i <= discs; ++i)
            EXPECT_FALSE(static_cast<DiscLabel*>(label("disc", i))->marked()) << "disc label " << i;

        action("callPicture")->trigger();  // hidden
        action("callPicture")->trigger();  // shown
        EXPECT_EQ(heard(), finished) << "hidden and shown again";
        pressWith(Qt::ControlModifier, Qt::Key_Equal);
        EXPECT_EQ(heard(), finished) << "larger text";
        action("normalSize")->trigger();
        pressWith(Qt::ControlModifier, Qt::Key_Z);
        EXPECT_EQ(heard(), lastStep) << "撤销";
        EXPECT_EQ(pressWith(Qt::ControlModifier, Qt::Key_Y).size(), 1u) << "the congratulation";
        EXPECT_EQ(heard(), finished) << "重做";
        press(Qt::Key_F2);
        EXPECT_TRUE(note()->isVisibleTo(panel())) << "重新加载";
    }
    // 自动分解 run to its end on the test's clock.
    chooseDiscs(3);
    HandRunClock clock;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    const std::vector<Box> boxes = answering([&] {
        QTest::keyClick(&form(), Qt::Key_F6, Qt::ShiftModifier);
        for (int k = 0; k < 100 && form().autoRun().running(); ++k) clock.advance(250);
    });
    EXPECT_EQ(boxes.size(), 1u) << "the congratulation";
    EXPECT_EQ(heard(), pictured());
    EXPECT_FALSE(note()->isVisibleTo(panel()));
    EXPECT_EQ(state().traceCursor, state().traceCount);
}

// Each frame stands at its own height as the calls open and close: the call at work, with its
// steps, taller than every frame waiting under it, the frames one below the other with no gap or
// overlap. The stack does not shrink while frames stand in it, so the tree below stays put; a new
// decomposition starts it again at one frame.
TEST_F(CallPictureTest, FramesStandAtTheirHeightsAndTheStackKeepsItsDeepest) {
    auto* stack = form().findChild<QAbstractItemView*>(QStringLiteral("callStack"));
    chooseDiscs(4);
    press(Qt::Key_F6);
    const int oneFrame = stack->height();
    int deepest = 0;
    for (int k = 1; k < 20; ++k) {
        SCOPED_TRACE("F6 " + std::to_string(k));
        QApplication::processEvents();
        const int rows = stack->model()->rowCount();
        ASSERT_GT(rows, 0);
        const QRect atWork = stack->visualRect(stack->model()->index(rows - 1, 0));
        for (int r = 0; r + 1 < rows; ++r) {
            const QRect frame = stack->visualRect(stack->model()->index(r, 0));
            EXPECT_LT(frame.height(), atWork.height()) << "frame " << r;
            EXPECT_EQ(frame.bottom() + 1, stack->visualRect(stack->model()->index(r + 1, 0)).top())
                << "frame " << r;
        }
        EXPECT_GE(stack->height(), deepest);
        deepest = std::max(deepest, stack->height());
        press(Qt::Key_F6);
    }
    EXPECT_GT(deepest, oneFrame);
    press(Qt::Key_F2);
    press(Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_EQ(stack->height(), oneFrame);
}

// The stack keeps the call at work in view, all of it where it fits in the stack's room and its
// top where it does not; while all its frames fit, it shows them from the top call down. At the
// largest text size ten open calls are more than its room, and it scrolls.
TEST_F(CallPictureTest, TheStackKeepsTheCallAtWorkInView) {
    for (const int percent : {100, 300}) {
        SCOPED_TRACE(std::to_string(percent) + "%");
        startSettings.textSize = percent;
        reopen();
        auto* stack = form().findChild<QAbstractItemView*>(QStringLiteral("callStack"));
        chooseDiscs(10);
        bool scrolled = false;
        for (int k = 1; k <= 14; ++k) {
            SCOPED_TRACE("F6 " + std::to_string(k));
            press(Qt::Key_F6);
            QApplication::processEvents();
            const int rows = stack->model()->rowCount();
            ASSERT_GT(rows, 0);
            const QRect room = stack->viewport()->rect();
            const QRect top = stack->visualRect(stack->model()->index(0, 0));
            const QRect atWork = stack->visualRect(stack->model()->index(rows - 1, 0));
            const bool whole = atWork.height() <= room.height();
            EXPECT_TRUE(whole ? room.contains(atWork) : atWork.top() == 0)
                << "at work " << atWork.top() << "+" << atWork.height() << " in " << room.height();
            if (atWork.bottom() - top.top() < room.height())
                EXPECT_EQ(top.top(), 0) << "all frames fit";
            else
                scrolled = true;
        }
        if (percent == 300) {
            EXPECT_TRUE(scrolled);
        }
    }
}

// A click on a call already opened takes the decomposition back to where it opened, as a
// command: a run stops first, undo and redo are greyed as after 撤销, and one 重做 brings one
// step forward. A call not yet made takes no click.
TEST_F(CallPictureTest, ClickingACallGoesBackToWhereItOpened) {
    struct Case {
        const char* name;
        const char* call;  // the box clicked, nine events into three discs
        bool running;      // whether 自动分解 is running at the time
        bool goesBack;
    };
    const Case cases[] = {
        {"a finished call", "tolvar(1,1,2,3)", false, true},
        {"an open call", "tolvar(2,1,3,2)", false, true},
        {"the call at work", "tolvar(2,2,1,3)", false, true},
        {"the top call, during a run", "tolvar(3,1,2,3)", true, true},
        {"a call not yet made", "tolvar(1,2,3,1)", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseDiscs(3);
        for (int k = 0; k < 9; ++k) action("decompositionStep")->trigger();
        if (c.running) {
            action("runSpeed(1)")->trigger();  // slow enough that it does not step meanwhile
            pressWith(Qt::ShiftModifier, Qt::Key_F6);
            ASSERT_TRUE(form().autoRun().running().has_value());
        }
        const int before = state().traceCursor;
        int row = 0;  // the first box of that name: a call made before one of the same name
        for (int r : tree()->rows())
            if (!row && tree()->node(r)->name == c.call) row = r;
        ASSERT_NE(row, 0);
        QTest::mouseClick(tree(), Qt::LeftButton, {}, tree()->placedBox(row).center());
        EXPECT_EQ(tree()->currentRow(), row) << "the box clicked is the keyboard's";
        EXPECT_FALSE(form().autoRun().running().has_value());
        if (!c.goesBack) {
            EXPECT_EQ(state().traceCursor, before);
            continue;
        }
        EXPECT_EQ(state().traceCursor, row) << "back where the call opened";
        EXPECT_EQ(tree()->atWorkRow(), row);
        EXPECT_EQ(heard(), pictured());
        EXPECT_EQ(action("redo")->isEnabled(), row < before);
        EXPECT_TRUE(action("undo")->isEnabled());
        if (row == before) continue;
        pressWith(Qt::ControlModifier, Qt::Key_Y);
        EXPECT_EQ(state().traceCursor, row + 1) << "one 重做, one step";
        EXPECT_EQ(heard(), pictured());
    }
}

// The tree answers the keyboard as a tree does: the arrows walk it (up and down through the boxes
// as drawn top call first, left to the call that made a box, right to the first call it makes),
// Home and End go to its ends, and Enter or Space on a call already opened goes back to it as a
// click does. A screen reader reads the box the keyboard is on as the tree's focused item. The
// game's own keys still work while the tree has the focus.
TEST_F(CallPictureTest, TheKeyboardWalksTheTreeAndGoesBackToACall) {
    chooseDiscs(3);
    for (int k = 0; k < 9; ++k) action("decompositionStep")->trigger();
    tree()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return tree()->hasFocus(); }));
    const auto onBox = [&]() -> std::string {
        QAccessibleInterface* focused = read(tree())->focusChild();
        if (!focused) return "(no focused item)";
        EXPECT_TRUE(focused->state().focused);
        const std::string name = focused->text(QAccessible::Name).toStdString();
        EXPECT_EQ(name, tree()->node(tree()->currentRow())->name) << "heard and drawn differ";
        return name;
    };
    EXPECT_EQ(onBox(), "tolvar(2,2,1,3)") << "the keyboard starts on the call at work";
    const int before = state().traceCursor;
    struct Key {
        Qt::Key key;
        const char* on;  // the box the keyboard is on after it
    };
    const Key keys[] = {
        {Qt::Key_Up, "tolvar(1,3,1,2)"},    {Qt::Key_Left, "tolvar(2,1,3,2)"},
        {Qt::Key_Left, "tolvar(3,1,2,3)"},  {Qt::Key_Left, "tolvar(3,1,2,3)"},
        {Qt::Key_Up, "tolvar(3,1,2,3)"},    {Qt::Key_End, "tolvar(1,1,2,3)"},
        {Qt::Key_Down, "tolvar(1,1,2,3)"},  {Qt::Key_Return, "tolvar(1,1,2,3)"},
        {Qt::Key_Home, "tolvar(3,1,2,3)"},  {Qt::Key_Right, "tolvar(2,1,3,2)"},
        {Qt::Key_Right, "tolvar(1,1,2,3)"}, {Qt::Key_Right, "tolvar(1,1,2,3)"},
        {Qt::Key_Down, "tolvar(1,3,1,2)"},
    };
    for (const Key& k : keys) {
        QTest::keyClick(tree(), k.key);
        EXPECT_EQ(onBox(), k.on) << "after key " << QKeySequence(k.key).toString().toStdString();
    }
    EXPECT_EQ(state().traceCursor, before) << "Enter on a call not yet made goes nowhere";
    const int row = tree()->currentRow();
    QTest::keyClick(tree(), Qt::Key_Space);
    EXPECT_EQ(state().traceCursor, row) << "back where tolvar(1,3,1,2) opened";
    EXPECT_EQ(tree()->atWorkRow(), row);
    EXPECT_EQ(heard(), pictured());
    EXPECT_TRUE(action("redo")->isEnabled());
    QTest::keyClick(tree(), Qt::Key_F6);
    EXPECT_EQ(state().traceCursor, row + 1) << "F6 with the tree's focus";
    EXPECT_EQ(onBox(), "tolvar(1,3,1,2)");
}

// A window the program grows stays whole on its screen: showing the picture at the screen's
// bottom right, larger text, and coming back from full screen after the text grew there.
TEST_F(CallPictureTest, AWindowThatGrowsStaysOnTheScreen) {
    const QRect screen = form().screen()->availableGeometry();
    const auto onScreen = [&] { return screen.contains(form().frameGeometry()); };
    action("callPicture")->trigger();  // hidden
    form().move(screen.right() - form().frameGeometry().width(),
                screen.bottom() - form().frameGeometry().height());
    ASSERT_TRUE(waitUntil(onScreen));
    action("callPicture")->trigger();
    EXPECT_TRUE(onScreen()) << "showing the picture";
    pressWith(Qt::ControlModifier, Qt::Key_Equal);
    pressWith(Qt::ControlModifier, Qt::Key_Equal);
    EXPECT_TRUE(onScreen()) << "at 150%";

    action("normalSize")->trigger();
    form().move(screen.left() + 40, screen.bottom() - form().frameGeometry().height() - 40);
    press(Qt::Key_F11);
    ASSERT_TRUE(waitUntil([&] { return form().isFullScreen(); }));
    for (int k = 0; k < 5; ++k) pressWith(Qt::ControlModifier, Qt::Key_Equal);
    ASSERT_EQ(form().viewSettings().textSize, 300);
    press(Qt::Key_F11);
    ASSERT_TRUE(waitUntil([&] { return !form().isFullScreen(); }));
    QApplication::processEvents();
    EXPECT_TRUE(onScreen()) << "back from full screen at 300%: " << form().frameGeometry().y()
                            << " + " << form().frameGeometry().height();
}

// The boxes move to their new places on a clock the test moves: mid-way a box stands between
// its old place and its new one. With glides off, or at 快速, it is there at once.
class CallPictureMovementTest : public CallPictureTest {
  protected:
    QVariantAnimation* movement() {
        return form().findChild<QVariantAnimation*>(QStringLiteral("callPictureMotion"));
    }

    // Steps five discs until some box moves; returns its row, its place before and its place
    // after, and leaves the movement where a step leaves it.
    struct Move {
        int row = 0;
        QRect from, to;
    };
    Move stepUntilABoxMoves(const std::function<void()>& step) {
        for (int k = 0; k < 60; ++k) {
            std::map<int, QRect> before;
            for (int row : tree()->rows()) before[row] = tree()->placedBox(row);
            step();
            for (int row : tree()->rows())
                if (before.count(row) && before[row] != tree()->placedBox(row))
                    return {row, before[row], tree()->placedBox(row)};
        }
        return {};
    }

  private:
    StillClock clock_;
};

TEST_F(CallPictureMovementTest, MidMoveABoxIsBetweenItsPlaces) {
    action("glides")->trigger();  // on
    chooseDiscs(5);
    const Move move = stepUntilABoxMoves([&] { press(Qt::Key_F6); });
    ASSERT_NE(move.row, 0) << "no box moved";
    ASSERT_EQ(movement()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(tree()->drawnBox(move.row), move.from) << "at the start it stands where it was";
    movement()->setCurrentTime(movement()->duration() / 2);
    const QRect mid = tree()->drawnBox(move.row);
    const auto between = [](int a, int x, int b) { return (a < x && x < b) || (b < x && x < a); };
    EXPECT_TRUE(between(move.from.x(), mid.x(), move.to.x()) ||
                between(move.from.y(), mid.y(), move.to.y()))
        << "from " << move.from.x() << "," << move.from.y() << " to " << move.to.x() << ","
        << move.to.y() << ", mid-way at " << mid.x() << "," << mid.y();
    EXPECT_EQ(CallTreeAccessible::item(tree(), move.row)->rect(),
              QRect(tree()->mapToGlobal(mid.topLeft()), mid.size()))
        << "a screen reader finds the box where it is drawn";
    movement()->setCurrentTime(movement()->duration());
    EXPECT_EQ(tree()->drawnBox(move.row), move.to);
}

// A frame that leaves the stack goes with the movement too: as the movement starts it is drawn
// exactly where and as it stood, while the frame above it (the call that made it, which now lists
// its steps) grows down over it; mid-way it is part covered and faded; at the end it is gone and
// the stack is drawn as it stands. Told in the pixels of the rows where it stood.
TEST_F(CallPictureMovementTest, AFrameThatLeavesFadesOutWithTheMovement) {
    auto* stack = form().findChild<QAbstractItemView*>(QStringLiteral("callStack"));
    const auto drawn = [&] {
        return stack->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    action("glides")->trigger();  // on
    chooseDiscs(3);
    QImage before;
    std::vector<QRect> stood;
    for (int k = 0; k < 60 && (stood.empty() || int(stood.size()) <= stack->model()->rowCount());
         ++k) {
        movement()->setCurrentTime(movement()->duration());
        before = drawn();  // seen, as a pupil sees each step
        stood.clear();
        for (int row = 0; row < stack->model()->rowCount(); ++row)
            stood.push_back(stack->visualRect(stack->model()->index(row, 0)));
        press(Qt::Key_F6);
    }
    const int rows = stack->model()->rowCount();
    ASSERT_LT(rows, int(stood.size())) << "no frame left";
    ASSERT_EQ(movement()->state(), QAbstractAnimation::Running);
    const QRect where(QPoint(0, stood[std::size_t(rows)].top()),
                      QPoint(before.width() - 1, stood.back().bottom()));
    const QImage start = drawn().copy(where);
    movement()->setCurrentTime(movement()->duration() / 2);
    const QImage mid = drawn().copy(where);
    movement()->setCurrentTime(movement()->duration());
    const QImage end = drawn().copy(where);
    EXPECT_EQ(start, before.copy(where)) << "as the movement starts";
    EXPECT_NE(mid, start) << "mid-way";
    EXPECT_NE(mid, end) << "mid-way";
    EXPECT_NE(end, start) << "at the end";
    const QImage plain = [&] {  // the stack drawn with no movement
        movement()->stop();
        return drawn().copy(where);
    }();
    EXPECT_EQ(end, plain) << "at the end";
}

// A box that goes as its call folds is drawn going into the box of the call that made it: where it
// stood as the movement starts, between there and that box mid-way, gone at the end.
TEST_F(CallPictureMovementTest, ABoxThatGoesGoesIntoItsCaller) {
    action("glides")->trigger();  // on
    chooseDiscs(5);
    std::map<int, int> caller;  // of each box before the step
    std::vector<int> gone;
    for (int k = 0; k < 60 && gone.empty(); ++k) {
        movement()->setCurrentTime(movement()->duration());
        tree()->grab();  // seen, as a pupil sees each step
        caller.clear();
        for (int row : tree()->rows()) caller[row] = tree()->node(row)->parentRow;
        press(Qt::Key_F6);
        const std::vector<int> now = tree()->rows();
        for (const auto& [row, made] : caller)
            if (std::find(now.begin(), now.end(), row) == now.end()) gone.push_back(row);
    }
    ASSERT_FALSE(gone.empty()) << "no box went";
    ASSERT_EQ(movement()->state(), QAbstractAnimation::Running);
    // As the movement starts, they stand where they stood, in the boxes' size of now: the tree
    // may have been drawn larger or smaller for its new width.
    const std::vector<QRect> start = tree()->goingBoxes();
    ASSERT_EQ(start.size(), gone.size());
    const int into = caller[gone.front()];  // the call that folds
    for (const QRect& box : start) EXPECT_EQ(box.size(), tree()->drawnBox(into).size());
    // Mid-way, each is on its way into its caller's box, wherever that is drawn by then.
    movement()->setCurrentTime(movement()->duration() / 2);
    const std::vector<QRect> mid = tree()->goingBoxes();
    ASSERT_EQ(mid.size(), gone.size());
    for (std::size_t i = 0; i < mid.size(); ++i) {
        EXPECT_LT(tree()->drawnBox(into).top(), mid[i].top()) << "box " << i;
        EXPECT_LT(mid[i].top(), start[i].top()) << "box " << i;
    }
    movement()->setCurrentTime(movement()->duration());
    EXPECT_TRUE(tree()->goingBoxes().empty()) << "at the end";
}

TEST_F(CallPictureMovementTest, AtOnceWithGlidesOffOrAtAFastPace) {
    struct Case {
        const char* name;
        bool glides;
        const char* speed;
        bool running;
    };
    const Case cases[] = {{"glides off", false, "runSpeed(2)", false},
                          {"快速", true, "runSpeed(3)", true},
                          {"极速", true, "runSpeed(4)", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (action("glides")->isChecked() != c.glides) action("glides")->trigger();
        action(c.speed)->trigger();
        chooseDiscs(5);
        if (c.running) pressWith(Qt::ShiftModifier, Qt::Key_F6);
        const Move move = stepUntilABoxMoves([&] {
            if (c.running)
                waitUntil([&, from = state().traceCursor] { return state().traceCursor > from; });
            else
                press(Qt::Key_F6);
        });
        if (c.running) pressWith(Qt::ShiftModifier, Qt::Key_F6);  // stops it
        ASSERT_NE(move.row, 0) << "no box moved";
        EXPECT_NE(movement()->state(), QAbstractAnimation::Running);
        EXPECT_EQ(tree()->drawnBox(move.row), move.to);
    }
}

}  // namespace
}  // namespace kestrom::test
