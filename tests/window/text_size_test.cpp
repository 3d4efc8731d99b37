// The text size on the real window, on a screen the size of a projector's or a laptop's: the
// View menu's entries and keys stepping through the sizes and greyed at both ends, the fonts
// they give, nothing overlapping or cut off at any size and disc count, at the window's size
// and at its smallest, disc numbers inside their discs, the message boxes' text, and 原始大小
// giving back the window as it always was.

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <sstream>

#include "window_fixture.h"

namespace kestrom::test {
namespace {

class TextSizeTest : public WindowTest {
  protected:
    int textSize() { return form().viewSettings().textSize; }
    QLabel* counter() { return client()->findChild<QLabel*>(QStringLiteral("moveCounter")); }

    // Steps to `percent` with the entries, as a user would.
    void chooseSize(int percent) {
        action("normalSize")->trigger();
        while (textSize() < percent) action("largerText")->trigger();
        ASSERT_EQ(textSize(), percent);
    }

    // The window at its smallest: as small as the user can drag it, laid out for that size.
    void shrinkToSmallest() {
        form().resize(1, 1);
        ASSERT_TRUE(waitUntil([&] {
            return form().size() == form().minimumSize() &&
                   client()->geometry().bottom() == form().rect().bottom();
        })) << "the window did not shrink to "
            << form().minimumWidth() << " x " << form().minimumHeight();
        QApplication::processEvents();
    }

