// The log boxes: appending only what is new, and keeping the view where a whole assignment leaves
// it.

#include "log_box.h"

#include <QScrollBar>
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
    // Every update replaces the text, so an undo history would only grow.
    document()->setUndoRedoEnabled(false);
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (!writing_) userEdited_ = true;
    });
}

void LogBox::setLog(std::string_view text, std::size_t kept) {
    kept = std::min({kept, target_.size(), text.size()});
    target_.resize(kept);
    target_.append(text.substr(kept));
    validPrefix_ = std::min(validPrefix_, kept);
    pending_ = true;
}

void LogBox::flush() {
    if (!pending_) return;
    pending_ = false;
    writing_ = true;
    if (userEdited_ || validPrefix_ < shown_) {
        setPlainText(toDisplay(target_));
    } else if (shown_ < target_.size()) {
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertText(toDisplay(std::string_view(target_).substr(shown_)));
    }
    writing_ = false;
    userEdited_ = false;
    shown_ = validPrefix_ = target_.size();

    if (followEnd_) {
        moveCursor(QTextCursor::End);
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

}  // namespace kestrom
