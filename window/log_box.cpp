// The log boxes: appending only what is new, and keeping the view where a whole assignment leaves
// it.

#include "log_box.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace kestrom {

namespace {

// The box shows one line per CR LF of the log.
QString toDisplay(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

}  // namespace

LogBox::LogBox(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (!writing_) userEdited_ = true;
    });
}

bool LogBox::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        const QKeyCombination pressed = key->keyCombination();
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo = key->matches(QKeySequence::Redo) ||
                          pressed == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
                          pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
        if ((undo && !document()->isUndoAvailable()) || (redo && !document()->isRedoAvailable())) {
            e->ignore();  // the window's shortcut takes it
            return false;
        }
    }
    return QPlainTextEdit::event(e);
}

void LogBox::setLog(std::string_view text, std::size_t kept) {
    text_.set(text, kept);
}

void LogBox::cutEnd(std::size_t characters) {
    QTextCursor cut(document());
    cut.movePosition(QTextCursor::End);
    cut.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, int(characters));
    cut.removeSelectedText();
}

void LogBox::markLine(int line, LineMark mark) {
    if (mark == LineMark::None)
        marks_.erase(line);
    else
        marks_[line] = mark;
    marksChanged_ = true;
}

// Each marked line is selected whole and the selection drawn to the box's width: the tint covers
// a line that wraps, and lives beside the text, never in it.
void LogBox::showMarks() {
    static const QColor kOpenCall(255, 238, 160), kCallAtWork(255, 210, 74);
    QList<QTextEdit::ExtraSelection> tints;
    for (const auto& [line, mark] : marks_) {
        const QTextBlock block = document()->findBlockByNumber(line);
        if (!block.isValid()) continue;
        // The selection takes the line's break too, so that it reaches the box's right edge.
        const int end =
            std::min(block.position() + block.length(), document()->characterCount() - 1);
        QTextEdit::ExtraSelection tint;
        tint.cursor = QTextCursor(block);
        tint.cursor.setPosition(end, QTextCursor::KeepAnchor);
        tint.format.setBackground(mark == LineMark::CallAtWork ? kCallAtWork : kOpenCall);
        tint.format.setProperty(QTextFormat::FullWidthSelection, true);
        tints.append(tint);
    }
    setExtraSelections(tints);
    marksChanged_ = false;
}

void LogBox::flush() {
    const bool textChanged = text_.pending();
    if (textChanged) updateText();
    // A tint follows its line when the text changes under it, or changes alone.
    if (marksChanged_ || (textChanged && !marks_.empty())) showMarks();
}

void LogBox::updateText() {
    const BoxText::Update update = text_.update(userEdited_);
    writing_ = true;
    if (update.whole) {
        setPlainText(toDisplay(text_.text()));
    } else {
        if (update.cut > 0) cutEnd(update.cut);
        if (!update.append.empty()) {
            QTextCursor end(document());
            end.movePosition(QTextCursor::End);
            end.insertText(toDisplay(update.append));
        }
    }
    // What the user types next can be undone, back to here and no further.
    document()->clearUndoRedoStacks();
    writing_ = false;
    userEdited_ = false;

    if (followEnd_) {
        moveCursor(QTextCursor::End);
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

}  // namespace kestrom
