// Practice on the real window, as a pupil and a screen reader meet it, in the locale's language:
// following the recursion with slips by peg keys and by mouse (the disc glides back, the practice
// line says why), a hint and the summary; random positions drawn from a seed; the practice line's
// own room below the board, which the board gets back once the practice ends; and the moments a
// lesson prepares on the command line. CTest runs this program once per language, with the
// language as its argument ("en" or "zh").

#include <QMenuBar>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <sstream>

#include "glide_fixture.h"
#include "language.h"

namespace kestrom::test {
namespace {

bool english() {
    return QCoreApplication::arguments().value(1) == QStringLiteral("en");
}

// One text in the two languages the window speaks.
struct Said {
    std::string zh, en;
    const std::string& now() const { return english() ? en : zh; }
};

// The last whole number in `text`: the moves a hint or the practice line counts.
int lastNumber(const std::string& text) {
    const QRegularExpression number(QStringLiteral("\\d+"));
    int last = -1;
    for (const auto& m : number.globalMatch(QString::fromStdString(text)))
        last = m.captured().toInt();
    return last;
}

// Every peg's discs widest at the bottom, as a legal board has them ("1: 4 1 | 2: 5 | 3: 3 2").
bool legal(const std::string& board) {
    std::istringstream in(board);
    std::string word;
    int below = 11;
    while (in >> word) {
        if (word == "|" || word.back() == ':') {
            below = 11;
            continue;
        }
        const int disc = std::atoi(word.c_str());
        if (disc <= 0 || disc >= below) return false;
        below = disc;
    }
    return true;
}

class PracticeTest : public GlideTest {
  protected:
    QLabel* line() {
        auto* l = form().findChild<QLabel*>(QStringLiteral("practiceLine"));
        EXPECT_NE(l, nullptr) << "no practice line";
        return l;
    }
    // The practice line as the user reads it ("" while it is hidden) and as a screen reader
    // hears it, which must be the same.
    std::string lineSeen() {
        QLabel* l = line();
        const std::string shown = l->isVisible() ? l->text().toStdString() : "(hidden)";
        const std::string heard = accessible(l, QAccessible::Name).toStdString();
        EXPECT_EQ(heard, l->text().toStdString()) << "a screen reader hears another line";
        return shown;
    }

    std::vector<Box> follow() { return pressWith(Qt::ControlModifier, Qt::Key_F6); }
    std::vector<Box> randomPosition() { return pressWith(Qt::ControlModifier, Qt::Key_F5); }
    // A move with the peg keys: the top disc of peg `from` lifted, and put on peg `to`.
    std::vector<Box> keys(int from, int to) {
        const Qt::Key pegKeys[] = {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9};
        std::vector<Box> boxes = press(pegKeys[from - 1]);
        for (const Box& b : press(pegKeys[to - 1])) boxes.push_back(b);
        return boxes;
    }
    int labelOf(int disc) { return state().discCount + 1 - disc; }

    // Where the board's controls stand and how large they are, the window's size first.
    std::string boardPlaces() {
        std::ostringstream out;
        out << "window " << form().width() << "x" << form().height();
        auto at = [&](const char* name, QWidget* w) {
            const QRect r = w->geometry();
            out << " | " << name << " " << r.x() << "," << r.y() << " " << r.width() << "x"
                << r.height() << (w->isVisible() ? "" : " hidden");
        };
        for (int p = 1; p <= 3; ++p) {
            at("pegBar", label("pegBar", p));
            at("pegCaption", label("pegCaption", p));
        }
        for (int i = 1; i <= state().discCount; ++i) at("disc", label("disc", i));
        at("moveLogBox", box("moveLogBox"));
        at("strategyBox", box("strategyBox"));
        at("moveCounter", client()->findChild<QLabel*>(QStringLiteral("moveCounter")));
        return out.str();
    }

