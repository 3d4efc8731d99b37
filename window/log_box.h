#pragma once
// A multi-line text box that shows one of the game's logs.
//
// The game hands it the whole log after every line. Between events nothing is painted, so
// the box collects what it is given and brings the widget up to date once, at the end of the
// event (or before a modal box goes up): a growing log costs what was added, never a re-layout
// of the whole text. Afterwards the box reads exactly as a whole assignment leaves it: caret
// and view at the top, and anything the user typed replaced. While a demonstration runs by
// itself the box follows its newest line instead, so the class sees the log grow.

#include <QPlainTextEdit>
#include <string>
#include <string_view>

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

  private:
    std::string target_;           // what the box must show
    std::size_t shown_ = 0;        // bytes of target_ the widget holds
    std::size_t validPrefix_ = 0;  // bytes of the widget's text still equal to target_
    bool pending_ = false;
    bool writing_ = false;
    bool userEdited_ = false;
    bool followEnd_ = false;
};

}  // namespace kestrom
