#pragma once
// What a text box that shows one of the game's logs must be told, whatever toolkit draws it.
//
// The game hands the box the whole log after every line. The box collects what it is given and
// is brought up to date once, at the end of the event: a growing log costs what was appended,
// and a log cut back by an undo what was cut off its end, never the whole text. A log started
// afresh, or a box the user typed into, is given its text whole.

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrom {

class BoxText {
  public:
    // `kept`: bytes at the start of `text` that equal what the box was given last time.
    void set(std::string_view text, std::size_t kept);

    // What brings the box up to date: its whole text, or `cut` characters taken off its end
    // (UTF-16 units, a CR LF counted once, as a box shows it) and then `append` added.
    struct Update {
        bool whole = false;
        std::size_t cut = 0;
        std::string_view append;
    };
    // Whether anything was set since the last update.
    bool pending() const { return pending_; }
    // The update that brings the box to the text set last; afterwards the box holds that text.
    // `userEdited`: the user typed into the box since its last update.
    Update update(bool userEdited);

    // What the box must show.
    const std::string& text() const { return target_; }

  private:
    std::string target_;
    std::size_t shown_ = 0;        // bytes of the log the box holds, target_'s or older
    std::size_t validPrefix_ = 0;  // bytes of the box's text still equal to target_
    // Characters the box holds after validPrefix_, which a cut log no longer has; -1 when they
    // cannot be counted apart from the rest (a cut inside a line end or a character).
    std::ptrdiff_t staleEnd_ = 0;
    bool pending_ = false;
};

}  // namespace kestrom