    // The line stands along the bottom of the client area, below every box and peg, and holds
    // its whole text.
    void expectLineInItsOwnRoom() {
        QLabel* l = line();
        ASSERT_TRUE(l->isVisible());
        EXPECT_EQ(l->geometry().bottom(), client()->height() - 1) << "along the bottom";
        EXPECT_EQ(l->width(), client()->width());
        for (const char* name : {"moveLogBox", "strategyBox"})
            EXPECT_LE(box(name)->geometry().bottom(), l->y()) << name << " reaches the line";
        for (int p = 1; p <= 3; ++p)
            EXPECT_LE(label("pegBar", p)->geometry().bottom(), l->y()) << "peg " << p;
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << "the text is cut off";
    }
};

// ---- Following the recursion ---------------------------------------------------------------

// One move of four discs as the pupil makes it: the recursion's move, and before it a slip,
// by the peg keys or by the mouse, or a hint.
struct Step {
    int disc, from, to;  // the recursion's move
    enum { None, KeysSlip, MouseSlip, Hint } before;
    int slipFrom, slipTo;  // the slip: the top disc of one peg onto another
    Said told;             // the practice line after the slip
};

const Step kFourDiscs[] = {
    {1,
     1,
     2,
     Step::KeysSlip,
     1,
     3,
     {"现在是 tolvar(2,1,2,3) 的第①步：先把上面1个盘子从1号柱移到2号柱",
      "Now tolvar(2,1,2,3) is in its step ①: first the top 1 discs from peg 1 to peg 2"}},
    {2, 1, 3, Step::None, 0, 0, {}},
    {1, 2, 3, Step::None, 0, 0, {}},
    {3,
     1,
     2,
     Step::MouseSlip,
     3,
     1,
     {"现在是 tolvar(3,1,3,2) 的第②步：再把3号盘子从1号柱移到2号柱",
      "Now tolvar(3,1,3,2) is in its step ②: then disc 3 from peg 1 to peg 2"}},
    {1, 3, 1, Step::None, 0, 0, {}},
    {2, 3, 2, Step::None, 0, 0, {}},
    {1, 1, 2, Step::None, 0, 0, {}},
    {4,
     1,
     3,
     Step::KeysSlip,
     2,
     3,
     {"现在是 tolvar(4,1,2,3) 的第②步：再把4号盘子从1号柱移到3号柱",
      "Now tolvar(4,1,2,3) is in its step ②: then disc 4 from peg 1 to peg 3"}},
    {1, 2, 3, Step::None, 0, 0, {}},
    {2, 2, 1, Step::Hint, 0, 0, {}},
    {1, 3, 1, Step::None, 0, 0, {}},
    {3, 2, 3, Step::None, 0, 0, {}},
    {1, 1, 2, Step::None, 0, 0, {}},
    {2, 1, 3, Step::None, 0, 0, {}},
    {1, 2, 3, Step::None, 0, 0, {}},
};

TEST_F(PracticeTest, FollowingFourDiscsSlipsGlideBackAndTheLineSaysWhy) {
    chooseDiscs(4);
    EXPECT_EQ(lineSeen(), "(hidden)") << "no practice, no line";
    EXPECT_TRUE(follow().empty());
    EXPECT_EQ(lineSeen(), "") << "kept for the practice, empty until a slip";
    EXPECT_EQ(accessible(line(), QAccessible::Description).toStdString(),
              english() ? "Practice" : "练习");

    std::vector<Box> last;
    int hints = 0;
    for (std::size_t k = 0; k < std::size(kFourDiscs); ++k) {
        const Step& step = kFourDiscs[k];
        SCOPED_TRACE(::testing::Message() << "move " << k + 1);
        if (step.before == Step::KeysSlip || step.before == Step::MouseSlip) {
            const std::string before = stateBoard();
            const int slipped = state().pegStack[step.slipFrom][state().pegStack[step.slipFrom][0]];
            if (step.before == Step::KeysSlip)
                EXPECT_TRUE(keys(step.slipFrom, step.slipTo).empty()) << "a slip is no box";
            else
                EXPECT_TRUE(answering([&] { drag(slipped, overPeg(step.slipTo)); }).empty());
            EXPECT_EQ(lineSeen(), step.told.now());
            EXPECT_EQ(stateBoard(), before) << "the slip is taken back";
            // Its way back, on the test's clock.
            EXPECT_TRUE(inAir()) << "the disc jumped back";
            EXPECT_EQ(discsAway(), std::vector<int>{slipped});
            finishGlide();
            EXPECT_TRUE(discsAway().empty());
            EXPECT_EQ(screenBoard(), before);
        }
        if (step.before == Step::Hint) {
            const auto boxes = press(Qt::Key_F12);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(lastNumber(boxes[0].text), 15 - int(k)) << boxes[0];
            ++hints;
        }
        last = keys(step.from, step.to);
        finishGlide();
        EXPECT_EQ(state().moveCount, int(k) + 1) << "the recursion's move stands";
        if (k + 1 < std::size(kFourDiscs)) {
            EXPECT_TRUE(last.empty());
            EXPECT_EQ(lineSeen(), "") << "the words go once the right move is made";
        }
    }
    EXPECT_EQ(hints, 1);
    const std::vector<Box> end{
        english() ? Box{"Well done", "Well done! You solved the puzzle in 15 moves!"}
                  : Box{"恭喜", "恭喜您在15次移动后完成任务！！"},
        english() ? Box{"Practice result",
                        "You followed the recursion to the end. Moves made: 15 (the least: 15). "
                        "Right at the first try: 12. Moves taken back: 3. Hints: 1."}
                  : Box{"练习结果",
                        "跟着递归走完了：一共走了15步（最少需要15步），其中12步一次走对，走错3次，"
                        "看了1次提示。"}};
    EXPECT_EQ(last, end);
    EXPECT_EQ(screenBoard(), "1: | 2: | 3: 4 3 2 1");
    EXPECT_EQ(lineSeen(), "(hidden)") << "the practice is over";
}

// A slip on the move due stays against it when the move before it is taken back with 撤销 and
// made again with 重做: six of the seven moves were right at the first try, not seven.
TEST_F(PracticeTest, UndoAndRedoLeaveASlipAgainstTheMoveDue) {
    chooseDiscs(3);
    EXPECT_TRUE(follow().empty());
    keys(1, 3);  // move 1: disc 1 to peg 3
    finishGlide();
    EXPECT_TRUE(keys(3, 2).empty());  // a slip: move 2 is disc 2's
    finishGlide();
    EXPECT_NE(lineSeen(), "");
    pressWith(Qt::ControlModifier, Qt::Key_Z);
    finishGlide();
    pressWith(Qt::ControlModifier, Qt::Key_Y);
    finishGlide();
    EXPECT_EQ(state().moveCount, 1);
    std::vector<Box> last;
    for (const auto& [from, to] :
         std::vector<std::pair<int, int>>{{1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}}) {
        last = keys(from, to);
        finishGlide();
    }
    ASSERT_EQ(last.size(), 2u);
    const Box summary =
        english() ? Box{"Practice result",
                        "You followed the recursion to the end. Moves made: 7 (the least: 7). "
                        "Right at the first try: 6. Moves taken back: 1. Hints: 0."}
                  : Box{"练习结果",
                        "跟着递归走完了：一共走了7步（最少需要7步），其中6步一次走对，走错1次，"
                        "看了0次提示。"};
    EXPECT_EQ(last[1], summary);
}

// ---- Random positions ------------------------------------------------------------------------

TEST_F(PracticeTest, RandomPositionsFromASeedAreLegalUnsolvedAndTheirLeastMovesTheHints) {
    const std::uint32_t seeds[] = {1, 7, 2024};
    for (std::uint32_t seed : seeds) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        form().seedRandomPositions(seed);
        chooseDiscs(6);
        std::vector<std::string> drawn;
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(randomPosition().empty());
            const std::string board = stateBoard();
            EXPECT_EQ(screenBoard(), board);
            EXPECT_TRUE(legal(board)) << board;
            EXPECT_NE(state().pegStack[3][0], 6) << "solved already: " << board;
            if (!drawn.empty()) {
                EXPECT_NE(board, drawn.back()) << "the same position again";
            }
            drawn.push_back(board);
            const std::string told = lineSeen();
            const auto hint = press(Qt::Key_F12);
            ASSERT_EQ(hint.size(), 1u);
            EXPECT_EQ(lastNumber(told), lastNumber(hint[0].text)) << told << " / " << hint[0];
            const std::string needs =
                english() ? "This position needs at least %1 move" : "这个局面最少需要%1步。";
            EXPECT_EQ(told.rfind(needs.substr(0, needs.find("%1")), 0), 0u) << told;
            expectLineInItsOwnRoom();
        }
        // The same seed draws the same positions again.
        form().seedRandomPositions(seed);
        chooseDiscs(6);
        for (const std::string& board : drawn) {
            randomPosition();
            EXPECT_EQ(stateBoard(), board);
        }
    }
}

