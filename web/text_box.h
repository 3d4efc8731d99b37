#pragma once
// One of the page's two text boxes, showing one of the game's logs.
//
// The game hands the box the whole log after every line. The box collects what it is given and
// brings the page's text area up to date once, at the end of the event (or before a message box
// goes up), sending only what was appended unless the start of the text changed or the user
// typed into the box; a log cut back by an undo takes only what was cut off the box. Afterwards the
// box reads as a whole assignment leaves it, caret and view at the top; while a demonstration runs
// by itself it follows its newest line instead.

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "board_view.h"
#include "box_text.h"

namespace kestrom {

class TextBox {
  public:
    explicit TextBox(int control) : control_(control) {}

    // `kept`: bytes at the start of `text` that equal what the box was given last time.
    void setLog(std::string_view text, std::size_t kept);

    // Brings the page's text area up to date with the last text given.
    void flush();

    // Whether an update leaves caret and view at the end of the text rather than at the top.
    void setFollowEnd(bool follow) { followEnd_ = follow; }

    // Tints line `line` (counted from 0) behind its text, from the next update on, which sends
    // the page only the lines whose tint changed.
    void markLine(int line, LineMark mark) { changedMarks_.emplace_back(line, mark); }

  private:
    // Brings the page's text area up to date, caret and view where a whole assignment leaves them.
    void updateText();

    int control_;
    BoxText text_;  // the log, and what the page was last given of it
    bool followEnd_ = false;
    std::vector<std::pair<int, LineMark>> changedMarks_;  // since the last update, in order
};

}  // namespace kestrom
