// The real window in the language the locale asks for. CTest runs this program once per
// locale, as a user would start Kestrom, with the language it must speak as its argument:
// "en" for English, "zh" for the Chinese the texts are written in.

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

#include "window_fixture.h"

namespace kestrom::test {
namespace {

// What the window says in one language.
struct Speech {
    // Each field is compared whole with EXPECT_EQ against what the window shows, so one character,
    // space or newline out of place fails the check.
    std::string title;
    std::string menu;
    std::string pegCaptions;  // the three, one after the other
    Box hint;                 // one disc on peg 1
    Box congratulation;       // that disc carried to peg 3 by mouse
    std::string okButton;     // of the congratulation
    std::string moveLog;      // after that move
    // The names of peg 1, the two boxes, disc 1 with its place, and the move counter.
    std::string screenReader;
    std::string keyboardHelpTitle;
    Box minimumMoves;     // for three discs
    std::string trace;    // the first four events of three discs
    std::string listing;  // for two discs
};

const Speech kEnglish{
    .title = "Kestrom",
    .menu =
        "gameMenu Game\n"
        "  introduction Introduction F1\n"
        "  discCountMenu Number of discs\n"
        "    discCountEntry(1) 1 disc\n"
        "    discCountEntry(2) 2 discs\n"
        "    discCountEntry(3) 3 discs\n"
        "    discCountEntry(4) 4 discs\n"
        "    discCountEntry(5) 5 discs\n"
        "    discCountEntry(6) 6 discs\n"
        "    discCountEntry(7) 7 discs\n"
        "    discCountEntry(8) 8 discs\n"
        "    discCountEntry(9) 9 discs\n"
        "    discCountEntry(10) 10 discs\n"
        "  startAgain Start again F2\n"
        "  ----\n"
        "  keyboardHelp Keyboard play Shift+F1\n"
        "  ----\n"
        "  undo Undo Ctrl+Z\n"
        "  redo Redo Ctrl+Y\n"
        "solutionMenu Solution\n"
        "  minimumMoves Minimum moves F3\n"
        "  listSolution List the solution F4\n"
        "  demonstrationStep Show next move F5\n"
        "  ----\n"
        "  demonstrationRun Run the demonstration Shift+F5\n"
        "  runSpeedMenu Speed\n"
        "    runSpeed(1) Slow (1 second a step)\n"
        "    runSpeed(2) Medium (0.25 seconds a step)\n"
        "    runSpeed(3) Fast (0.05 seconds a step)\n"
        "    runSpeed(4) Fastest (0.01 seconds a step)\n"
        "  hint Hint F12\n"
        "recursionMenu Recursion\n"
        "  decompositionStep Show next step F6\n"
        "  ----\n"
        "  decompositionRun Run the recursion Shift+F6\n"
        "practiceMenu Practice\n"
        "  follow Follow the recursion Ctrl+F6\n"
        "  randomPosition Random position Ctrl+F5\n"
        "  writeProgram Write the program Ctrl+F7\n"
        "viewMenu View\n"
        "  glides Moves glide\n"
        "  largerText Larger text Ctrl+=\n"
        "  smallerText Smaller text Ctrl+-\n"
        "  normalSize Normal size Ctrl+0\n"
        "  ----\n"
        "  callPicture Recursion picture F10\n"
        "  callPictureWindow Recursion picture in its own window Ctrl+F10\n"
        "  fullScreen Full screen F11\n"
        "quit Quit\n",
    .pegCaptions = "Peg 1|Peg 2|Peg 3",
    .hint = {"Hint",
             "Next: move disc 1 from peg 1 to peg 3. From here at least 1 move is still needed."},
    .congratulation = {"Well done", "Well done! You solved the puzzle in 1 move!"},
    .okButton = "OK",
    .moveLog =
        "Moves so far:\n"
        "Move 1: disc 1 from peg 1 to peg 3\n",
    .screenReader = "Peg 1|Moves so far|Best solution|Disc 1|On peg 3, level 1|Moves made",
    .keyboardHelpTitle = "Keyboard play",
    .minimumMoves = {"Note", "You need at least 7 moves to solve the puzzle!"},
    .trace =
        "How the recursion runs:\n"
        "\n"
        "call tolvar(3,1,2,3)\n"
        "|---call tolvar(2,1,3,2)\n"
        "|   |---call tolvar(1,1,2,3)\n"
        "|   |   |---move 1 from 1 to 3\n",
    .listing =
        "Best solution:\n"
        "Move 1: disc 1 from peg 1 to peg 2\n"
        "Move 2: disc 2 from peg 1 to peg 3\n"
        "Move 3: disc 1 from peg 2 to peg 3\n",
};

// The menu text is the shared kChineseMenuTree that menu_test.cpp also checks. Only the header and
// the call word of the trace change; its move lines stay the same in both languages.
const Speech kChinese{
    .title = "Kestrom游戏",
    .menu = kChineseMenuTree,
    .pegCaptions = "1号柱|2号柱|3号柱",
    .hint = {"提示", "下一步：把第1号盘子从1号柱移到3号柱。从现在起最少还需1次移动。"},
    .congratulation = {"恭喜", "恭喜您在1次移动后完成任务！！"},
    .okButton = "确定",
    .moveLog =
        "单步演示或手工操作过程如下：\n"
        "第1次：把第1号盘子从1号柱移到3号柱\n",
    .screenReader = "1号柱|单步演示或手工操作过程|最优策略|1号盘子|在3号柱第1层|移动次数",
    .keyboardHelpTitle = "键盘操作",
    .minimumMoves = {"提示", "最少需要7次移动才能完成任务！"},
    .trace =
        "递归执行过程如下：\n"
        "\n"
        "调用tolvar(3,1,2,3)\n"
        "|---调用tolvar(2,1,3,2)\n"
        "|   |---调用tolvar(1,1,2,3)\n"
        "|   |   |---move 1 from 1 to 3\n",
    .listing =
        "最优策略如下：\n"
        "第1次：把第1号盘子从1号柱移到第2号柱\n"
        "第2次：把第2号盘子从1号柱移到第3号柱\n"
        "第3次：把第1号盘子从2号柱移到第3号柱\n",
};

// value(1) gives an empty string when no argument was passed, so a bare run expects Chinese; the
// first test then stops at its ASSERT.
bool englishExpected() {
    return QCoreApplication::arguments().value(1) == QStringLiteral("en");
}

// Both Speech constants live for the whole program, so handing out a reference is fine.
const Speech& expected() {
    return englishExpected() ? kEnglish : kChinese;
}

// The text of the OK button of the box that is up.
std::string okButtonText() {
    // qobject_cast yields null when no modal widget is up or it is not a QMessageBox, and then the
    // result is "". Removing '&' drops the mnemonic marker, so "&OK" compares as "OK".
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box ? box->button(QMessageBox::Ok)->text().remove(u'&').toStdString() : "";
}

// No setup of its own: the WindowTest fixture supplies the window and helpers.
class Language : public WindowTest {};

TEST_F(Language, MenusCaptionsAndLogsSpeakTheLocalesLanguage) {
    // Guards both tests' choice of language. Without "en" or "zh" the test stops here instead of
    // failing every comparison below against the Chinese texts.
    const QString asked = QCoreApplication::arguments().value(1);
    ASSERT_TRUE(asked == QStringLiteral("en") || asked == QStringLiteral("zh"))
        << "run with the language to expect: en or zh";
    EXPECT_EQ(form().windowTitle().toStdString(), expected().title);
    EXPECT_EQ(menuTree(), expected().menu);
    std::string captions;
    for (int p = 1; p <= 3; ++p)
        captions += (p > 1 ? "|" : "") + label("pegCaption", p)->text().toStdString();
    EXPECT_EQ(captions, expected().pegCaptions);
    for (int p = 1; p <= 3; ++p) {
        QLabel* caption = label("pegCaption", p);
        // Checked in both languages because the captions differ in length. Each caption is
        // measured in its own font against the label's contents rect.
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()),
                  caption->contentsRect().width())
            << "caption " << p << " does not fit its label";
    }

