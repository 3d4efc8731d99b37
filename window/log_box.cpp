// The log boxes: appending only what is new, and keeping the view where a whole assignment leaves
// it.

#include "log_box.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "logs.h"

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
    kept = std::min({kept, target_.size(), text.size()});
    if (kept < validPrefix_ && staleEnd_ >= 0) {
        // The widget still holds these bytes as target_ has them: they go too. A log started
        // afresh is assigned whole, as before anything could be cut.
        if (kept > 0 && cutsCleanly(target_, kept) && cutsCleanly(target_, validPrefix_))
            staleEnd_ +=
                toDisplay(std::string_view(target_).substr(kept, validPrefix_ - kept)).size();
        else
            staleEnd_ = -1;
    }
    target_.resize(kept);
    target_.append(text.substr(kept));
    validPrefix_ = std::min(validPrefix_, kept);
    pending_ = true;
}

void LogBox::cutStaleEnd() {
    QTextCursor cut(document());
    cut.movePosition(QTextCursor::End);
    cut.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, int(staleEnd_));
    cut.removeSelectedText();
}

void LogBox::flush() {
    if (!pending_) return;
    pending_ = false;
    writing_ = true;
    if (userEdited_ || staleEnd_ < 0 || (validPrefix_ < shown_ && staleEnd_ == 0)) {
        setPlainText(toDisplay(target_));
    } else {
        if (staleEnd_ > 0) cutStaleEnd();
        if (validPrefix_ < target_.size()) {
            QTextCursor end(document());
            end.movePosition(QTextCursor::End);
            end.insertText(toDisplay(std::string_view(target_).substr(validPrefix_)));
        }
    }
    // What the user types next can be undone, back to here and no further.
    document()->clearUndoRedoStacks();
    writing_ = false;
    userEdited_ = false;
    shown_ = validPrefix_ = target_.size();
    staleEnd_ = 0;

    if (followEnd_) {
        moveCursor(QTextCursor::End);
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

}  // namespace kestrom
