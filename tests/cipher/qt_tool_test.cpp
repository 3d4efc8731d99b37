// The tools with their real Qt boxes, answered the way a user would: type the path, press Enter,
// read the message, press OK.
#include "cipher/qt_tool.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <functional>

#include "scratch_folder.h"

namespace kestrom::cipher {
namespace {

using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

// Runs `act` on the first box of type Box that becomes the active modal widget, looking again on
// each turn of the event loop until it shows up.
template <class Box>
void whenShown(std::function<void(Box*)> act, int turnsLeft = 2000) {
    QTimer::singleShot(0, [act, turnsLeft] {
        if (auto* box = qobject_cast<Box*>(QApplication::activeModalWidget())) {
            act(box);
        } else if (turnsLeft > 0) {
            QTimer::singleShot(1, [act, turnsLeft] { whenShown<Box>(act, turnsLeft - 1); });
        } else {
            ADD_FAILURE() << "the box never showed up";
        }
    });
}

// Keys for what a keyboard has, an input method's commit for the rest (Chinese characters).
void type(QLineEdit* edit, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(edit, ch.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(edit, &commit);
        }
    }
}

// Only the box itself is on screen: the tools have no window of their own.
std::size_t visibleWindows() {
    std::size_t n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() ? 1 : 0;
    return n;
}

struct InputBoxSeen {
    QString title, label, initialText;
    QLineEdit::EchoMode echo = QLineEdit::Password;
    std::size_t windows = 0;
    QString okButton, cancelButton;
};

struct MessageBoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QMessageBox::StandardButtons buttons;
    std::size_t windows = 0;
    QString okButton;
};

// A button's text as the user reads it, without its shortcut mark.
QString buttonText(QAbstractButton* button) {
    return button ? button->text().remove(u'&') : QString();
}