// ---- The practice line's room ----------------------------------------------------------------

// The window grows by the line's room, so that the board keeps its very places; whatever ends the
// practice gives the room back and the window its size.
TEST_F(PracticeTest, TheLineTakesRoomOfItsOwnAndGivesItBackWhenThePracticeEnds) {
    struct Case {
        const char* what;
        std::function<std::vector<Box>()> start, end;
    };
    const Case cases[] = {
        {"follow, then 重新加载", [this] { return follow(); },
         [this] { return press(Qt::Key_F2); }},
        {"random position, then a disc count", [this] { return randomPosition(); },
         [this] {
             chooseDiscs(4);
             return std::vector<Box>{};
         }},
        {"follow, then the listing", [this] { return follow(); },
         [this] { return answering([&] { action("listSolution")->trigger(); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooseDiscs(4);
        const std::string places = boardPlaces();
        const int height = form().height();
        EXPECT_TRUE(c.start().empty());
        expectLineInItsOwnRoom();
        EXPECT_EQ(form().height(), height + line()->height()) << "grown by the line";
        if (state().practice.kind == Practice::Kind::Follow) {
            EXPECT_EQ(boardPlaces().substr(places.find(" | ")), places.substr(places.find(" | ")))
                << "the board where it was";
        }
        c.end();
        finishGlide();
        EXPECT_EQ(lineSeen(), "(hidden)");
        EXPECT_EQ(form().height(), height) << "the window's own size again";
        chooseDiscs(4);
        EXPECT_EQ(boardPlaces(), places);
    }
}

TEST_F(PracticeTest, TheLineFollowsTheTextSize) {
    chooseDiscs(5);
    form().openCommandLine({"--discs", "5", "--position", "13312"});
    const qreal normal = line()->font().pointSizeF();
    expectLineInItsOwnRoom();
    for (int k = 0; k < 3; ++k) pressWith(Qt::ControlModifier, Qt::Key_Equal);
    EXPECT_GT(line()->font().pointSizeF(), normal * 1.3);
    EXPECT_DOUBLE_EQ(line()->font().pointSizeF() / normal,
                     label("pegCaption", 1)->font().pointSizeF() / 12)
        << "as the captions grow";
    expectLineInItsOwnRoom();
    pressWith(Qt::ControlModifier, Qt::Key_0);
    EXPECT_EQ(line()->font().pointSizeF(), normal);
    expectLineInItsOwnRoom();
}

// ---- Prepared moments ------------------------------------------------------------------------

TEST_F(PracticeTest, CommandLineMomentsOpenOrAreExplainedAndTheBoardStays) {
    struct Case {
        std::vector<std::string> arguments;
        std::string board;  // "" for the start-up board, untouched
        Said line;          // "(hidden)" outside practice
        Said refusal;       // the box's text, if the moment is refused
    };
    const Said hidden{"(hidden)", "(hidden)"};
    const Said badDiscs{"盘数必须是1到10之间的整数。",
                        "The number of discs must be a whole number from 1 to 10."};
    const Said onlyThese{
        "只能给出discs（盘数）、position（局面）和practice（练习方式），每样一次。",
        "Only discs (the number of discs), position and practice can be given, each once."};
    const Case cases[] = {
        {{}, "", hidden, {}},
        {{"--discs", "5", "--position", "13312"},
         "1: 4 1 | 2: 5 | 3: 3 2",
         {"这个局面最少需要22步。", "This position needs at least 22 moves."},
         {}},
        {{"--discs", "4", "--practice", "follow"}, "1: 4 3 2 1 | 2: | 3:", {"", ""}, {}},
        {{"--discs", "3"}, "1: 3 2 1 | 2: | 3:", hidden, {}},
        {{""}, "", hidden, onlyThese},
        {{"--discs"}, "", hidden, onlyThese},
        {{"garbage"}, "", hidden, onlyThese},
        {{"--discs", "4", "--discs", "5"}, "", hidden, onlyThese},
        {{"--discs", "11"}, "", hidden, badDiscs},
        {{"--discs", "0"}, "", hidden, badDiscs},
        {{"--discs", "five"}, "", hidden, badDiscs},
        {{"--discs", "5", "--position", "1331"},
         "",
         hidden,
         {"局面必须给出每个盘子所在的柱子，从最小的盘子开始，位数与盘数相同。",
          "A position gives the peg of each disc, smallest first: one digit for each disc."}},
        {{"--discs", "5", "--position", "13412"},
         "",
         hidden,
         {"局面中每个盘子所在的柱子只能是1、2或3。",
          "In a position, the peg of each disc can only be 1, 2 or 3."}},
        {{"--discs", "3", "--position", "333"},
         "",
         hidden,
         {"这个局面的盘子已经全部在3号柱上。", "In this position every disc is on peg 3 already."}},
        {{"--discs", "4", "--practice", "lead"},
         "",
         hidden,
         {"练习方式只能是follow（跟着递归走）。",
          "The only practice that can be named is follow (Follow the recursion)."}},
        {{"--discs", "4", "--position", "1111", "--practice", "follow"},
         "",
         hidden,
         {"局面和跟着递归走不能同时给出。",
          "A position and Follow the recursion cannot both be given."}},
    };
    const Said title{"无法打开准备好的练习", "The prepared practice cannot be opened"};
    for (const Case& c : cases) {
        std::string given;
        for (const std::string& a : c.arguments) given += " " + a;
        SCOPED_TRACE("Kestrom" + given);
        reopen();  // the window as it starts
        const std::string startUp = screenBoard() + " / " + boardPlaces() + " / " +
                                    box("moveLogBox")->toPlainText().toStdString() + " / " +
                                    box("strategyBox")->toPlainText().toStdString();
        const auto boxes = answering([&] { form().openCommandLine(c.arguments); });
        if (c.refusal.now().empty())
            EXPECT_TRUE(boxes.empty()) << boxes.front();
        else
            EXPECT_EQ(boxes, std::vector<Box>({{title.now(), c.refusal.now()}}));
        EXPECT_EQ(lineSeen(), c.line.now());
        if (c.board.empty())
            EXPECT_EQ(screenBoard() + " / " + boardPlaces() + " / " +
                          box("moveLogBox")->toPlainText().toStdString() + " / " +
                          box("strategyBox")->toPlainText().toStdString(),
                      startUp)
                << "the start-up board changed";
        else
            EXPECT_EQ(screenBoard(), c.board);
    }
    // The follow moment is the practice itself: a slip is taken back and told.
    form().openCommandLine({"--discs", "4", "--practice", "follow"});
    keys(1, 3);
    EXPECT_EQ(lineSeen(), kFourDiscs[0].told.now());
}

}  // namespace
}  // namespace kestrom::test
