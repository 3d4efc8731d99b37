#pragma once
// The editor a pupil writes a program in: line numbers at its left, Python coloured, indents of
// four spaces (a new line after ':' goes one deeper), Tab indenting; Escape and then Tab leave
// it, as the keyboard help says. The line a run's result speaks of is marked.

#include <QPlainTextEdit>
#include <QSyntaxHighlighter>

namespace kestrom {

class PythonColours : public QSyntaxHighlighter {
  public:
    explicit PythonColours(QTextDocument* document);

  protected:
    void highlightBlock(const QString& text) override;
};

class ProgramEditor : public QPlainTextEdit {
  public:
    explicit ProgramEditor(QWidget* parent = nullptr);

    // Marks line `line` (from 1), or none for 0, and shows it.
    void markLine(int line);
    int markedLine() const { return marked_; }
    int lineNumberWidth() const;
    void paintLineNumbers(QPaintEvent* event);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void showMarks();
    QWidget* numbers_;
    int marked_ = 0;
    bool leaving_ = false;  // Escape was pressed: the next Tab leaves the editor
};

}  // namespace kestrom