    // Everything that overlaps, lies outside the client area or is cut off, one line each.
    std::string faults();
};

// Where a label's text is drawn: the ink of its glyphs, its line centred in the label as the
// label aligns it, in client-area pixels.
QRect inkRect(const QLabel* label, const QString& text) {
    const QFontMetricsF m(label->font());
    const QRectF inside = label->contentsRect();
    const qreal advance = m.horizontalAdvance(text);
    qreal left = inside.left();
    if (label->alignment() & Qt::AlignHCenter) left += (inside.width() - advance) / 2;
    if (label->alignment() & Qt::AlignRight) left = inside.left() + inside.width() - advance;
    const qreal baseline = inside.top() + (inside.height() - m.height()) / 2 + m.ascent();
    return m.tightBoundingRect(text)
        .translated(left, baseline)
        .toAlignedRect()
        .translated(label->pos());
}

// Whether a disc's number is drawn inside it: some ink of the number's colour, and none on the
// top or bottom row or the right-hand column, where a cut-off glyph would end.
std::string numberFault(QLabel* disc) {
    const QImage image = disc->grab().toImage();
    const auto ink = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.blue() > c.red() + 20;  // the dark blue number on the olive disc
    };
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += ink(x, y);
    if (inked == 0) return "no number";
    for (int x = 0; x < image.width(); ++x)
        if (ink(x, 0) || ink(x, image.height() - 1)) return "number cut at the top or bottom";
    for (int y = 0; y < image.height(); ++y)
        if (ink(image.width() - 1, y)) return "number cut at the right";
    return "";
}

std::string TextSizeTest::faults() {
    struct Item {
        std::string name;
        QRect rect;
        int peg;  // a disc's peg, or a peg bar's; 0 for the rest
    };
    std::vector<Item> items;
    std::ostringstream out;
    const QRect area = client()->rect();
    for (int p = 1; p <= 3; ++p) {
        QLabel* bar = label("pegBar", p);
        items.push_back({"peg " + std::to_string(p), bar->geometry(), p});
        QLabel* caption = label("pegCaption", p);
        const QRect text = inkRect(caption, caption->text());
        if (!caption->geometry().contains(text))
            out << "caption " << p << "'s text is cut off by its label\n";
        items.push_back({"caption " + std::to_string(p), text, 0});
    }
    if (!counter()->text().isEmpty()) {
        const QRect text = inkRect(counter(), counter()->text());
        if (!counter()->geometry().contains(text)) out << "the counter's text is cut off\n";
        items.push_back({"the counter's text", text, 0});
    }
    for (int i = 1; i <= 10; ++i) {
        QLabel* disc = label("disc", i);
        if (!disc->isVisible()) continue;
        items.push_back(
            {"disc " + disc->text().toStdString(), disc->geometry(), state().discPeg[i]});
        if (const std::string fault = numberFault(disc); !fault.empty())
            out << "disc " << disc->text().toStdString() << ": " << fault << "\n";
    }
    for (const char* name : {"moveLogBox", "strategyBox"}) {
        QPlainTextEdit* b = box(name);
        items.push_back({name, b->geometry(), 0});
        // While a run follows the log's end, its newest line shows above the empty one that
        // ends the log; on a screen too short for the window to grow that far, a box keeps room
        // for its newest line alone, which a run then shows.
        const QScreen* screen = form().screen();
        const bool asTallAsTheScreen =
            screen && form().frameGeometry().height() >= screen->availableGeometry().height();
        if (b->viewport()->height() <
            (asTallAsTheScreen ? 1 : 2) * QFontMetrics(b->font()).lineSpacing())
            out << name << " has no room for its newest line"
                << (asTallAsTheScreen ? "" : " and the empty one after it") << "\n";
    }
    // The recursion picture, while it shows, stands beside all of the board.
    if (QWidget* picture = client()->findChild<QWidget*>(QStringLiteral("callPicture"));
        picture && picture->isVisible())
        items.push_back({"the recursion picture", picture->geometry(), 0});
    for (std::size_t a = 0; a < items.size(); ++a) {
        if (!area.contains(items[a].rect)) out << items[a].name << " is outside the window\n";
        for (std::size_t b = a + 1; b < items.size(); ++b) {
            // A disc is threaded on its own peg.
            if (items[a].peg != 0 && items[a].peg == items[b].peg) continue;
            if (items[a].rect.intersects(items[b].rect))
                out << items[a].name << " overlaps " << items[b].name << "\n";
        }
    }
    return out.str();
}

TEST_F(TextSizeTest, EntriesAndKeysStepThroughTheSizesGreyedAtBothEnds) {
    const auto entries = [&] {
        return std::string(action("smallerText")->isEnabled() ? "缩小" : "-") + " " +
               (action("largerText")->isEnabled() ? "放大" : "-");
    };
    const QFont menus = form().menuBar()->font();
    EXPECT_EQ(textSize(), 100);
    EXPECT_EQ(entries(), "- 放大");
    struct Step {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        int size;
        const char* entries;
    };
    const Step steps[] = {
        {Qt::ControlModifier, Qt::Key_Minus, 100, "- 放大"},
        {Qt::ControlModifier, Qt::Key_Equal, 125, "缩小 放大"},
        {Qt::ControlModifier, Qt::Key_Plus, 150, "缩小 放大"},
        {Qt::ControlModifier, Qt::Key_Equal, 200, "缩小 放大"},
        {Qt::ControlModifier, Qt::Key_Equal, 250, "缩小 放大"},
        {Qt::ControlModifier, Qt::Key_Equal, 300, "缩小 -"},
        {Qt::ControlModifier, Qt::Key_Plus, 300, "缩小 -"},
        {Qt::ControlModifier, Qt::Key_Minus, 250, "缩小 放大"},
        {Qt::ControlModifier, Qt::Key_0, 100, "- 放大"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.modifiers | step.key).toString().toStdString());
        EXPECT_TRUE(pressWith(step.modifiers, step.key).empty());
        EXPECT_EQ(textSize(), step.size);
        EXPECT_EQ(entries(), step.entries);
        const double scale = step.size / 100.0;
        EXPECT_DOUBLE_EQ(box("moveLogBox")->font().pointSizeF(), 12 * scale);
        EXPECT_DOUBLE_EQ(box("strategyBox")->font().pointSizeF(), 12 * scale);
        EXPECT_DOUBLE_EQ(label("pegCaption", 2)->font().pointSizeF(), 12 * scale);
        EXPECT_DOUBLE_EQ(label("disc", 1)->font().pointSizeF(), 12 * scale);
        EXPECT_DOUBLE_EQ(counter()->font().pointSizeF(), 15 * scale);
        EXPECT_EQ(form().menuBar()->font(), menus) << "the menus keep the desktop's size";
    }
}

// At every size, with one disc, ten on peg 1 and ten solved on peg 3 behind a four-digit
// counter, at the window's own size and at the smallest it can be made.
TEST_F(TextSizeTest, AtEverySizeAndDiscCountNothingOverlapsOrIsCutOff) {
    struct Board {
        const char* name;
        std::function<void()> setUp;
    };
    const Board boards[] = {
        {"one disc", [&] { chooseDiscs(1); }},
        {"ten discs on peg 1", [&] { chooseDiscs(10); }},
        {"ten discs solved on peg 3",
         [&] {
             chooseDiscs(10);
             for (int k = 1; k < 1023; ++k) action("demonstrationStep")->trigger();
             answering([&] { action("demonstrationStep")->trigger(); });
             ASSERT_EQ(counter()->text().toStdString(), "1023");
         }},
    };
    const QSize opened = form().size();
    for (const Board& board : boards) {
        SCOPED_TRACE(board.name);
        action("normalSize")->trigger();
        board.setUp();
        for (int size : kTextSizes) {
            SCOPED_TRACE(std::to_string(size) + "%");
            form().resize(opened);
            chooseSize(size);
            QApplication::processEvents();
            EXPECT_EQ(faults(), "") << "at " << form().width() << " x " << form().height();
            // At 100% the window keeps the smallest size it always had: any size it lays the
            // board out for, however small.
            if (size == 100) continue;
            shrinkToSmallest();
            EXPECT_EQ(faults(), "")
                << "at the smallest, " << form().width() << " x " << form().height();
        }
    }
}

