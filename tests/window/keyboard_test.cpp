// Playing the real window from the keyboard: the peg keys F7, F8 and F9 and Escape, from
// anywhere in the window; the help box naming every key; and what a screen reader reads.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "window_fixture.h"

namespace kestrom::test {
namespace {

Qt::Key pegKey(int peg) {
    return Qt::Key(Qt::Key_F7 + peg - 1);
}

// The label that is the top disc of peg p.
int topOf(const GameState& s, int p) {
    return s.pegStack[p][s.pegStack[p][0]];
}

class KeyboardTest : public WindowTest {
  protected:
    // Disc label i hangs over peg p: centred on the bar, its bottom edge just above the bar's
    // top (30 twips, two pixels at 96 DPI, rounded).
    void expectHangsOver(int i, int p) {
        const QRect bar = label("pegBar", p)->geometry();
        const QRect disc = label("disc", i)->geometry();
        const double gap = bar.y() - (disc.y() + disc.height());
        EXPECT_NEAR(gap, 30 / twipsPerPixel(form()), 1) << "disc " << i << " over peg " << p;
        EXPECT_NEAR(disc.x() + disc.width() / 2.0, bar.x() + bar.width() / 2.0, 1);
    }
};

TEST_F(KeyboardTest, ThreeDiscsSolvedWithThePegKeysAlone) {
    chooseDiscs(3);
    const std::pair<int, int> solution[] = {{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}};
    std::vector<Box> boxes;
    for (auto [from, to] : solution) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        const int disc = topOf(state(), from);
        EXPECT_TRUE(press(pegKey(from)).empty());
        expectHangsOver(disc, from);
        const auto seen = press(pegKey(to));
        boxes.insert(boxes.end(), seen.begin(), seen.end());
        EXPECT_EQ(state().discPeg[disc], to);
    }
    EXPECT_EQ(boxes, (std::vector<Box>{{"恭喜", "恭喜您在7次移动后完成任务！！"}}));
    EXPECT_EQ(box("moveLogBox")->toPlainText().toStdString(), kThreeDiscsSolvedLogBox);
    EXPECT_EQ(form().findChild<QLabel*>(QStringLiteral("moveCounter"))->text().toStdString(), "7");
    EXPECT_EQ(screenBoard(), "1: | 2: | 3: 3 2 1");
}

TEST_F(KeyboardTest, PegKeysWorkFromEitherTextBoxWhereTypingStillTypes) {
    chooseDiscs(3);
    for (const char* name : {"moveLogBox", "strategyBox"}) {
        SCOPED_TRACE(name);
        QPlainTextEdit* focused = box(name);
        focused->setFocus();
        ASSERT_TRUE(waitUntil([&] { return focused->hasFocus(); }));
        QTest::keyClick(focused, Qt::Key_F7);
        EXPECT_EQ(state().liftedLabel, 3);
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_EQ(state().liftedLabel, 0);
        EXPECT_EQ(screenBoard(), "1: 3 2 1 | 2: | 3:");
        QTest::keyClicks(focused, "xy");
        EXPECT_TRUE(focused->toPlainText().contains(QStringLiteral("xy")));
    }
    QPlainTextEdit* moves = box("moveLogBox");
    moves->setFocus();
    ASSERT_TRUE(waitUntil([&] { return moves->hasFocus(); }));
    answering([&] {
        QTest::keyClick(moves, Qt::Key_F7);
        QTest::keyClick(moves, Qt::Key_F9);
    });
    EXPECT_EQ(screenBoard(), "1: 3 2 | 2: | 3: 1");
    EXPECT_EQ(moves->toPlainText().toStdString(),
              kMoveLogBoxHeader + "第1次：把第1号盘子从1号柱移到3号柱\n");
}

TEST_F(KeyboardTest, AnIllegalDropWarnsWithTheDiscAlreadyBack) {
    chooseDiscs(3);
    press(Qt::Key_F7);
    press(Qt::Key_F8);
    ASSERT_EQ(stateBoard(), "1: 3 2 | 2: 1 | 3:");
    QLabel* disc = label("disc", 2);
    const QPoint start = disc->pos();
    EXPECT_TRUE(press(Qt::Key_F7).empty());
    EXPECT_NE(disc->pos(), start);
    QPoint whileUp;
    const auto boxes = press(Qt::Key_F8, [&] { whileUp = disc->pos(); });
    EXPECT_EQ(boxes, (std::vector<Box>{{"警告！", "非法移动！"}}));
    EXPECT_EQ(whileUp, start);
    EXPECT_EQ(screenBoard(), "1: 3 2 | 2: 1 | 3:");
    EXPECT_EQ(state().moveCount, 1);

    // Once the box is answered, the keys reach the board again.
    EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &form(); }));
    EXPECT_TRUE(press(Qt::Key_F8).empty());
    EXPECT_EQ(state().liftedLabel, 3);
}

