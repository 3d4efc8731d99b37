// The View settings remembered between runs in the settings file: a file that is missing,
// empty, damaged, not a file or unreadable starts the window with the defaults, quietly, and is
// written afresh at the next change; what a user chose comes back at the next start.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <functional>

#include "call_picture_divider.h"
#include "call_picture_panel.h"
#include "glide_fixture.h"
#include "settings_file.h"

namespace kestrom::test {
namespace {

class SettingsTest : public GlideTest {
  protected:
    // Each test starts with no settings file.
    void SetUp() override {
        clear(settingsFilePath());
        GlideTest::SetUp();
    }

    // A new start keeps the settings file as the last window left it, or, with `place` set,
    // finds that there instead.
    void writeStartSettings() override {
        if (!place) return;
        const QString path = settingsFilePath();
        clear(path);
        QDir().mkpath(QFileInfo(path).path());
        place(path);
        // A new start is a new process, which reads the file afresh. Within this one, QSettings
        // keeps the last file it wrote and takes a file of the same size and time for it
        // unchanged; a time of its own makes each placed file read as a new start reads it.
        const timespec aLongTimeAgo[2] = {{946684800, 0}, {946684800, 0}};  // 2000-01-01
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), aLongTimeAgo,
                    AT_SYMLINK_NOFOLLOW);
    }