// With the recursion picture shown beside the board, full screen and in the window's own size,
// at every size, ten discs in the middle of a decomposition: the board, both boxes, the counter,
// the captions and the picture all in the window and clear of each other.
TEST_F(TextSizeTest, WithTheRecursionPictureNothingOverlapsAtEverySize) {
    chooseDiscs(10);
    for (int k = 0; k < 300; ++k) action("decompositionStep")->trigger();
    action("callPicture")->trigger();
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full screen" : "the window's own size");
        if (full) {
            action("fullScreen")->trigger();
            ASSERT_TRUE(waitUntil([&] { return form().isFullScreen(); }));
        }
        for (int size : kTextSizes) {
            SCOPED_TRACE(std::to_string(size) + "%");
            chooseSize(size);
            QApplication::processEvents();
            EXPECT_EQ(faults(), "") << "at " << form().width() << " x " << form().height();
        }
    }
}

// Whether a box shows the whole of its newest line: the last one with text, above the empty line
// that ends the box.
bool showsNewestLine(const QPlainTextEdit* b) {
    QTextBlock block = b->document()->lastBlock();
    while (block.isValid() && block.text().isEmpty()) block = block.previous();
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    return b->viewport()->rect().contains(b->cursorRect(end));
}

// While a decomposition runs by itself, both boxes show their newest line at every size, also
// where the screen leaves them room for little more than one line.
TEST_F(TextSizeTest, WhileARunGoesTheBoxesShowTheirNewestLineAtEverySize) {
    chooseDiscs(10);
    action("runSpeed(4)")->trigger();
    for (int size : kTextSizes) {
        SCOPED_TRACE(std::to_string(size) + "%");
        chooseSize(size);
        const int from = state().traceCursor;
        pressWith(Qt::ShiftModifier, Qt::Key_F6);
        std::string hidden;
        ASSERT_TRUE(waitUntil([&] {
            if (state().traceCursor < from + 6) return false;
            hidden.clear();
            for (const char* name : {"moveLogBox", "strategyBox"})
                if (!showsNewestLine(box(name))) hidden += std::string(name) + " ";
            return true;
        }));
        EXPECT_EQ(hidden, "") << "at " << form().width() << " x " << form().height();
        pressWith(Qt::ShiftModifier, Qt::Key_F6);  // stop
    }
}

// 原始大小 gives back the fonts, the sizes of the captions and the counter, where everything
// stands and the window's smallest size, exactly as a window that never changed its text size.
TEST_F(TextSizeTest, NormalSizeGivesBackTheWindowAsItAlwaysWas) {
    chooseDiscs(10);
    press(Qt::Key_F5);
    const auto look = [&] {
        std::ostringstream out;
        const auto rect = [&](QWidget* w) {
            const QRect r = w->geometry();
            out << w->objectName().toStdString() << " " << r.x() << "," << r.y() << " " << r.width()
                << "x" << r.height() << " " << w->font().toString().toStdString() << "\n";
        };
        for (const char* array : {"pegBar", "pegCaption"})
            for (int p = 1; p <= 3; ++p) rect(label(array, p));
        for (int i = 1; i <= 10; ++i) rect(label("disc", i));
        rect(counter());
        rect(box("moveLogBox"));
        rect(box("strategyBox"));
        out << "smallest " << form().minimumSize().width() << "x" << form().minimumSize().height()
            << "\n";
        return out.str();
    };
    const QSize opened = form().size();
    const std::string always = look();
    chooseSize(300);
    EXPECT_NE(look(), always);
    EXPECT_TRUE(pressWith(Qt::ControlModifier, Qt::Key_0).empty());
    form().resize(opened);
    ASSERT_TRUE(waitUntil([&] { return form().size() == opened; }));
    EXPECT_EQ(look(), always);
}

