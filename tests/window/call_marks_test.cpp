// The decomposition's marks on the real window: the discs of the call at work outlined, each
// peg's part beside its caption, the open calls' lines tinted in the strategy box, exactly as
// the game code marks them on the recording window; the box's text, what is copied from it and
// where it stands untouched; all of it read in the locale's language. CTest runs this program
// once per language, with the language as its argument ("en" or "zh").

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <sstream>

#include "board_fixture.h"
#include "language.h"
#include "trace.h"
#include "window_fixture.h"

namespace kestrom::test {
namespace {

bool english() {
    return QCoreApplication::arguments().value(1) == QStringLiteral("en");
}

// The marks in one line: the tinted lines (the call at work's starred), the marked disc numbers,
// the pegs' parts ("-" for none), and what a screen reader says of the box, each peg and each
// disc in play.
std::string marksLine(const std::vector<int>& lines, int atWork, const std::vector<int>& discs,
                      const std::vector<std::string>& pegs, const std::string& box,
                      const std::vector<std::string>& readings) {
    std::ostringstream out;
    out << "lines";
    for (int line : lines) out << " " << line << (line == atWork ? "*" : "");
    out << " | discs";
    for (int d : discs) out << " " << d;
    out << " | pegs";
    for (const std::string& p : pegs) out << " " << (p.empty() ? "-" : p);
    out << " | box \"" << box << "\" |";
    for (const std::string& r : readings) out << " \"" << r << "\"";
    return out.str();
}

// The same game on the recording window, speaking the window's language.
struct Game {
    Game() { b.view.wordsInUse = wordsIn(installedLanguage()); }
    Board b;

    std::string marks() const {
        std::vector<int> lines, discs;
        int atWork = -1;
        for (const auto& [line, mark] : b.view.lineMarks()) {
            lines.push_back(line);
            if (mark == LineMark::CallAtWork) atWork = line;
        }
        std::vector<std::string> pegs, readings;
        for (int p = 1; p <= 3; ++p) {
            const FakeControl& role = b.view.at(Control::PegRole, p);
            pegs.push_back(role.visible ? role.caption : "");
            readings.push_back(b.view.at(Control::PegBar, p).accessibleDescription);
        }
        for (int label = kMaxDiscs; label >= 1; --label) {
            const FakeControl& disc = b.view.at(Control::Disc, label);
            if (!disc.mark.empty()) discs.push_back(b.s.discCount + 1 - label);
            if (label <= b.s.discCount)
                readings.push_back(disc.mark.empty() ? disc.accessibleDescription : disc.mark);
        }
        return marksLine(lines, atWork, discs, pegs,
                         b.view.at(Control::StrategyBox, 0).accessibleDescription, readings);
    }
};

class CallMarksTest : public WindowTest {
  protected:
    // The marks as the window shows them.
    std::string marks() {
        auto* strategy = dynamic_cast<LogBox*>(box("strategyBox"));
        std::vector<int> lines, discs;
        int atWork = -1;
        for (const auto& [line, mark] : strategy->markedLines()) {
            lines.push_back(line);
            if (mark == LineMark::CallAtWork) atWork = line;
        }
        std::vector<std::string> pegs, readings;
        for (int p = 1; p <= 3; ++p) {
            QLabel* role = label("pegRole", p);
            pegs.push_back(role->isVisible() ? role->text().toStdString() : "");
            readings.push_back(
                accessible(label("pegBar", p), QAccessible::Description).toStdString());
        }
        for (int i = kMaxDiscs; i >= 1; --i) {
            auto* disc = dynamic_cast<DiscLabel*>(label("disc", i));
            if (disc->marked()) discs.push_back(state().discCount + 1 - i);
            if (i <= state().discCount)
                readings.push_back(accessible(disc, QAccessible::Description).toStdString());
        }
        return marksLine(lines, atWork, discs, pegs,
                         accessible(strategy, QAccessible::Description).toStdString(), readings);
    }

    // The colour the strategy box shows at the right end of line `line`, which its text does not
    // reach: the line's tint, or the box's own colour.
    QColor rightEndOf(int line) {
        QPlainTextEdit* strategy = box("strategyBox");
        QApplication::processEvents();
        const QImage seen = strategy->viewport()->grab().toImage();
        const QTextBlock block = strategy->document()->findBlockByNumber(line);
        const QRect at = strategy->cursorRect(QTextCursor(block));
        return seen.pixelColor(seen.width() - 3, at.center().y());
    }