    static void clear(const QString& path) {
        const QFileInfo at(path);
        if (at.isDir() && !at.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // What the window shows of its settings: the text size, the check of 移动动画 and the
    // speed entry checked, with the pace the runs take.
    std::string shown() {
        std::string speed;
        for (int k = 1; k <= 4; ++k)
            if (action(QStringLiteral("runSpeed(%1)").arg(k))->isChecked())
                speed += std::to_string(k);
        return std::to_string(form().viewSettings().textSize) + "% " +
               std::to_string(box("moveLogBox")->font().pointSizeF()) + "pt glides " +
               (action("glides")->isChecked() ? "on" : "off") + " speed " + speed + " every " +
               std::to_string(form().autoRun().interval()) + " ms picture " +
               (action("callPicture")->isChecked() ? "on" : "off") +
               (form().findChild<QWidget*>(QStringLiteral("callPicture"))->isHidden() ? " hidden"
                                                                                      : " shown");
    }

    // The board as the window opens: its captions, boxes and an empty board.
    void expectTheStartUpBoard() {
        EXPECT_EQ(form().windowTitle().toStdString(), "Kestrom游戏");
        EXPECT_EQ(screenBoard(), "1: | 2: | 3:");
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(label("pegCaption", p)->text().toStdString(), std::to_string(p) + "号柱");
        EXPECT_EQ(box("moveLogBox")->toPlainText().toStdString(), kMoveLogBoxHeader);
        EXPECT_EQ(box("strategyBox")->toPlainText().toStdString(), "最优策略如下：\n");
    }

    std::function<void(const QString&)> place;
};

const std::string kDefaults = "100% 12.000000pt glides on speed 2 every 250 ms picture off hidden";

TEST_F(SettingsTest, ABrokenFileStartsWithItsGoodValuesAndIsWrittenAfreshAtTheNextChange) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> place;
        std::string shown;  // what the window starts with
        int larger;         // the text size after 放大
        bool writable;      // whether the next change can be kept
    };
    const Case cases[] = {
        {"missing", [](const QString&) {}, kDefaults, 125, true},
        {"empty", [](const QString& p) { write(p, ""); }, kDefaults, 125, true},
        {"garbage bytes",
         [](const QString& p) {
             write(p,
                   QByteArray("\x00\xff\xfe[view\ntextSize\x00=\x01\x02\n\xc3(=\xa0\xa1\n[[[\n=\n",
                              33));
         },
         kDefaults, 125, true},
        {"values out of range",
         [](const QString& p) {
             write(p,
                   "[view]\ntextSize=400\nglides=maybe\ncallPicture=yes\n[run]\n"
                   "milliseconds=300\n");
         },
         kDefaults, 125, true},
        {"numbers not plainly written",
         [](const QString& p) {
             write(p,
                   "[view]\ntextSize=+200\nglides=TRUE\ncallPicture=True\n[run]\n"
                   "milliseconds=1000.0\n");
         },
         kDefaults, 125, true},
        {"values of the wrong type",
         [](const QString& p) {
             write(p,
                   "[view]\ntextSize=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\xc8)\nglides=true, false\n"
                   "[run]\nmilliseconds=@ByteArray(\\0\\0)\n");
         },
         kDefaults, 125, true},
        {"good values among bad ones",
         [](const QString& p) {
             write(p,
                   "junk\n[view]\ntextSize=200\nglides=false\n\x01\x02\ncallPicture=true\n[run]\n"
                   "milliseconds=1000\n");
         },
         "200% 24.000000pt glides off speed 1 every 1000 ms picture on shown", 250, true},
        {"an empty folder in its place", [](const QString& p) { QDir().mkpath(p); }, kDefaults, 125,
         true},
        {"a folder with something in it",
         [](const QString& p) {
             QDir().mkpath(p);
             write(p + "/kept.txt", "a user's file");
         },
         kDefaults, 125, false},
        {"a link to itself, which cannot be opened", [](const QString& p) { QFile::link(p, p); },
         kDefaults, 125, true},
        {"a file without read permission",
         [](const QString& p) {
             write(p, "[view]\ntextSize=200\n");
             ::chmod(QFile::encodeName(p).constData(), 0);
         },
         // Root reads it anyway; anyone else gets the defaults.
         ::geteuid() == 0 ? "200% 24.000000pt glides on speed 2 every 250 ms picture off hidden"
                          : kDefaults,
         ::geteuid() == 0 ? 250 : 125, true},
        {"a FIFO, which would block a reader",
         [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }, kDefaults, 125,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place = c.place;
        const auto boxes = answering([&] { reopen(); });
        EXPECT_EQ(boxes, std::vector<Box>{}) << "a box for the pupil";
        EXPECT_EQ(shown(), c.shown);
        expectTheStartUpBoard();

        const QString path = settingsFilePath();
        EXPECT_TRUE(pressWith(Qt::ControlModifier, Qt::Key_Equal).empty());
        const int after = form().viewSettings().textSize;
        EXPECT_EQ(after, c.larger);
        if (c.writable) {
            ASSERT_TRUE(QFileInfo(path).isFile());
            ::chmod(QFile::encodeName(path).constData(), 0600);
            const QSettings file(path, QSettings::IniFormat);
            EXPECT_EQ(file.allKeys(),
                      (QStringList{"run/milliseconds", "view/callPicture", "view/callPictureShare",
                                   "view/callPictureWindow", "view/glides", "view/textSize"}))
                << "only the six settings, written afresh";
            EXPECT_EQ(readSettingsFile(path).textSize, after);
        } else {
            EXPECT_TRUE(QFileInfo(path + "/kept.txt").isFile()) << "the user's folder is kept";
        }
    }
    place = nullptr;
}

// What the user chose comes back at the next start, and the board starts as described.
TEST_F(SettingsTest, ChoicesAreKeptForTheNextStart) {
    reopen();
    EXPECT_EQ(shown(), kDefaults);
    pressWith(Qt::ControlModifier, Qt::Key_Equal);
    pressWith(Qt::ControlModifier, Qt::Key_Equal);
    pressWith(Qt::ControlModifier, Qt::Key_Equal);
    action("glides")->trigger();
    action("runSpeed(1)")->trigger();
    press(Qt::Key_F10);
    const std::string chosen = "200% 24.000000pt glides off speed 1 every 1000 ms picture on shown";
    EXPECT_EQ(shown(), chosen);

    reopen();
    EXPECT_EQ(shown(), chosen);
    expectTheStartUpBoard();
    EXPECT_DOUBLE_EQ(label("pegCaption", 1)->font().pointSizeF(), 24);
    EXPECT_DOUBLE_EQ(label("disc", 1)->font().pointSizeF(), 24);
    chooseDiscs(3);
    press(Qt::Key_F5);
    EXPECT_FALSE(inAir()) << "glides stay off";
    EXPECT_EQ(screenBoard(), "1: 3 2 | 2: | 3: 1");

    pressWith(Qt::ControlModifier, Qt::Key_0);
    action("glides")->trigger();
    press(Qt::Key_F10);
    reopen();
    EXPECT_EQ(shown(), "100% 12.000000pt glides on speed 1 every 1000 ms picture off hidden");
}

// A step at either end of the text sizes leaves the size as it is, a step away from an end
// takes the next size, and the next start shows the size the step left.
TEST_F(SettingsTest, TextSizeStepsAtBothEndsAreKeptForTheNextStart) {
    struct Case {
        const char* name;
        int start;      // the text size kept from the last run
        Qt::Key key;    // pressed with Ctrl
        int after;      // the text size after the step
        double points;  // the boxes' text then
    };
    const Case cases[] = {
        {"放大 at the largest size", 300, Qt::Key_Equal, 300, 36},
        {"缩小 from the largest size", 300, Qt::Key_Minus, 250, 30},
        {"缩小 at the smallest size", 100, Qt::Key_Minus, 100, 12},
        {"放大 from the smallest size", 100, Qt::Key_Equal, 125, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place = [&c](const QString& p) {
            write(p, "[view]\ntextSize=" + QByteArray::number(c.start) + "\n");
        };
        reopen();
        ASSERT_EQ(form().viewSettings().textSize, c.start);
        EXPECT_TRUE(pressWith(Qt::ControlModifier, c.key).empty());
        EXPECT_EQ(form().viewSettings().textSize, c.after);
        EXPECT_DOUBLE_EQ(box("moveLogBox")->font().pointSizeF(), c.points);
        place = nullptr;
        reopen();
        EXPECT_EQ(form().viewSettings().textSize, c.after) << "at the next start";
        EXPECT_DOUBLE_EQ(box("moveLogBox")->font().pointSizeF(), c.points) << "at the next start";
    }
}

// The recursion picture as it stands: hidden, beside the board (its width, and the client's), or
// in its own window (that window's place and size).
class CallPicturePlaceTest : public SettingsTest {
  protected:
    QWidget* picture() { return form().findChild<QWidget*>(QStringLiteral("callPicture")); }
    QWidget* divider() { return form().findChild<QWidget*>(QStringLiteral("callPictureDivider")); }
    QWidget* ownWindow() {
        return form().findChild<QWidget*>(QStringLiteral("callPictureOwnWindow"),
                                          Qt::FindDirectChildrenOnly);
    }

    std::string standing() {
        if (picture()->isHidden()) return "hidden";
        if (picture()->window() == &form())
            return "beside, " + std::to_string(picture()->width()) + " of " +
                   std::to_string(client()->width());
        // Restored, a window may stand off by its frame's edge (2 pixels offscreen): the place is
        // read to the nearest 4 pixels.
        const auto near = [](int v) { return (v + 2) / 4 * 4; };
        QRect at = picture()->window()->geometry();
        at.moveTo(near(at.x()), near(at.y()));
        return "own window " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " " +
               std::to_string(at.width()) + "x" + std::to_string(at.height()) +
               (picture()->window()->isVisible() ? "" : " not shown");
    }

    // Drags the divider to `x` in the client area, with the mouse or a finger.
    void dragDivider(int x, bool finger) {
        QWidget* bar = divider();
        ASSERT_TRUE(bar && bar->isVisible());
        const QPoint from = bar->geometry().center();
        const QPoint to(x + bar->width() / 2, from.y());
        if (finger) {
            static QPointingDevice* screen = QTest::createTouchDevice();
            QTest::touchEvent(&form(), screen).press(0, client()->mapTo(&form(), from), &form());
            for (int step = 1; step <= 4; ++step)
                QTest::touchEvent(&form(), screen)
                    .move(0, client()->mapTo(&form(), from + (to - from) * step / 4), &form());
            QTest::touchEvent(&form(), screen).release(0, client()->mapTo(&form(), to), &form());
        } else {
            sendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            for (int step = 1; step <= 4; ++step)
                sendMouse(bar, QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton,
                          Qt::LeftButton);
            sendMouse(bar, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        }
        QApplication::processEvents();
    }

    // Where the board's right-hand peg stands: the board lays out in the room left to it.
    int boardRight() { return label("pegBar", 3)->geometry().center().x() * 6 / 5; }
};

// The divider, dragged with the mouse or a finger, gives the picture its share of the window; the
// board lays out in the rest, and the share comes back at the next start.
TEST_F(CallPicturePlaceTest, TheDividersShareIsKeptForTheNextStart) {
    for (const bool finger : {false, true}) {
        SCOPED_TRACE(finger ? "a finger" : "the mouse");
        clear(settingsFilePath());
        reopen();
        press(Qt::Key_F10);
        EXPECT_EQ(picture()->width(), CallPicturePanel::wantedWidth(100)) << "the default room";
        const int twoFifths = client()->width() * 2 / 5;
        dragDivider(client()->width() - CallPictureDivider::kWidth - twoFifths, finger);
        const int share = form().viewSettings().callPictureShare;
        EXPECT_NEAR(share, 40, 1);
        EXPECT_EQ(picture()->width(), client()->width() * share / 100);
        EXPECT_EQ(divider()->geometry().right() + 1, picture()->x());
        EXPECT_NEAR(boardRight(), divider()->x(), 3) << "the board lays out beside the divider";
        EXPECT_EQ(readSettingsFile(settingsFilePath()).callPictureShare, share);

        // At the next start the window grows, as the screen allows, by the room that share gives
        // the picture beside the board at its designed width.
        reopen();
        EXPECT_EQ(form().viewSettings().callPictureShare, share);
        EXPECT_EQ(picture()->width(), client()->width() * share / 100);
        EXPECT_NEAR(divider()->x(), 982, 2);
        // However far it is dragged, the board keeps the room it lays out in and the picture its
        // least width.
        dragDivider(0, finger);
        EXPECT_GE(divider()->x(), 400);
        dragDivider(client()->width(), finger);
        EXPECT_EQ(picture()->width(), CallPicturePanel::kLeastWidth);
        EXPECT_GE(form().viewSettings().callPictureShare, kLeastCallPictureShare);
    }
}

// 递归图独立窗口 puts the picture in a window of its own, named as the panel is, with its list
// and tree; where that window stands comes back at the next start; closing it hides the picture,
// and F10 shows it there again; unchecked, the picture is back beside the board.
TEST_F(CallPicturePlaceTest, ThePicturesOwnWindowIsKeptWhereItStood) {
    reopen();
    chooseDiscs(3);
    press(Qt::Key_F6);
    press(Qt::Key_F6);
    const int alone = client()->width();
    pressWith(Qt::ControlModifier, Qt::Key_F10);
    EXPECT_TRUE(action("callPicture")->isChecked());
    EXPECT_TRUE(action("callPictureWindow")->isChecked());
    ASSERT_NE(ownWindow(), nullptr);
    EXPECT_TRUE(ownWindow()->isVisible());
    EXPECT_EQ(picture()->window(), ownWindow());
    EXPECT_FALSE(divider()->isVisible());
    EXPECT_EQ(client()->width(), alone) << "the board keeps the whole window";
    EXPECT_EQ(accessible(picture(), QAccessible::Name).toStdString(), "递归图");
    const auto* stack = picture()->findChild<QWidget*>(QStringLiteral("callStack"));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(accessible(const_cast<QWidget*>(stack), QAccessible::Name).toStdString(), "调用栈");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(stack));
    EXPECT_EQ(list->childCount(), 2) << "the two open calls, told to the list in its own window";
    auto* tree = picture()->findChild<QWidget*>(QStringLiteral("callTree"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(accessible(tree, QAccessible::Name).toStdString(), "调用树");
    EXPECT_TRUE(form().isActiveWindow()) << "the keys stay with the board's window";
    ownWindow()->setGeometry(300, 200, 500, 400);
    QApplication::processEvents();
    const std::string placed = standing();
    EXPECT_EQ(placed, "own window 300,200 500x400");

    reopen();
    EXPECT_EQ(standing(), placed);
    EXPECT_TRUE(action("callPictureWindow")->isChecked());
    EXPECT_TRUE(form().isActiveWindow());

    ownWindow()->close();
    EXPECT_EQ(standing(), "hidden");
    EXPECT_FALSE(action("callPicture")->isChecked());
    EXPECT_TRUE(action("callPictureWindow")->isChecked());
    reopen();
    EXPECT_EQ(standing(), "hidden");
    press(Qt::Key_F10);
    EXPECT_EQ(standing(), placed);

    pressWith(Qt::ControlModifier, Qt::Key_F10);
    EXPECT_EQ(standing().substr(0, 6), "beside");
    EXPECT_FALSE(action("callPictureWindow")->isChecked());
    EXPECT_FALSE(ownWindow()->isVisible());
    reopen();
    EXPECT_EQ(standing().substr(0, 6), "beside");
}

// Damaged values of where the picture stands are their defaults: its default room beside the
// board, not its own window, and a geometry that does not restore a place of the window's own,
// whole on the screen.
TEST_F(CallPicturePlaceTest, DamagedPlacesAreTheirDefaults) {
    struct Case {
        const char* name;
        QByteArray file;
        bool own;
    };
    const Case cases[] = {
        {"shares out of range and not numbers",
         "[view]\ncallPicture=true\ncallPictureShare=95\ncallPictureWindow=yes\n", false},
        {"a share below the least", "[view]\ncallPicture=true\ncallPictureShare=5\n", false},
        {"a share written with a sign", "[view]\ncallPicture=true\ncallPictureShare=+40\n", false},
        {"a share with a fraction", "[view]\ncallPicture=true\ncallPictureShare=40.5\n", false},
        {"a share of the wrong type",
         "[view]\ncallPicture=true\ncallPictureShare=@Variant(\\0\\0\\0\\x2\\0\\0\\0(\\0)\n",
         false},
        {"a geometry of garbage",
         "[view]\ncallPicture=true\ncallPictureWindow=true\n[window]\n"
         "callPictureGeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3junk)\n",
         true},
        {"a geometry written as text",
         "[view]\ncallPicture=true\ncallPictureWindow=true\n[window]\n"
         "callPictureGeometry=100 100 400 300\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place = [&c](const QString& p) { write(p, c.file); };
        const auto boxes = answering([&] { reopen(); });
        EXPECT_EQ(boxes, std::vector<Box>{});
        EXPECT_EQ(form().viewSettings().callPictureShare, 0);
        EXPECT_EQ(form().viewSettings().callPictureWindow, c.own);
        expectTheStartUpBoard();
        if (c.own) {
            ASSERT_NE(ownWindow(), nullptr);
            EXPECT_TRUE(ownWindow()->isVisible());
            const QRect room = form().screen()->availableGeometry();
            EXPECT_TRUE(room.contains(ownWindow()->frameGeometry()))
                << standing() << " off the screen";
        } else {
            EXPECT_EQ(picture()->width(), CallPicturePanel::wantedWidth(100));
        }
    }
    place = nullptr;
}

}  // namespace
}  // namespace kestrom::test
