#pragma once
// The two log texts and the one way numbers are written into the game's texts.

#include <string>
#include <string_view>

#include "board_view.h"

namespace kestrom {

inline constexpr std::string_view kCrLf = "\r\n";

// A number in plain decimal digits: no sign, no leading zeros, no spaces.
inline std::string decimal(long value) {
    return std::to_string(value);
}

// Replaces a log with `text` and shows it whole in its box.
void resetLog(std::string& log, BoardView& view, Control box, std::string_view text);

// Appends to a log and shows the whole log in its box.
void appendLog(std::string& log, BoardView& view, Control box, std::string_view text);

// Cuts a log back to its first `size` bytes, as it was before what came after them was
// appended, and shows it whole in its box. Nothing when the log is no longer than that.
void cutLog(std::string& log, BoardView& view, Control box, std::size_t size);

}  // namespace kestrom