    // F6 on the window and the same step of the game on the recording window.
    void step(Game& game) {
        press(Qt::Key_F6);
        decompositionStep(game.b.s, game.b.view);
    }

    static std::string asShown(std::string log) {
        for (std::size_t at; (at = log.find("\r\n")) != std::string::npos;) log.erase(at, 1);
        return log;
    }
};

TEST_F(CallMarksTest, TheWindowMarksWhatTheGameMarksAndLeavesTheBoxAsItWas) {
    chooseDiscs(4);
    Game game;
    chooseDiscCount(game.b.s, game.b.view, 4);
    QPlainTextEdit* strategy = box("strategyBox");
    for (int k = 1; k <= 30; ++k) {
        SCOPED_TRACE(::testing::Message() << "event " << k);
        step(game);
        ASSERT_EQ(marks(), game.marks());
        // The text is the log's, and the box stands where a whole assignment leaves it.
        ASSERT_EQ(strategy->toPlainText().toStdString(), asShown(game.b.s.strategyLog));
        EXPECT_EQ(strategy->verticalScrollBar()->value(), 0);
        EXPECT_EQ(strategy->textCursor().position(), 0);
        if (k % 10 == 3) {
            // What is copied is the text alone: no tint comes along with it.
            strategy->selectAll();
            strategy->copy();
            const QMimeData* copied = QApplication::clipboard()->mimeData();
            ASSERT_NE(copied, nullptr);
            EXPECT_EQ(copied->text(), strategy->toPlainText());
            EXPECT_FALSE(copied->html().contains(QStringLiteral("background")))
                << copied->html().toStdString();
        }
    }
    EXPECT_EQ(marks().rfind("lines | discs | pegs - - - | box \"\" | \"\" \"\" \"\"", 0), 0u)
        << "the puzzle is solved, nothing open: " << marks();
}

// What a screen reader hears, in the window's language: three discs, three events in.
TEST_F(CallMarksTest, ReadInTheWindowsLanguage) {
    chooseDiscs(3);
    for (int k = 0; k < 3; ++k) press(Qt::Key_F6);
    const std::string tree = accessible(box("strategyBox"), QAccessible::Description).toStdString();
    const std::string disc = accessible(label("disc", 3), QAccessible::Description).toStdString();
    const std::string wider = accessible(label("disc", 2), QAccessible::Description).toStdString();
    std::string roles, pegs;
    for (int p = 1; p <= 3; ++p) {
        roles += (p > 1 ? "|" : "") + label("pegRole", p)->text().toStdString();
        pegs += (p > 1 ? "|" : "") +
                accessible(label("pegBar", p), QAccessible::Name).toStdString() + " " +
                accessible(label("pegBar", p), QAccessible::Description).toStdString();
    }
    if (english()) {
        EXPECT_EQ(tree, "Call at work: tolvar(1,1,2,3), level 3");
        EXPECT_EQ(disc, "On peg 1, level 3, in the call at work");
        EXPECT_EQ(wider, "On peg 1, level 2");
        EXPECT_EQ(roles, "source|spare|target");
        EXPECT_EQ(pegs, "Peg 1 source|Peg 2 spare|Peg 3 target");
    } else {
        EXPECT_EQ(tree, "当前调用：tolvar(1,1,2,3)，第3层");
        EXPECT_EQ(disc, "在1号柱第3层，属于当前调用");
        EXPECT_EQ(wider, "在1号柱第2层");
        EXPECT_EQ(roles, "源柱|辅助柱|目标柱");
        EXPECT_EQ(pegs, "1号柱 源柱|2号柱 辅助柱|3号柱 目标柱");
    }
}

// The marks are drawn: a marked disc's edge in the outline's colour around its own colour, an
// unmarked disc's edge in its own; the call at work's line tinted right across the box, a line
// of no open call white.
TEST_F(CallMarksTest, DrawnOnTheDiscAndAcrossTheLine) {
    chooseDiscs(3);
    for (int k = 0; k < 3; ++k) press(Qt::Key_F6);  // tolvar(1,1,2,3) at work: disc 1 alone
    QApplication::processEvents();
    const QImage marked = label("disc", 3)->grab().toImage();
    const QImage plain = label("disc", 2)->grab().toImage();
    const QColor olive(128, 128, 0);
    const int middle = marked.height() / 2;
    EXPECT_NE(marked.pixelColor(marked.width() - 3, middle), olive) << "no outline";
    EXPECT_EQ(marked.pixelColor(marked.width() / 2, middle), olive) << "the disc's own colour";
    EXPECT_EQ(plain.pixelColor(plain.width() - 3, middle), olive);

    const QColor atWork = rightEndOf(4), open = rightEndOf(2), none = rightEndOf(1);
    EXPECT_EQ(none, box("strategyBox")->palette().color(QPalette::Base));
    EXPECT_NE(open, none);
    EXPECT_LT(atWork.lightness(), open.lightness());
}

// Lines typed into the box at its top go with the box's next update, which gives it its text
// whole again: the tints are on the calls' lines, not where the typing pushed them.
TEST_F(CallMarksTest, TypingIntoTheBoxLeavesTheTintsOnTheCallsLines) {
    chooseDiscs(3);
    Game game;
    chooseDiscCount(game.b.s, game.b.view, 3);
    for (int k = 0; k < 4; ++k) step(game);  // the fifth event opens and closes no call
    QPlainTextEdit* strategy = box("strategyBox");
    strategy->setFocus();
    QTest::keyClicks(strategy, QStringLiteral("typed"));
    QTest::keyClick(strategy, Qt::Key_Return);
    QTest::keyClick(strategy, Qt::Key_Return);
    ASSERT_NE(strategy->toPlainText().toStdString(), asShown(game.b.s.strategyLog));
    step(game);
    EXPECT_EQ(strategy->toPlainText().toStdString(), asShown(game.b.s.strategyLog));
    EXPECT_EQ(marks(), game.marks());
    // Tinted where the calls are: tolvar(3,1,2,3) and tolvar(2,1,3,2) open; the line above them
    // and tolvar(1,1,2,3) below them, done, not.
    const QColor none = strategy->palette().color(QPalette::Base);
    EXPECT_EQ(rightEndOf(1), none);
    EXPECT_EQ(rightEndOf(2), LogBox::tint(LineMark::OpenCall));
    EXPECT_EQ(rightEndOf(3), LogBox::tint(LineMark::CallAtWork));
    EXPECT_EQ(rightEndOf(4), none);
}

// Ten Ctrl+Z after twelve F6 bring back the marks of the second event; Ctrl+Y goes forward again.
TEST_F(CallMarksTest, TenUndosBringBackTheMarksOfTheSecondEvent) {
    chooseDiscs(4);
    std::vector<std::string> seen{marks()};
    for (int k = 1; k <= 12; ++k) {
        press(Qt::Key_F6);
        seen.push_back(marks());
    }
    for (int k = 11; k >= 2; --k) {
        pressWith(Qt::ControlModifier, Qt::Key_Z);
        EXPECT_EQ(marks(), seen[std::size_t(k)]) << "back at event " << k;
    }
    for (int k = 3; k <= 12; ++k) {
        pressWith(Qt::ControlModifier, Qt::Key_Y);
        EXPECT_EQ(marks(), seen[std::size_t(k)]) << "forward at event " << k;
    }
}

// A self-running decomposition marks every step it shows, its box following the newest line.
TEST_F(CallMarksTest, ASelfRunningDecompositionMarksEachStep) {
    chooseDiscs(5);
    action("runSpeed(4)")->trigger();
    const std::string start = marks();
    int changes = 0;
    std::string last = start;
    bool followed = false;
    QScrollBar* bar = box("strategyBox")->verticalScrollBar();
    pressWith(Qt::ShiftModifier, Qt::Key_F6);
    ASSERT_TRUE(waitUntil([&] {
        const std::string now = marks();
        if (now != last) ++changes, last = now;
        followed = bar->value() == bar->maximum() && bar->maximum() > 0;
        return state().traceCursor >= 20;
    }));
    pressWith(Qt::ShiftModifier, Qt::Key_F6);  // stops it
    Game game;
    chooseDiscCount(game.b.s, game.b.view, 5);
    while (game.b.s.traceCursor < state().traceCursor) decompositionStep(game.b.s, game.b.view);
    EXPECT_EQ(marks(), game.marks());
    EXPECT_GT(changes, 1);
    EXPECT_TRUE(followed) << "the box follows its newest line during a run";
}

}  // namespace
}  // namespace kestrom::test