    // With one disc, the best and only move is disc 1 from peg 1 to peg 3, so the hint names it
    // with 1 move left. The drag then finishes the puzzle in one move and brings up the
    // congratulation.
    chooseDiscs(1);
    EXPECT_EQ(answering([&] { action("hint")->trigger(); }), std::vector<Box>{expected().hint});
    std::string okButton;
    // The second callback reads the OK button through the active modal widget, so it only finds
    // one while the congratulation is up.
    const auto boxes = answering([&] { drag(1, overPeg(3)); }, [&] { okButton = okButtonText(); });
    EXPECT_EQ(boxes, std::vector<Box>{expected().congratulation});
    EXPECT_EQ(okButton, expected().okButton);
    EXPECT_EQ(box("moveLogBox")->toPlainText().toStdString(), expected().moveLog);
    using T = QAccessible::Text;
    // Read in the order of Speech::screenReader and joined with '|' to match it. After the drag,
    // disc 1 stands on peg 3, level 1.
    const QStringList heard{accessible(label("pegBar", 1), T::Name),
                            accessible(box("moveLogBox"), T::Name),
                            accessible(box("strategyBox"), T::Name),
                            accessible(label("disc", 1), T::Name),
                            accessible(label("disc", 1), T::Description),
                            accessible(client()->findChild<QLabel*>("moveCounter"), T::Name)};
    EXPECT_EQ(heard.join(u'|').toStdString(), expected().screenReader);
    const auto help = answering([&] { action("keyboardHelp")->trigger(); });
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].title, expected().keyboardHelpTitle);

    // Three discs give 7 as the minimum (2³ − 1). Four decomposition steps give the trace's first
    // four events: tolvar(3,1,2,3) calls tolvar(2,1,3,2), which calls tolvar(1,1,2,3), whose event
    // is moving disc 1 from 1 to 3. Each call level adds one "|   " of indent.
    chooseDiscs(3);
    EXPECT_EQ(answering([&] { action("minimumMoves")->trigger(); }),
              std::vector<Box>{expected().minimumMoves});
    for (int k = 0; k < 4; ++k) answering([&] { action("decompositionStep")->trigger(); });
    EXPECT_EQ(box("strategyBox")->toPlainText().toStdString(), expected().trace);

    // Two discs take three moves (2² − 1), and the listing gives all three.
    chooseDiscs(2);
    answering([&] { action("listSolution")->trigger(); });
    EXPECT_EQ(box("strategyBox")->toPlainText().toStdString(), expected().listing);
}

