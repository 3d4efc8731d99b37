// The program editor: line numbers, colours, indentation and the marked line.

#include "program_editor.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>

namespace kestrom {

namespace {

// One level of indentation in spaces. Tab pads to the next multiple of it, and Return after a line
// ending in ':' adds one more level.
constexpr int kIndent = 4;

// A gutter drawn over the margin the editor keeps free at its left. Its width comes from
// lineNumberWidth, and its painting is left to paintLineNumbers, which knows the text's block
// geometry.
class LineNumbers : public QWidget {
  public:
    explicit LineNumbers(ProgramEditor* editor) : QWidget(editor), editor_(editor) {}
    QSize sizeHint() const override { return {editor_->lineNumberWidth(), 0}; }

  protected:
    void paintEvent(QPaintEvent* event) override { editor_->paintLineNumbers(event); }

  private:
    ProgramEditor* editor_;
};

}  // namespace

PythonColours::PythonColours(QTextDocument* document) : QSyntaxHighlighter(document) {}

void PythonColours::highlightBlock(const QString& text) {
    // Static so the patterns are compiled once for all blocks. Keywords, numbers and builtins are
    // coloured first; the string and comment pass below runs after and overwrites them, so a
    // keyword inside a string or comment takes the string or comment colour.
    static const QRegularExpression keywords(QStringLiteral(
        "\\b(and|as|assert|break|class|continue|def|del|elif|else|except|False|finally|for|from|"
        "global|if|import|in|is|lambda|None|nonlocal|not|or|pass|raise|return|True|try|while|"
        "with|yield)\\b"));
    // Word boundaries keep digits inside names uncoloured: in "x2" there is no boundary between x
    // and 2, while "3.5" is coloured whole.
    static const QRegularExpression numbers(QStringLiteral("\\b[0-9]+(\\.[0-9]*)?\\b"));
    static const QRegularExpression builtins(QStringLiteral("\\b(move|print|range|len|discs)\\b"));
    QTextCharFormat keyword, number, builtin, string, comment;
    keyword.setForeground(QColor(0x00, 0x00, 0xA0));
    keyword.setFontWeight(QFont::Bold);
    number.setForeground(QColor(0x80, 0x40, 0x00));
    builtin.setForeground(QColor(0x00, 0x60, 0x80));
    string.setForeground(QColor(0x00, 0x70, 0x00));
    comment.setForeground(QColor(0x70, 0x70, 0x70));
    for (const auto& [pattern, format] :
         {std::pair{&keywords, keyword}, {&numbers, number}, {&builtins, builtin}}) {
        for (auto it = pattern->globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
        }
    }
    // Strings and comments, read from the left so that a '#' in a string is no comment.
    QChar quote;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            // A backslash skips the next character, so in 'a\'b' the escaped quote does not close
            // the string.
            if (c == QLatin1Char('\\')) {
                ++i;
            } else if (c == quote) {
                setFormat(start, i - start + 1, string);
                quote = QChar();
            }
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            start = i;
        } else if (c == QLatin1Char('#')) {
            // Everything from an unquoted '#' to the line's end is comment, and no string can
            // start after it.
            setFormat(i, int(text.size()) - i, comment);
            return;
        }
    }
    // An unclosed quote colours the rest of the line. No block state is kept, so the string does
    // not carry into the next line.
    if (!quote.isNull()) setFormat(start, int(text.size()) - start, string);
}

ProgramEditor::ProgramEditor(QWidget* parent)
    : QPlainTextEdit(parent), numbers_(new LineNumbers(this)) {
    new PythonColours(document());
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(false);
    // The margin is recomputed whenever the line count changes, because at 100 lines the numbers
    // need a third digit.
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this] { setViewportMargins(lineNumberWidth(), 0, 0, 0); });
    // A scroll moves the gutter by the same dy as the text. Any other update repaints only the
    // gutter strip level with the changed rectangle.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0)
            numbers_->scroll(0, dy);
        else
            numbers_->update(0, rect.y(), numbers_->width(), rect.height());
    });
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
}

