// 写程序 in the real window: the panel found by what a screen reader calls it, a program run and
// played on the board step by step, its fault told on the result line with its line marked, a
// run stopped, the program kept across starts, bad files refused, the entry's key.

#include "program_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "right_recursion.h"
#include "window_fixture.h"

namespace kestrom::test {
namespace {

class ProgramPanelTest : public WindowTest {
  protected:
    ProgramPanel& panel() { return form().showProgramPanel(); }
    // Waits, with the window's event loop running, until the program's record has come.
    void waitForRecord() {
        while (panel().runner().running())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // 单步运行 until the record has played out, the congratulation's box answered.
    void stepToTheEnd() {
        answering([&] {
            panel().step();
            waitForRecord();
            for (int i = 0; i < 2000 && panel().busy(); ++i) panel().step();
        });
    }
};

const char* const kRight = kRightRecursion;

TEST_F(ProgramPanelTest, ScreenReadersFindTheEditorAndTheResultLine) {
    ProgramPanel& p = panel();
    EXPECT_EQ(accessible(p.editor(), QAccessible::Name), QStringLiteral("代码"));
    EXPECT_EQ(accessible(p.resultLine(), QAccessible::Name), QStringLiteral("运行结果"));
    EXPECT_EQ(action(QStringLiteral("writeProgram"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_F7));
}

// The program in a face whose letters and spaces share one width, so that its indentation lines
// up, at the window's text size as it is chosen, before the panel opens and after.
TEST_F(ProgramPanelTest, TheEditorTakesTheTextSizeInOneWidthForEveryLetter) {
    action(QStringLiteral("largerText"))->trigger();
    ProgramEditor* editor = panel().editor();
    const qreal larger = editor->font().pointSizeF();
    const QFontMetricsF metrics(editor->font());
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("    ")),
              metrics.horizontalAdvance(QStringLiteral("move")));
    action(QStringLiteral("normalSize"))->trigger();
    EXPECT_NEAR(larger / editor->font().pointSizeF(), 1.25, 0.01);
    EXPECT_EQ(panel().outputBox()->font(), editor->font());
}

// Beside the board where the screen has room, and whole on the screen where it has none: the
// board's window at the screen's right edge, or filling it.
TEST_F(ProgramPanelTest, ThePanelOpensWholeOnTheScreen) {
    const QRect room = form().screen()->availableGeometry();
    form().move(room.right() + 1 - form().frameGeometry().width(), room.top());
    QApplication::processEvents();
    ProgramPanel& p = panel();
    QApplication::processEvents();
    EXPECT_TRUE(room.contains(p.frameGeometry()))
        << p.frameGeometry().x() << "," << p.frameGeometry().y() << " "
        << p.frameGeometry().width() << "x" << p.frameGeometry().height();
}

TEST_F(ProgramPanelTest, TheEditorStartsWithTheStarterProgram) {
    QFile::remove(ProgramPanel::keptProgramPath());
    chooseDiscs(4);
    const QString text = panel().editor()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("现在是 4 个"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("def tolvar(n, a, b, c):")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("tolvar(discs, 1, 2, 3)\n")));
}

TEST_F(ProgramPanelTest, ARightProgramSolvesTheBoardStepByStep) {
    chooseDiscs(3);
    panel().setProgram(QString::fromUtf8(kRight));
    stepToTheEnd();
    EXPECT_EQ(stateBoard(), "1: | 2: | 3: 3 2 1");
    EXPECT_EQ(screenBoard(), stateBoard());
    EXPECT_EQ(state().moveCount, 7);
    EXPECT_EQ(panel().resultLine()->text(), QStringLiteral("恭喜您在7次移动后完成任务！！"));
    EXPECT_EQ(panel().editor()->markedLine(), 0);
}

TEST_F(ProgramPanelTest, AFaultIsToldWithItsLineMarked) {
    chooseDiscs(3);
    panel().setProgram(QStringLiteral("move(1, 3)\nmove(1, 4)\n"));
    stepToTheEnd();
    EXPECT_EQ(stateBoard(), "1: 3 2 | 2: | 3: 1");
    EXPECT_EQ(panel().resultLine()->text(),
              QStringLiteral("第2行的 move(1, 4)：没有4号柱，柱子只有1、2、3号。"));
    EXPECT_EQ(panel().editor()->markedLine(), 2);
    EXPECT_EQ(panel().editor()->textCursor().blockNumber(), 1);
}

TEST_F(ProgramPanelTest, StopEndsALoopingRunAndTheNextRunGoes) {
    chooseDiscs(2);
    panel().setProgram(QStringLiteral("while True:\n    pass\n"));
    panel().run();
    EXPECT_TRUE(panel().busy());
    // The window answers while the program loops.
    EXPECT_EQ(press(Qt::Key_F3).size(), 1u);
    panel().stop();
    EXPECT_FALSE(panel().busy());
    EXPECT_EQ(panel().resultLine()->text(), QStringLiteral("程序已停止。"));
    panel().setProgram(QString::fromUtf8(kRight));
    stepToTheEnd();
    EXPECT_EQ(state().moveCount, 3);
}

TEST_F(ProgramPanelTest, PrintedOutputShowsInThePanel) {
    chooseDiscs(1);
    panel().setProgram(QStringLiteral("print('你好', discs)\nmove(1, 3)\n"));
    stepToTheEnd();
    EXPECT_EQ(panel().outputBox()->toPlainText(), QStringLiteral("你好 1\n"));
}

TEST_F(ProgramPanelTest, TheProgramIsKeptAsTypedAcrossStarts) {
    panel().editor()->selectAll();
    QTest::keyClicks(panel().editor(), QStringLiteral("move(1, 3)"));
    reopen();
    EXPECT_EQ(panel().editor()->toPlainText(), QStringLiteral("move(1, 3)"));
}

TEST_F(ProgramPanelTest, ANewLineAfterAColonIsIndented) {
    panel().setProgram(QString());
    QTest::keyClicks(panel().editor(), QStringLiteral("def f():"));
    QTest::keyClick(panel().editor(), Qt::Key_Return);
    QTest::keyClicks(panel().editor(), QStringLiteral("return 1"));
    EXPECT_EQ(panel().editor()->toPlainText(), QStringLiteral("def f():\n    return 1"));
}

TEST_F(ProgramPanelTest, BadFilesAreRefusedAndChangeNothing) {
    const QTemporaryDir folder;
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"latin1.py", QByteArray("move(1, 3)  # caf\xE9\n"),
         QStringLiteral("程序文件latin1.py不是UTF-8编码的文本，没有打开。")},
        {"long.py", QByteArray(70000, 'x'),
         QStringLiteral("程序文件long.py太长了（最多64KB），没有打开。")},
        {"missing.py", QByteArray(), QStringLiteral("无法读取程序文件missing.py。")},
    };
    panel().setProgram(QStringLiteral("move(1, 2)\n"));
    QStringList told;
    panel().tellRefusal = [&](const QString& body) { told.append(body); };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        if (!c.bytes.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        told.clear();
        EXPECT_FALSE(panel().openFile(path)) << c.name;
        EXPECT_EQ(told, QStringList{c.message}) << c.name;
        EXPECT_EQ(panel().editor()->toPlainText(), QStringLiteral("move(1, 2)\n")) << c.name;
    }
    const QString good = folder.filePath(QStringLiteral("good.py"));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("print('写')\n");
    file.close();
    EXPECT_TRUE(panel().openFile(good));
    EXPECT_EQ(panel().editor()->toPlainText(), QStringLiteral("print('写')\n"));
}

}  // namespace
}  // namespace kestrom::test