// Answers the input box with `path` (or cancels it when `path` is empty), then reads and closes
// the message box that follows.
void answer(const QString& path, InputBoxSeen& input, MessageBoxSeen& message) {
    whenShown<QInputDialog>([&input, &message, path](QInputDialog* box) {
        auto* buttons = box->findChild<QDialogButtonBox*>();
        input = {box->windowTitle(),
                 box->labelText(),
                 box->textValue(),
                 box->textEchoMode(),
                 visibleWindows(),
                 buttonText(buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr),
                 buttonText(buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr)};
        whenShown<QMessageBox>([&message](QMessageBox* box) {
            message = {box->windowTitle(), box->text(),
                       box->icon(),        box->standardButtons(),
                       visibleWindows(),   buttonText(box->button(QMessageBox::Ok))};
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        if (path.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        type(edit, path);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

struct QtCase {
    const char* label;
    Direction direction;
    const char* name;  // the tool's name, shown as the application's
    std::string fileName;
    std::string before, after;
};

std::ostream& operator<<(std::ostream& out, const QtCase& c) {
    return out << c.label;
}

class QtToolTest : public ::testing::TestWithParam<QtCase> {};

TEST_P(QtToolTest, AsksForThePathAndReportsCompletion) {
    const QtCase& c = GetParam();
    ScratchFolder folder;
    const std::string path = folder / c.fileName;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    writeBytes(path, c.before);

    InputBoxSeen input;
    MessageBoxSeen message;
    answer(QString::fromStdString(path), input, message);
    EXPECT_EQ(runWithQt(c.direction), 0);

    const bool encrypt = c.direction == Direction::Encrypt;
    EXPECT_EQ(QApplication::applicationDisplayName(), QString::fromUtf8(c.name));
    EXPECT_TRUE(input.title.isEmpty()) << "the input box shows the application's name";
    EXPECT_EQ(input.label,
              encrypt ? "请输入需要加密的文件名及路径" : "请输入需要解密的文件名及路径");
    EXPECT_TRUE(input.initialText.isEmpty());
    EXPECT_EQ(input.echo, QLineEdit::Normal);
    EXPECT_EQ(input.windows, 1u);

    EXPECT_EQ(message.text, encrypt ? "加密已完成！！" : "解密已完成！！");
    EXPECT_TRUE(message.title.isEmpty()) << "the message box shows the application's name";
    EXPECT_EQ(message.icon, QMessageBox::NoIcon);
    EXPECT_EQ(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(message.windows, 1u);

    EXPECT_EQ(readBytes(path), c.after);
}

INSTANTIATE_TEST_SUITE_P(Paths, QtToolTest,
                         ::testing::Values(QtCase{"AsciiPath", Direction::Encrypt, "加密",
                                                  "plain.txt", "abc\r\nxyz", "JKL\r\nxyz"},
                                           QtCase{"ChinesePath", Direction::Decrypt, "解密",
                                                  "测试 文件夹/密文.txt", "JKL\r\n", "abc\r\n"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(QtToolCancelTest, CancellingStopsWithAMessageAndAFailingStatus) {
    InputBoxSeen input;
    MessageBoxSeen message;
    answer(QString(), input, message);
    EXPECT_NE(runWithQt(Direction::Encrypt), 0);
    EXPECT_TRUE(message.text.startsWith("已取消")) << message.text.toStdString();
    EXPECT_EQ(message.icon, QMessageBox::NoIcon);
}

TEST(QtToolMissingFileTest, NamesTheMissingPath) {
    ScratchFolder folder;
    const QString path = QString::fromStdString(folder / "没有这个文件.txt");
    InputBoxSeen input;
    MessageBoxSeen message;
    answer(path, input, message);
    EXPECT_NE(runWithQt(Direction::Decrypt), 0);
    EXPECT_TRUE(message.text.contains("找不到")) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(path)) << message.text.toStdString();
}

// ---- a file dragged onto the input box, an address typed or pasted into it --------------------

struct DropCase {
    const char* label;
    QStringList urls;  // "{file}" stands for the file's local path, as a file:// address
    Qt::DropActions offered;
    Qt::KeyboardModifiers held;  // Shift makes the drag a move, as in a file manager
    bool taken;                  // the box takes the drag and shows the file's path
};

std::ostream& operator<<(std::ostream& out, const DropCase& c) {
    return out << c.label;
}

// What the box made of a drag: whether it took each event, and with which action.
struct DragSeen {
    bool entered = false, moved = false, dropped = false;
    Qt::DropAction action = Qt::IgnoreAction;
    QString text;  // the box's text afterwards
};

// Drags `data` onto the middle of `line` and drops it there, as a file manager's drag arrives.
DragSeen dragOnto(QInputDialog* box, QLineEdit* line, const QMimeData& data,
                  Qt::DropActions offered, Qt::KeyboardModifiers held) {
    const QPoint middle = line->rect().center();
    DragSeen seen;
    QDragEnterEvent enter(middle, offered, &data, Qt::LeftButton, held);
    QApplication::sendEvent(line, &enter);
    seen.entered = enter.isAccepted();
    QDragMoveEvent move(middle, offered, &data, Qt::LeftButton, held);
    QApplication::sendEvent(line, &move);
    seen.moved = move.isAccepted();
    QDropEvent drop(middle, offered, &data, Qt::LeftButton, held);
    QApplication::sendEvent(line, &drop);
    seen.dropped = drop.isAccepted();
    seen.action = drop.dropAction();
    seen.text = box->textValue();
    return seen;
}

class QtToolDropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(QtToolDropTest, ADroppedFilePutsItsPathInTheBox) {
    const DropCase& c = GetParam();
    ScratchFolder folder;
    const std::string path = folder / "笔记 1.txt";
    writeBytes(path, "abc\r\n");
    const QString file = QString::fromStdString(path);
    // File managers put the addresses in the drag as text too, which the line alone would insert.
    QList<QUrl> urls;
    QStringList texts;
    for (QString url : c.urls) {
        url.replace(QStringLiteral("{file}"), QUrl::fromLocalFile(file).toString());
        urls << QUrl(url);
        texts << url;
    }
    QMimeData data;
    data.setUrls(urls);
    data.setText(texts.join(u'\n'));

    DragSeen seen;
    MessageBoxSeen message;
    whenShown<QInputDialog>([&](QInputDialog* box) {
        auto* line = box->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        type(line, QStringLiteral("typed"));
        seen = dragOnto(box, line, data, c.offered, c.held);
        whenShown<QMessageBox>([&message](QMessageBox* box) {
            message.text = box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::keyClick(line, Qt::Key_Return);
    });
    const int status = runWithQt(Direction::Encrypt);

    EXPECT_EQ(seen.entered, c.taken);
    EXPECT_EQ(seen.moved, c.taken);
    EXPECT_EQ(seen.dropped, c.taken);
    if (c.taken) {
        EXPECT_EQ(seen.action, Qt::CopyAction) << "a move would let the file manager delete it";
        EXPECT_EQ(seen.text.toStdString(), path);
        EXPECT_EQ(message.text.toStdString(), "加密已完成！！");
        EXPECT_EQ(status, 0);
        EXPECT_EQ(readBytes(path), "JKL\r\n");
    } else {
        EXPECT_EQ(seen.text.toStdString(), "typed");
        EXPECT_NE(status, 0);
        EXPECT_EQ(readBytes(path), "abc\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drags, QtToolDropTest,
    ::testing::Values(
        DropCase{"OneFile",
                 {"{file}"},
                 Qt::CopyAction | Qt::MoveAction | Qt::LinkAction,
                 Qt::NoModifier,
                 true},
        DropCase{"OneFileDraggedAsAMove",
                 {"{file}"},
                 Qt::CopyAction | Qt::MoveAction,
                 Qt::ShiftModifier,
                 true},
        DropCase{"OneFileThatCanOnlyBeMoved", {"{file}"}, Qt::MoveAction, Qt::NoModifier, false},
        DropCase{"TwoFiles", {"{file}", "{file}"}, Qt::CopyAction, Qt::NoModifier, false},
        DropCase{
            "RemoteAddress", {"http://example.org/a.txt"}, Qt::CopyAction, Qt::NoModifier, false}),
    [](const auto& info) { return std::string(info.param.label); });

// A file:// address typed or pasted into the box is read as the file's path when confirmed.
TEST(QtToolAddressTest, ATypedOrPastedAddressIsReadAsItsPath) {
    for (const bool pasted : {false, true}) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        ScratchFolder folder;
        const std::string path = folder / "笔记 1.txt";
        writeBytes(path, "JKL\r\n");
        const QString address = QStringLiteral("file://") + QString::fromStdString(folder.path()) +
                                QStringLiteral("/%E7%AC%94%E8%AE%B0%201.txt");
        MessageBoxSeen message;
        whenShown<QInputDialog>([&](QInputDialog* box) {
            auto* line = box->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            if (pasted) {
                QGuiApplication::clipboard()->setText(address);
                QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            } else {
                type(line, address);
            }
            EXPECT_EQ(box->textValue().toStdString(), address.toStdString());
            whenShown<QMessageBox>([&message](QMessageBox* box) {
                message.text = box->text();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
            QTest::keyClick(line, Qt::Key_Return);
        });
        EXPECT_EQ(runWithQt(Direction::Decrypt), 0);
        EXPECT_EQ(message.text.toStdString(), "解密已完成！！");
        EXPECT_EQ(readBytes(path), "abc\r\n");
    }
}

// Run once per locale, as a user would start the tool, with the language it must speak as its
// argument: "en" for English, "zh" for the Chinese the texts are written in.
TEST(QtToolLanguageTest, BoxesSpeakTheLocalesLanguage) {
    const QString asked = QCoreApplication::arguments().value(1);
    ASSERT_TRUE(asked == QStringLiteral("en") || asked == QStringLiteral("zh"))
        << "run with the language to expect: en or zh";
    const bool english = asked == QStringLiteral("en");
    ScratchFolder folder;
    const std::string path = folder / "note.txt";
    writeBytes(path, "abc\r\n");

    InputBoxSeen input;
    MessageBoxSeen message;
    answer(QString::fromStdString(path), input, message);
    EXPECT_EQ(runWithQt(Direction::Encrypt), 0);
    EXPECT_EQ(QApplication::applicationDisplayName(), english ? "Encrypt" : "加密");
    EXPECT_EQ(input.label, english ? "Enter the name and path of the file to encrypt"
                                   : "请输入需要加密的文件名及路径");
    EXPECT_EQ(input.okButton, english ? "OK" : "确定");
    EXPECT_EQ(input.cancelButton, english ? "Cancel" : "取消");
    EXPECT_EQ(message.text, english ? "Encryption complete!" : "加密已完成！！");
    EXPECT_EQ(message.okButton, english ? "OK" : "确定");

    const QString missing = QString::fromStdString(folder / "gone.txt");
    answer(missing, input, message);
    EXPECT_NE(runWithQt(Direction::Decrypt), 0);
    EXPECT_EQ(QApplication::applicationDisplayName(), english ? "Decrypt" : "解密");
    EXPECT_EQ(input.label, english ? "Enter the name and path of the file to decrypt"
                                   : "请输入需要解密的文件名及路径");
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOENT));
    EXPECT_EQ(message.text, english ? "This file cannot be found:\n" + missing + " (" + reason + ")"
                                    : "找不到这个文件：\n" + missing + "（" + reason + "）");
}

}  // namespace
}  // namespace kestrom::cipher

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
