// Proving that a shift can be undone: the shifted bytes are read back exactly as the tool of the
// opposite direction would read them (up to the first carriage return, with the same character
// splitting), shifted back, and compared with the original line byte for byte. The shifted bytes
// may come in parts of any size, so that a long line never needs a second full copy.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cipher/shift.h"

namespace kestrom::cipher {

class ReadBackCheck {
  public:
    // `original` is the line before shifting in direction `d`; it must outlive the check.
    ReadBackCheck(std::string_view original, Direction d);

    // Takes the next part of the shifted line. Returns false once the line is known not to come
    // back, after which further parts are ignored.
    bool take(std::string_view part);

    // After the last part: the first character of the original that would not come back.
    std::optional<Fault> finish();

  private:
    // Reads back the `n` bytes at `s`, which start base_ bytes into the shifted line; `last` when
    // no bytes follow. Returns how many bytes it consumed; stops early, without failing, where a
    // character could continue in bytes still to come.
    std::size_t readBack(const unsigned char* s, std::size_t n, bool last);
    void consume(std::string_view part, bool last);

    std::string_view original_;
    Direction direction_;
    std::size_t p_ = 0;     // bytes of the original given back so far
    std::size_t base_ = 0;  // offset in the shifted line of the next byte to read back
    std::string held_;      // shifted bytes kept until more arrive
    bool ended_ = false;    // a carriage return ended the line as read back
    std::optional<std::size_t> failedAt_;  // offset in the shifted line of the first difference
};

// The whole check on a complete shifted line.
std::optional<Fault> findIrreversible(std::string_view original, std::string_view shifted,
                                      Direction d);

}  // namespace kestrom::cipher
