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

// Whether a log can be cut at byte `at` without splitting a CR LF line end or a UTF-8
// character, so that each side shows as whole characters of its own in a text box.
inline bool cutsCleanly(std::string_view log, std::size_t at) {
    if (at == 0 || at >= log.size()) return true;
    const bool insideLineEnd = log[at - 1] == '\r' && log[at] == '\n';
    const bool insideCharacter = (static_cast<unsigned char>(log[at]) & 0xC0) == 0x80;
    return !insideLineEnd && !insideCharacter;
}

// Cuts a log back to its first `size` bytes, as it was before what came after them was
// appended, and shows it whole in its box. Nothing when the log is no longer than that.
void cutLog(std::string& log, BoardView& view, Control box, std::size_t size);

}  // namespace kestrom
