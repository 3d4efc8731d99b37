#pragma once
// A multi-line text box that shows one of the game's logs.
//
// The game hands it the whole log after every line. Between events nothing is painted, so
// the box collects what it is given and brings the widget up to date once, at the end of the
// event (or before a modal box goes up): a growing log costs what was added, and a log cut
// back by an undo what was cut, never a re-layout of the whole text. Afterwards the box reads
// exactly as a whole assignment leaves it: caret and view at the top, and anything the user
// typed replaced. While a demonstration runs by itself the box follows its newest line
// instead, so the class sees the log grow.
//
// What the user types into the box can be undone with the usual keys until the game next
// writes to it; the game's own lines are not the box's to undo. With nothing typed to undo or
// redo, the keys go on to the window's undo and redo: a box has the focus most of the time,
// and the keys would otherwise never reach the game.

#include <QPlainTextEdit>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "board_view.h"
#include "box_text.h"

namespace kestrom {

class LogBox : public QPlainTextEdit {
  public:
    explicit LogBox(QWidget* parent);

    // `kept`: bytes at the start of `text` that equal what the box was given last time.
    void setLog(std::string_view text, std::size_t kept);

    // Brings the widget up to date with the last text given.
    void flush();

    // Whether an update leaves caret and view at the end of the text rather than at the top.
    // Turning it off moves nothing: the box stays where it is until its next update.
    void setFollowEnd(bool follow) { followEnd_ = follow; }

    // Tints line `line` (counted from 0) behind its text, from the next update on. The text, what
    // is copied from it and where the box stands stay as they are: a tint is no part of the text.
    void markLine(int line, LineMark mark);
    // The tinted lines, by line.
    const std::map<int, LineMark>& markedLines() const { return marks_; }
    // The colour of a tint: the call at work's is the strongest.
    static QColor tint(LineMark mark);

  protected:
    bool event(QEvent* e) override;
    // The tints of the lines in view, under the text.
    void paintEvent(QPaintEvent* e) override;

  private:
    // Takes the last `characters` characters off the widget's text.
    void cutEnd(std::size_t characters);
    // Brings the widget's text up to date, caret and view where a whole assignment leaves them.
    void updateText();
    // Repaints the lines in view whose tint changed.
    void showMarks();
    // Calls `visit` with the number and the place in the viewport of each line in view, top first.
    void forLinesInView(const std::function<void(int, const QRectF&)>& visit) const;

    BoxText text_;  // the log, and what the widget was last given of it
    bool writing_ = false;
    bool userEdited_ = false;
    bool followEnd_ = false;
    std::map<int, LineMark> marks_;  // a few lines: the open calls of a decomposition
    std::vector<int> changedMarks_;  // since the last update
};

}  // namespace kestrom