int ProgramEditor::lineNumberWidth() const {
    int digits = 2;
    // Two digits up to 99 lines. For 1234 lines the loop runs at 1234 and 123, giving 4 digits;
    // the width is 8 pixels plus four widths of '9'.
    for (int count = blockCount(); count >= 100; count /= 10) ++digits;
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void ProgramEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
    // The gutter sits on the contents rectangle's left edge, inside the viewport margin just
    // reserved for it.
    numbers_->setGeometry(area.left(), area.top(), lineNumberWidth(), area.height());
}

// A new text size: the line numbers take the room its digits need, and a level of indentation
// stays four spaces wide.
void ProgramEditor::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    // Tab stops are set to four space widths of the new font, matching kIndent.
    setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 4);
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
    numbers_->setGeometry(contentsRect().left(), contentsRect().top(), lineNumberWidth(),
                          contentsRect().height());
}

void ProgramEditor::paintLineNumbers(QPaintEvent* event) {
    QPainter painter(numbers_);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    QTextBlock block = firstVisibleBlock();
    // The first visible block's top, shifted by the scroll offset into viewport coordinates. These
    // line up with the gutter's, because both start at the contents rectangle's top.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    // Blocks are walked down until one starts below the area being repainted.
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible()) {
            const int number = block.blockNumber() + 1;
            // The marked line's number is drawn red; the others use the placeholder text colour.
            painter.setPen(number == marked_ ? QColor(0xB0, 0x00, 0x00)
                                             : palette().color(QPalette::PlaceholderText));
            // Right-aligned, 4 pixels short of the gutter's edge, so the numbers stand clear of
            // the text.
            painter.drawText(0, top, numbers_->width() - 4, height, Qt::AlignRight,
                             QString::number(number));
        }
        block = block.next();
        top += height;
    }
}

void ProgramEditor::keyPressEvent(QKeyEvent* event) {
    // The flag is cleared on every key, so only a Tab pressed straight after Escape leaves. Escape
    // is accepted, so it goes no further up to the parent widgets.
    const bool leaving = leaving_;
    leaving_ = false;
    if (event->key() == Qt::Key_Escape) {
        leaving_ = true;
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::NoModifier) {
        if (leaving) {
            focusNextChild();
            return;
        }
        QTextCursor cursor = textCursor();
        const int column = cursor.positionInBlock();
        // Pads to the next indentation stop: at column 6 it inserts 4 - 6 % 4 = 2 spaces, reaching
        // column 8; at column 4 it inserts a full 4.
        cursor.insertText(QString(kIndent - column % kIndent, QLatin1Char(' ')));
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        QTextCursor cursor = textCursor();
        // Only the text left of the cursor counts. Its leading spaces are copied, and one level is
        // added after ':'. For "    if x:" the new line starts with 8 spaces.
        const QString line = cursor.block().text().left(cursor.positionInBlock());
        int indent = 0;
        while (indent < line.size() && line[indent] == QLatin1Char(' ')) ++indent;
        if (line.trimmed().endsWith(QLatin1Char(':'))) indent += kIndent;
        cursor.insertText(QLatin1Char('\n') + QString(indent, QLatin1Char(' ')));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// 0, or a number beyond the last line, clears the mark. The gutter is repainted so its red number
// follows.
void ProgramEditor::markLine(int line) {
    marked_ = line;
    showMarks();
    numbers_->update();
}

void ProgramEditor::showMarks() {
    QList<QTextEdit::ExtraSelection> marks;
    // For 0 the block number is -1 and the block is invalid; marked_ > 0 also guards it.
    const QTextBlock block = document()->findBlockByNumber(marked_ - 1);
    if (marked_ > 0 && block.isValid()) {
        QTextEdit::ExtraSelection mark;
        mark.format.setBackground(QColor(0xFF, 0xD8, 0xD8));
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        mark.cursor = QTextCursor(block);
        marks.append(mark);
        QTextCursor at(block);
        // The cursor is moved to the start of the marked line, dropping any selection, and the
        // view scrolls to show it.
        setTextCursor(at);
        ensureCursorVisible();
    }
    // Set even when empty, which removes the previous mark.
    setExtraSelections(marks);
}

}  // namespace kestrom