// Under English no Chinese character is left anywhere the user looks: the window, its
// menus and every box a command brings up.
TEST_F(Language, EnglishLeavesNoChineseOnScreen) {
    // Under zh the test is skipped, not passed, so a Chinese run shows it as not run.
    if (!englishExpected()) GTEST_SKIP() << "the Chinese texts are checked one by one above";
    // Every string the user could see goes into seen. The window title comes first, and the scan
    // at the end checks them all.
    std::vector<std::string> seen{form().windowTitle().toStdString()};
    // Walks every child widget, action and menu as they stand at the moment of the call. Empty
    // names and descriptions are collected too, and count toward the size check at the end.
    auto look = [&] {
        for (QWidget* w : form().findChildren<QWidget*>()) {
            seen.push_back(accessible(w, QAccessible::Name).toStdString());
            seen.push_back(accessible(w, QAccessible::Description).toStdString());
            if (auto* l = qobject_cast<QLabel*>(w)) seen.push_back(l->text().toStdString());
            if (auto* b = qobject_cast<QPlainTextEdit*>(w))
                seen.push_back(b->toPlainText().toStdString());
        }
        for (QAction* a : form().findChildren<QAction*>()) seen.push_back(a->text().toStdString());
        for (QMenu* m : form().findChildren<QMenu*>()) seen.push_back(m->title().toStdString());
    };
    // Triggers the command and answers its boxes, keeping each title and text, then looks over the
    // window the command left behind.
    auto run = [&](const char* command) {
        for (const Box& b : answering([&] { action(command)->trigger(); })) {
            seen.push_back(b.title);
            seen.push_back(b.text);
        }
        look();
    };
    // These run before any disc count is chosen, so they catch the boxes for the empty board.
    for (const char* command : {"introduction", "minimumMoves", "listSolution", "demonstrationStep",
                                "decompositionStep", "keyboardHelp", "hint"})
        run(command);
    chooseDiscs(2);
    run("hint");
    press(Qt::Key_F7);  // lifts a disc from the keyboard
    // Looked at while the disc is lifted, so the lifted disc's description is scanned too.
    look();
    press(Qt::Key_Escape);
    for (int k = 0; k < 3; ++k) run("demonstrationStep");
    for (int k = 0; k < 7; ++k) run("decompositionStep");
    // The three refusals of a move by hand.
    chooseDiscs(3);
    // After this step disc 1 (label 3) sits on peg 3, so the two drags below are each refused for
    // a different reason.
    run("demonstrationStep");                                             // disc 1 to peg 3
    std::vector<Box> refusals = answering([&] { drag(2, overPeg(3)); });  // onto a smaller disc
    for (const Box& b : answering([&] { drag(3, overPeg(2)); }))  // not the next planned move
        refusals.push_back(b);
    // After a recursion step the same drag as before is refused again, giving the third kind of
    // refusal the ASSERT counts.
    run("decompositionStep");
    for (const Box& b : answering([&] { drag(3, overPeg(2)); })) refusals.push_back(b);
    ASSERT_EQ(refusals.size(), 3u);
    for (const Box& b : refusals) seen.insert(seen.end(), {b.title, b.text});

    // Code points from 0x3000 through 0x9FFF count as Chinese here. The break reports each string
    // once, however many such characters it holds.
    for (const std::string& text : seen) {
        const QString shown = QString::fromStdString(text);
        for (const QChar c : shown)
            if (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) {
                ADD_FAILURE() << "Chinese under English: " << text;
                break;
            }
    }
    // Keeps the scan from passing with nothing looked at, for instance if look found no children
    // at all.
    EXPECT_GT(seen.size(), 100u);
}

}  // namespace
}  // namespace kestrom::test