TEST_F(TextSizeTest, MessageBoxesShowTheirTextAtTheChosenSize) {
    chooseDiscs(3);
    for (int size : {100, 200, 300}) {
        chooseSize(size);
        QFont shown;
        QFont text;  // what the box's words are drawn in
        press(Qt::Key_F3, [&] {
            QWidget* up = QApplication::activeModalWidget();
            shown = up->font();
            if (auto* words = up->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                text = words->font();
        });
        EXPECT_DOUBLE_EQ(shown.pointSizeF(), QApplication::font().pointSizeF() * size / 100)
            << size << "%";
        EXPECT_DOUBLE_EQ(text.pointSizeF(), QApplication::font().pointSizeF() * size / 100)
            << size << "%: the words themselves";
    }
}

// The boxes that come after a move, too: a refused move's warning, the congratulation and a
// practice's tallies, at the size chosen.
TEST_F(TextSizeTest, TheCongratulationTalliesAndWarningsTakeTheChosenSize) {
    chooseSize(250);
    const double points = QApplication::font().pointSizeF() * 250 / 100;
    std::vector<std::string> seen;
    const auto measure = [&] {
        QWidget* up = QApplication::activeModalWidget();
        auto* words = up->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        std::ostringstream line;
        line << (words ? words->font().pointSizeF() : 0) << "pt";
        seen.push_back(line.str());
    };
    chooseDiscs(2);
    press(Qt::Key_F5);                                 // disc 1 onto peg 2
    answering([&] { drag(1, overPeg(2)); }, measure);  // disc 2 onto disc 1: refused
    chooseDiscs(1);
    action("follow")->trigger();
    answering([&] { drag(1, overPeg(3)); }, measure);  // the congratulation, then the tallies
    std::ostringstream expected;
    expected << points << "pt";
    EXPECT_EQ(seen, std::vector<std::string>(3, expected.str()));
}

// The role captions beside or under the peg captions during a decomposition keep a gap above the
// two boxes at every size, with the picture beside the board and without.
TEST_F(TextSizeTest, PegRolesKeepAGapAboveTheBoxesAtEverySize) {
    chooseDiscs(3);
    press(Qt::Key_F6);
    for (bool picture : {false, true}) {
        if (picture) action("callPicture")->trigger();
        for (int size : kTextSizes) {
            SCOPED_TRACE(std::to_string(size) + "%" + (picture ? " with the picture" : ""));
            chooseSize(size);
            QApplication::processEvents();
            const int boxTop = box("moveLogBox")->geometry().top();
            for (int p = 1; p <= 3; ++p) {
                QLabel* role = label("pegRole", p);
                ASSERT_TRUE(role->isVisible());
                EXPECT_GE(boxTop - (role->geometry().bottom() + 1), 2) << "peg " << p;
                EXPECT_GE(role->height(), QFontMetrics(role->font()).height())
                    << "peg " << p << ": its words cut";
                EXPECT_TRUE(client()->rect().contains(role->geometry())) << "peg " << p;
                if (QWidget* divider =
                        client()->findChild<QWidget*>(QStringLiteral("callPictureDivider"));
                    divider && divider->isVisible())
                    EXPECT_LE(role->geometry().right(), divider->x()) << "peg " << p;
            }
        }
        action("normalSize")->trigger();
    }
}

// The window opens, at every text size, with the picture hidden, beside the board or in its own
// window, whole on the screen and no larger than its free area, the board, both boxes and the
// picture whole and clear of each other; and so it is again after leaving full screen.
TEST_F(TextSizeTest, TheWindowOpensWholeOnTheScreenAtEverySize) {
    struct Place {
        const char* name;
        bool shown, own;
    };
    const Place places[] = {{"no picture", false, false},
                            {"the picture beside the board", true, false},
                            {"the picture in its own window", true, true}};
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Place& place : places) {
        for (int size : kTextSizes) {
            SCOPED_TRACE(std::string(place.name) + ", " + std::to_string(size) + "%");
            startSettings = {.textSize = size,
                             .glides = false,
                             .callPicture = place.shown,
                             .callPictureWindow = place.own};
            reopen();
            chooseDiscs(10);
            for (int k = 0; k < 20; ++k) action("decompositionStep")->trigger();
            for (const char* when : {"opened", "after full screen"}) {
                SCOPED_TRACE(when);
                if (std::string(when) != "opened") {
                    action("fullScreen")->trigger();
                    ASSERT_TRUE(waitUntil([&] { return form().isFullScreen(); }));
                    action("fullScreen")->trigger();
                    ASSERT_TRUE(waitUntil([&] { return !form().isFullScreen(); }));
                    QApplication::processEvents();
                }
                const QRect at = form().frameGeometry();
                EXPECT_TRUE(room.contains(at)) << "the window at " << at.x() << "," << at.y() << " "
                                               << at.width() << "x" << at.height();
                EXPECT_EQ(faults(), "") << "at " << form().width() << " x " << form().height();
                auto* picture = form().findChild<QWidget*>(QStringLiteral("callPicture"));
                EXPECT_EQ(picture->isVisible(), place.shown);
                if (!place.shown) continue;
                EXPECT_EQ(picture->window() == &form(), !place.own);
                EXPECT_GE(picture->width(), 200);
                if (place.own) EXPECT_TRUE(room.contains(picture->window()->frameGeometry()));
            }
        }
    }
}

}  // namespace
}  // namespace kestrom::test
