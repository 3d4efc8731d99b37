// The commands under their function keys on the real window, and what the two text boxes
// show after them.

#include <QScrollBar>
#include <QTest>

#include "window_fixture.h"

namespace kestrom::test {
namespace {

// The move log box's text on a fresh game, with no moves yet; cases with no move expect it
// unchanged.
const std::string& kMoves = kMoveLogBoxHeader;
// The strategy box's text before any listing or trace; F4 appends to it, and cases that leave that
// box alone expect exactly this.
const std::string kListing = "最优策略如下：\n";
// F6 replaces the listing header with this one and adds one line per step after it.
const std::string kTrace = "递归执行过程如下：\n\n";
// Compared as written, with CR LF line breaks, because it is the text of a message box, which
// `shown` does not apply to.
const std::string kIntroduction =
    "游戏介绍:\r\n"
    "    Kestrom是源于印度的一个古老传说益智类游戏。传说上帝创造世界的时候做了三根金刚石柱子，"
    "在第一根柱子上从下往上按从大到小的顺序摆着若干个片黄金圆盘。上帝命令婆罗门把第一个柱子上"
    "的圆盘按同样的顺序移动到第三根柱子上。并且规定移动圆盘过程中不能出现大盘压着小盘的情况，"
    "在三根柱子之间一次只能移动一个圆盘,只能取最上面的盘子，放盘子时也只能放在最上面。\r\n"
    "\r\n"
    "移动规则：\r\n"
    "    拖动要移动的盘子到目标柱即可。";

// One function key pressed `presses` times, the boxes expected across all presses in order, and
// both boxes' final texts.
struct KeyCase {
    const char* name;
    // With 0, `chooseDiscs` is skipped, so each command answers with a prompt to choose a count.
    int discs;  // 0: no count chosen
    Qt::Key key;
    int presses;
    std::vector<Box> boxes;
    std::string moveLog, strategyLog;
    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

class FunctionKey : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FunctionKey, RunsItsCommandAndTheBoxesShowTheTexts) {
    const KeyCase& c = GetParam();
    if (c.discs > 0) chooseDiscs(c.discs);
    std::vector<Box> boxes;
    std::vector<std::string> behind;  // both texts as each box went up
    // Joins both texts with "|" so one comparison in the check below covers both boxes.
    auto texts = [&] {
        return box("moveLogBox")->toPlainText().toStdString() + "|" +
               box("strategyBox")->toPlainText().toStdString();
    };
    // Boxes from every press are collected in order. In F5ShowToTheEnd, two discs take three
    // moves, so only the third press brings up the congratulation.
    for (int k = 0; k < c.presses; ++k) {
        // The callback runs while each box is up and records both texts at that moment.
        const auto seen = press(c.key, [&] { behind.push_back(texts()); });
        boxes.insert(boxes.end(), seen.begin(), seen.end());
    }
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(box("moveLogBox")->toPlainText().toStdString(), c.moveLog);
    EXPECT_EQ(box("strategyBox")->toPlainText().toStdString(), c.strategyLog);
    // Each text recorded behind a box must already equal the final one, so the boxes are updated
    // before any message box shows.
    for (const std::string& seen : behind) EXPECT_EQ(seen, texts()) << "stale text behind a box";
}

INSTANTIATE_TEST_SUITE_P(
    Window, FunctionKey,
    ::testing::Values(
        KeyCase{"F1Rule", 0, Qt::Key_F1, 1, {{"介绍", kIntroduction}}, kMoves, kListing},
        KeyCase{
            "F3MinstepNoCount", 0, Qt::Key_F3, 1, {{"提示", "请选择盘子数量！"}}, kMoves, kListing},
        KeyCase{"F3Minstep",
                10,
                Qt::Key_F3,
                1,
                {{"提示", "最少需要1023次移动才能完成任务！"}},
                kMoves,
                kListing},
        KeyCase{"F4DecodeNoCount", 0, Qt::Key_F4, 1, {{"提示", "请选择盘子数"}}, kMoves, kListing},
        KeyCase{"F4Decode",
                2,
                Qt::Key_F4,
                1,
                {},
                kMoves,
                kListing + "第1次：把第1号盘子从1号柱移到第2号柱\n"
                           "第2次：把第2号盘子从1号柱移到第3号柱\n"
                           "第3次：把第1号盘子从2号柱移到第3号柱\n"},
        KeyCase{"F5ShowNoCount", 0, Qt::Key_F5, 1, {{"提示", "请选择盘子数!"}}, kMoves, kListing},
        KeyCase{"F5ShowTwice",
                3,
                Qt::Key_F5,
                2,
                {},
                kMoves + "第1次：把第1号盘子从1号柱移到3号柱\n"
                         "第2次：把第2号盘子从1号柱移到2号柱\n",
                kListing},
        KeyCase{"F5ShowToTheEnd",
                2,
                Qt::Key_F5,
                3,
                {{"恭喜", "恭喜您在3次移动后完成任务！！"}},
                kMoves + "第1次：把第1号盘子从1号柱移到2号柱\n"
                         "第2次：把第2号盘子从1号柱移到3号柱\n"
                         "第3次：把第1号盘子从2号柱移到3号柱\n",
                kListing},
        KeyCase{
            "F6StepbystepNoCount", 0, Qt::Key_F6, 1, {{"提示", "请选择盘子数!"}}, kMoves, kListing},
        KeyCase{"F6StepbystepFourEvents",
                2,
                Qt::Key_F6,
                4,
                {},
                kMoves + "第1次：把第1号盘子从1号柱移到2号柱\n"
                         "第2次：把第2号盘子从1号柱移到3号柱\n",
                kTrace + "调用tolvar(2,1,2,3)\n"
                         "|---调用tolvar(1,1,3,2)\n"
                         "|   |---move 1 from 1 to 2\n"
                         "|---move 2 from 1 to 3\n"},
        KeyCase{"F6StepbystepToTheEnd",
                2,
                Qt::Key_F6,
                6,
                {{"恭喜", "恭喜您在3次移动后完成任务！！"}},
                kMoves + "第1次：把第1号盘子从1号柱移到2号柱\n"
                         "第2次：把第2号盘子从1号柱移到3号柱\n"
                         "第3次：把第1号盘子从2号柱移到3号柱\n",
                kTrace + "调用tolvar(2,1,2,3)\n"
                         "|---调用tolvar(1,1,3,2)\n"
                         "|   |---move 1 from 1 to 2\n"
                         "|---move 2 from 1 to 3\n"
                         "|---调用tolvar(1,2,1,3)\n"
                         "    |---move 1 from 2 to 3\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The box shows a log as the game wrote it, CR LF as one line break.
std::string shown(std::string log) {
    // Only the '\r' of each pair is erased, and the search starts again from the beginning each
    // time. For example "a\r\nb\r\n" becomes "a\nb\n".
    for (std::size_t at; (at = log.find("\r\n")) != std::string::npos;) log.erase(at, 1);
    return log;
}

TEST_F(WindowTest, LongLogsAreShownWholeWithTheViewAtTheTop) {
    chooseDiscs(10);
    press(Qt::Key_F4);
    QPlainTextEdit* strategy = box("strategyBox");
    const std::string listing = strategy->toPlainText().toStdString();
    EXPECT_EQ(listing, shown(state().strategyLog));
    // Ten discs need 1023 moves, and the header adds one line, so 1024 lines each lose one CR in
    // the box.
    EXPECT_EQ(strategy->toPlainText().size(), 24478 - 1024) << "the listing less one CR a line";
    // Setting a long text must leave the caret and the view at the top, not at the end of the
    // listing.
    EXPECT_EQ(strategy->textCursor().position(), 0);
    EXPECT_EQ(strategy->verticalScrollBar()->value(), 0);

    // `answering` takes care of any box a step brings up. After 300 steps both logs are long, and
    // the strategy view must still be at the top.
    for (int k = 0; k < 300; ++k) answering([&] { action("decompositionStep")->trigger(); });
    EXPECT_EQ(strategy->toPlainText().toStdString(), shown(state().strategyLog));
    EXPECT_EQ(box("moveLogBox")->toPlainText().toStdString(), shown(state().moveLog));
    EXPECT_EQ(strategy->verticalScrollBar()->value(), 0);
}

// Whatever the user did to the move log's box, the next move shows the log whole again, with
// the caret and the view at the top, as a fresh assignment of the text leaves them.
struct Edit {
    const char* name;
    // Changes the box through the widget, as a user would, without touching the game's log.
    void (*apply)(QPlainTextEdit& box);
    friend void PrintTo(const Edit& e, std::ostream* out) { *out << e.name; }
};

class UserEdit : public WindowTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(UserEdit, IsReplacedByTheNextUpdate) {
    chooseDiscs(10);
    // Twenty demonstration steps make the log longer than the box, so the scroll bar has a range
    // to test against.
    for (int k = 0; k < 20; ++k) answering([&] { action("demonstrationStep")->trigger(); });
    QPlainTextEdit* moves = box("moveLogBox");
    ASSERT_GT(moves->verticalScrollBar()->maximum(), 0) << "the log must be long enough to scroll";
    GetParam().apply(*moves);
    // Guards against an edit that changes nothing, which would make the check after the next step
    // prove nothing.
    ASSERT_NE(moves->toPlainText().toStdString(), state().moveLog);

    // The next move rewrites the box from the game's log.
    answering([&] { action("demonstrationStep")->trigger(); });

    EXPECT_EQ(moves->toPlainText().toStdString(), shown(state().moveLog));
    EXPECT_EQ(moves->textCursor().position(), 0);
    EXPECT_EQ(moves->verticalScrollBar()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Window, UserEdit,
    ::testing::Values(Edit{"TypedAtTheEndWithTheViewThere",
                           [](QPlainTextEdit& box) {
                               // Puts the caret and the view at the end, the opposite of where a
                               // fresh text leaves them.
                               box.moveCursor(QTextCursor::End);
                               box.verticalScrollBar()->setValue(
                                   box.verticalScrollBar()->maximum());
                               // Typing goes where the caret is, here after the last line.
                               QTest::keyClicks(&box, "abc");
                           }},
                      Edit{"TypedAtTheTop",
                           [](QPlainTextEdit& box) { QTest::keyClicks(&box, "x"); }},
                      Edit{"LineInTheMiddleDeleted",
                           [](QPlainTextEdit& box) {
                               // Moves the caret two lines down from the start, onto the third
                               // line.
                               box.moveCursor(QTextCursor::Start);
                               box.moveCursor(QTextCursor::Down);
                               box.moveCursor(QTextCursor::Down);
                               // Ctrl+K at the caret on the third line, leaving the caret away
                               // from the start.
                               QTest::keyClick(&box, Qt::Key_K, Qt::ControlModifier);
                           }},
                      Edit{"Emptied",
                           [](QPlainTextEdit& box) {
                               // Selecting all and pressing Delete leaves the box empty, which the
                               // game's log never is.
                               box.selectAll();
                               QTest::keyClick(&box, Qt::Key_Delete);
                           }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrom::test
