// The window as it opens: its caption, size, fonts and menu; the menu and F2 driving the
// board; a resize laying the board out again; and the exit command.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "window_fixture.h"

namespace kestrom::test {
namespace {

// The same constant serves as the zh expectation in language_test.cpp, so both check one tree.
TEST_F(WindowTest, MenuTreeHasItsCaptionsShortcutsAndTenDiscCounts) {
    EXPECT_EQ(menuTree(), kChineseMenuTree);
}

TEST_F(WindowTest, OpensWithItsCaptionAndClientAreaAndAnEmptyBoard) {
    EXPECT_EQ(form().windowTitle().toStdString(), "Kestrom游戏");
    // At 96 DPI, 15 twips make a pixel, so the client area is 14730 / 15 = 982 by 7875 / 15 = 525
    // pixels.
    const double t = twipsPerPixel(form());
    EXPECT_EQ(client()->width() * t, 14730);
    EXPECT_EQ(client()->height() * t, 7875);
    // The client area fills the window from below the menu bar to the bottom edge.
    EXPECT_EQ(client()->y() + client()->height(), form().height()) << "client below the menu";
    EXPECT_EQ(screenBoard(), "1: | 2: | 3:");
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(label("pegCaption", p)->text().toStdString(), std::to_string(p) + "号柱");
    EXPECT_EQ(box("moveLogBox")->toPlainText().toStdString(), kMoveLogBoxHeader);
    EXPECT_EQ(box("strategyBox")->toPlainText().toStdString(), "最优策略如下：\n");
}

// main.cpp maps the Song face before QApplication is built. QFontInfo reports the family Qt
// actually resolved, not the one asked for.
TEST_F(WindowTest, SongFaceResolvesToNotoSerifCjk) {
    for (const char* name : {"pegCaption(1)", "disc(1)", "moveCounter"}) {
        QWidget* w = form().findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(QFontInfo(w->font()).family().toStdString(), "Noto Serif CJK SC") << name;
    }
}

// The recursion tree's prefixes ("|   ", "    ", "|---") only line up when the boxes set these
// marks, letters and digits at one width, and Chinese at twice that.
TEST_F(WindowTest, LogBoxesSetTheTreeMarksAtOneFixedWidth) {
    // If a letter is w wide, "|   " is 4w. Each prefix must also be 4w, and the two Chinese
    // characters must be 4w too: twice a letter each.
    for (const char* name : {"moveLogBox", "strategyBox"}) {
        QWidget* w = box(name);
        ASSERT_NE(w, nullptr) << name;
        const QFontMetricsF m(w->font());
        const qreal bar = m.horizontalAdvance(QStringLiteral("|   "));
        for (const char* prefix : {"    ", "|---", "mo1(", "from"})
            EXPECT_DOUBLE_EQ(m.horizontalAdvance(QString::fromLatin1(prefix)), bar)
                << name << ": \"" << prefix << "\"";
        EXPECT_DOUBLE_EQ(m.horizontalAdvance(QStringLiteral("调用")), bar) << name;
    }
}

TEST_F(WindowTest, DiscCountEntriesAndF2SetUpTheBoard) {
    struct Case {
        int discs;
        const char* board;
    };
    // The cases run out of order, going 5 then 3, so each disc count must rebuild the board from
    // scratch whatever came before.
    for (const Case& c :
         {Case{1, "1: 1 | 2: | 3:"}, Case{5, "1: 5 4 3 2 1 | 2: | 3:"},
          Case{3, "1: 3 2 1 | 2: | 3:"}, Case{10, "1: 10 9 8 7 6 5 4 3 2 1 | 2: | 3:"}}) {
        SCOPED_TRACE(c.discs);
        chooseDiscs(c.discs);
        EXPECT_EQ(screenBoard(), c.board);
        EXPECT_EQ(state().discCount, c.discs);
    }
    // The top disc of ten is the narrowest: 500 twips whatever the window's width.
    EXPECT_NEAR(label("disc", 10)->width() * twipsPerPixel(form()), 500, 15);

    chooseDiscs(3);
    EXPECT_TRUE(answering([&] { action("demonstrationStep")->trigger(); }).empty());
    EXPECT_EQ(screenBoard(), "1: 3 2 | 2: | 3: 1");
    QLabel* counter = form().findChild<QLabel*>(QStringLiteral("moveCounter"));
    EXPECT_EQ(counter->text().toStdString(), "1");

    // F2 brings back no box. It leaves the counter blank rather than "0" and resets the log to its
    // header.
    EXPECT_TRUE(press(Qt::Key_F2).empty());
    EXPECT_EQ(screenBoard(), "1: 3 2 1 | 2: | 3:");
    EXPECT_EQ(state().moveCount, 0);
    EXPECT_EQ(counter->text().toStdString(), "");
    EXPECT_EQ(box("moveLogBox")->toPlainText().toStdString(), kMoveLogBoxHeader);
}

TEST_F(WindowTest, ResizeLaysTheBoardOutForTheNewSize) {
    chooseDiscs(3);
    answering([&] { action("demonstrationStep")->trigger(); });
    answering([&] { action("demonstrationStep")->trigger(); });
    // Two steps leave a disc on every peg, so the resize must lay out discs on all three.
    ASSERT_EQ(stateBoard(), "1: 3 | 2: 2 | 3: 1");

    const int oldWidth = form().width();
    form().resize(1200, 800);
    // A top-level resize takes effect later, so the test waits for the new width and then lets the
    // layout events run.
    ASSERT_TRUE(waitUntil([&] { return form().width() != oldWidth; }));
    QApplication::processEvents();

    // Measured on the frame width W. Bars centre at W·(2p−1)/6, so W = 1200 puts them at 200, 600
    // and 1000, with their tops at a fifteenth of the frame height.
    const double W = form().frameGeometry().width();
    const double t = twipsPerPixel(form());
    for (int p = 1; p <= 3; ++p) {
        const QRect bar = label("pegBar", p)->geometry();
        EXPECT_NEAR(bar.x() + bar.width() / 2.0, W * (2 * p - 1) / 6, 1) << "peg " << p;
        EXPECT_NEAR(bar.y(), form().frameGeometry().height() / 15.0, 1) << "peg " << p;
    }
    EXPECT_EQ(screenBoard(), stateBoard());
    // The widest disc is 2W/9, about 266.7 pixels for W = 1200. Disc 3 is two width steps
    // narrower, counted in twips.
    EXPECT_NEAR(label("disc", 1)->width(), W * 2 / 9, 1) << "the widest disc";
    EXPECT_NEAR(label("disc", 3)->width() * t, W * t * 2 / 9 - 2 * state().discWidthStep, 15);
    QPlainTextEdit* strategy = box("strategyBox");
    // The strategy box ends 400 twips, about 26.7 pixels at 96 DPI, short of the frame's right
    // edge.
    EXPECT_NEAR(strategy->x() + strategy->width(), W - 400 / t, 1) << "strategy box right edge";
}

// Last in this file: it ends the application's event loop.
TEST_F(WindowTest, ExitEndsTheProgram) {
    chooseDiscs(3);
    answering([&] { action("demonstrationStep")->trigger(); });
    // The quit is queued so it fires once exec() below is running. The five-second timer exits
    // with 1, so a quit that does nothing fails the test rather than hanging it.
    QTimer::singleShot(0, [&] { action("quit")->trigger(); });
    QTimer stuck;  // exit did nothing
    QObject::connect(&stuck, &QTimer::timeout, [] { QApplication::exit(1); });
    stuck.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    // After quit the window is no longer shown.
    EXPECT_FALSE(form().isVisible());
}

}  // namespace
}  // namespace kestrom::test