// A lifted disc goes back, silently, on Escape, on a drop on its own peg, on a new game and
// on a mouse press on any disc.
TEST_F(KeyboardTest, ALiftedDiscGoesBackSilently) {
    struct Way {
        const char* name;
        std::function<void()> act;
    };
    const Way ways[] = {
        {"Escape", [&] { press(Qt::Key_Escape); }},
        {"its own peg key", [&] { press(Qt::Key_F7); }},
        {"F2", [&] { press(Qt::Key_F2); }},
        {"a disc count", [&] { chooseDiscs(3); }},
        {"a click on the lifted disc", [&] { drag(3, label("disc", 3)->geometry().center()); }},
        {"a click on a covered disc", [&] { drag(1, label("disc", 1)->geometry().center()); }},
    };
    chooseDiscs(3);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(press(Qt::Key_F7).empty());
        ASSERT_EQ(state().liftedLabel, 3);
        std::vector<Box> boxes = answering(way.act);
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        EXPECT_EQ(state().liftedLabel, 0);
        EXPECT_EQ(screenBoard(), "1: 3 2 1 | 2: | 3:");
        EXPECT_EQ(stateBoard(), "1: 3 2 1 | 2: | 3:");
        EXPECT_EQ(state().moveCount, 0);
    }
}

TEST_F(KeyboardTest, TheHelpBoxNamesEveryKeyBeyondF1ToF6) {
    const auto boxes = pressWith(Qt::ShiftModifier, Qt::Key_F1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "键盘操作");
    EXPECT_TRUE(boxes[0].okOnly);
    int keys = 0;
    // The View menu's keys (text size and full screen) are the window's, not the game's: its
    // entries show them, as a browser's zoom keys are shown in its menu.
    const auto* view = form().findChild<QMenu*>(QStringLiteral("viewMenu"));
    ASSERT_NE(view, nullptr);
    for (QAction* a : form().findChildren<QAction*>()) {
        if (view->actions().contains(a)) continue;
        for (const QKeySequence& shortcut : a->shortcuts()) {
            const QString key = shortcut.toString();
            if (QStringList{"F1", "F2", "F3", "F4", "F5", "F6"}.contains(key)) continue;
            ++keys;
            EXPECT_NE(boxes[0].text.find(key.toStdString()), std::string::npos)
                << a->objectName().toStdString() << " " << key.toStdString();
        }
    }
    EXPECT_EQ(keys, 14) << "F7, F8, F9, Esc, Shift+F1, Shift+F5, Shift+F6, F12, Ctrl+F6, Ctrl+F5, "
                           "Ctrl+F7, Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z";
    EXPECT_EQ(action("keyboardHelp")->shortcut().toString().toStdString(), "Shift+F1");
}

TEST_F(KeyboardTest, AScreenReaderReadsPegsDiscsWhereTheyStandAndTheBoxes) {
    using T = QAccessible::Text;
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(accessible(label("pegBar", p), T::Name).toStdString(),
                  std::to_string(p) + "号柱");
    EXPECT_EQ(accessible(box("moveLogBox"), T::Name).toStdString(), "单步演示或手工操作过程");
    EXPECT_EQ(accessible(box("strategyBox"), T::Name).toStdString(), "最优策略");
    EXPECT_EQ(accessible(client()->findChild<QLabel*>("moveCounter"), T::Name).toStdString(),
              "移动次数");

    chooseDiscs(3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(accessible(label("disc", i), T::Name).toStdString(),
                  std::to_string(4 - i) + "号盘子");
        EXPECT_EQ(accessible(label("disc", i), T::Description).toStdString(),
                  "在1号柱第" + std::to_string(i) + "层");
    }
    press(Qt::Key_F7);
    EXPECT_EQ(accessible(label("disc", 3), T::Description).toStdString(), "已拿起");
    press(Qt::Key_F8);
    EXPECT_EQ(accessible(label("disc", 3), T::Description).toStdString(), "在2号柱第1层");
    answering([&] { drag(2, overPeg(3)); });
    EXPECT_EQ(accessible(label("disc", 2), T::Description).toStdString(), "在3号柱第1层");
    answering([&] { action("demonstrationStep")->trigger(); });
    EXPECT_EQ(accessible(label("disc", 1), T::Description).toStdString(), "在1号柱第1层");
    EXPECT_EQ(accessible(label("disc", 3), T::Description).toStdString(), "在3号柱第1层");
}

// The counter is read by its name, "移动次数", and its number is its description, exactly as
// shown: nothing before the first move. (Qt announces each new description to the screen
// reader as a description change.)
TEST_F(KeyboardTest, AScreenReaderReadsTheMoveCountAsTheCounterShowsIt) {
    QLabel* counter = client()->findChild<QLabel*>(QStringLiteral("moveCounter"));
    const auto heard = [&] {
        EXPECT_EQ(accessible(counter, QAccessible::Name).toStdString(), "移动次数");
        return accessible(counter, QAccessible::Description).toStdString();
    };
    EXPECT_EQ(heard(), "");
    chooseDiscs(4);
    EXPECT_EQ(heard(), "");
    press(Qt::Key_F5);
    EXPECT_EQ(heard(), "1");
    answering([&] { drag(3, overPeg(3)); });
    EXPECT_EQ(heard(), "2");
    pressWith(Qt::ControlModifier, Qt::Key_Z);
    EXPECT_EQ(heard(), "1");
    for (int k = 0; k < 9; ++k) press(Qt::Key_F5);
    EXPECT_EQ(counter->text().toStdString(), "10");
    EXPECT_EQ(heard(), "10");
    press(Qt::Key_F2);
    EXPECT_EQ(heard(), "");
}

}  // namespace
}  // namespace kestrom::test
