// The log boxes: appending only what is new, and keeping the view where a whole assignment leaves
// it.

#include "log_box.h"

#include <QKeyEvent>
#include <QPainter>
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
    changedMarks_.push_back(line);
}

QColor LogBox::tint(LineMark mark) {
    return mark == LineMark::CallAtWork ? QColor(255, 210, 74) : QColor(255, 238, 160);
}

// Only the lines in view are looked at, from the first one down: a tinted line far below the view
// costs nothing until it is scrolled into it, however long the text.
void LogBox::forLinesInView(const std::function<void(int, const QRectF&)>& visit) const {
    QTextBlock block = firstVisibleBlock();
    if (!block.isValid()) return;
    QRectF line = blockBoundingGeometry(block).translated(contentOffset());
    const qreal bottom = viewport()->height();
    for (; block.isValid() && line.top() <= bottom; block = block.next()) {
        if (!block.isVisible()) continue;
        line.setHeight(blockBoundingRect(block).height());
        visit(block.blockNumber(), QRectF(0, line.top(), viewport()->width(), line.height()));
        line.translate(0, line.height());
    }
}

void LogBox::showMarks() {
    std::sort(changedMarks_.begin(), changedMarks_.end());
    forLinesInView([this](int line, const QRectF& place) {
        if (std::binary_search(changedMarks_.begin(), changedMarks_.end(), line))
            viewport()->update(place.toAlignedRect());
    });
    changedMarks_.clear();
}

void LogBox::paintEvent(QPaintEvent* e) {
    if (!marks_.empty()) {
        QPainter painter(viewport());
        forLinesInView([&](int line, const QRectF& place) {
            if (const auto mark = marks_.find(line); mark != marks_.end())
                painter.fillRect(place, tint(mark->second));
        });
    }
    QPlainTextEdit::paintEvent(e);
}

void LogBox::flush() {
    if (text_.pending()) updateText();
    // After the text: a line's place is known once the line is there.
    if (!changedMarks_.empty()) showMarks();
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
        // The box's text ends with an empty line. Where large text leaves the box room for less
        // than two lines, its end would show only that empty line: it shows the newest line.
        QScrollBar* bar = verticalScrollBar();
        int end = bar->maximum();
        if (end > 0 && end == document()->lineCount() - 1 &&
            document()->lastBlock().text().isEmpty())
            --end;
        bar->setValue(end);
        return;
    }
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

}  // namespace kestrom
