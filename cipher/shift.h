// The per-character shift both tools apply to a file's first line, and the check that the other
// tool would undo it exactly.
//
// Characters are read straight from the file's bytes as GBK code units: a byte below 0x81 is a
// one-byte character with that code; a byte from 0x81 up followed by another byte of the line is
// a two-byte character whose code is the pair as a signed 16-bit value (first byte high); a byte
// from 0x81 up that ends the line stands alone. A shifted code from 0 to 255 is written back as
// one byte, any other as its 16 bits, high byte first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrom::cipher {

// The distance every character code moves.
inline constexpr std::int16_t kKey = 23;

// 加密 moves codes down by kKey, 解密 moves them up.
enum class Direction : int { Encrypt = -1, Decrypt = +1 };

constexpr Direction opposite(Direction d) {
    return d == Direction::Encrypt ? Direction::Decrypt : Direction::Encrypt;
}

inline constexpr char kCarriageReturn = '\r';

// The first line: every byte before the first carriage return, or the whole text if it has none.
std::string_view firstLine(std::string_view content);

// code ± kKey in signed 16-bit arithmetic; empty when the result does not fit.
std::optional<std::int16_t> shiftCode(std::int16_t code, Direction d);

// One character of a line as both tools read it.
struct Character {
    std::int16_t code;
    std::size_t width;  // 1 or 2 bytes
};

// The character starting at `at`; `at` must be inside `line`.
Character characterAt(std::string_view line, std::size_t at);

// Why a line cannot be shifted, and where.
struct Fault {
    enum class Kind {
        Overflow,       // the shifted code does not fit in 16 bits
        NotReversible,  // the other tool would not give back this character
    };
    Kind kind;
    std::size_t character;  // 0-based index of the character in the line
    std::size_t offset;     // its first byte's offset in the line
    std::size_t width;      // how many bytes it spans
    std::int16_t code;      // its code before the shift
};

// The most bytes shifting a line of `length` bytes can produce.
std::size_t shiftedSizeLimit(std::size_t length, Direction d);

// Shifts every character of `line` into `out`, which must hold shiftedSizeLimit() bytes.
// Returns the number of bytes written, or the character whose code overflowed.
struct ShiftOutcome {
    std::size_t size = 0;
    std::optional<Fault> fault;
};
ShiftOutcome shiftInto(std::string_view line, Direction d, char* out);

// Reads `shifted` back exactly as the tool of the opposite direction would (up to its first
// carriage return, the same character splitting), shifts it back, and compares the result with
// `original` byte for byte, without building a copy. Returns the first character of `original`
// that would not come back, if any.
std::optional<Fault> findIrreversible(std::string_view original, std::string_view shifted,
                                      Direction d);

// Shifts and checks `line`; the convenience form of the two calls above.
struct LineOutcome {
    std::string shifted;
    std::optional<Fault> fault;
};
LineOutcome shiftLine(std::string_view line, Direction d);

}  // namespace kestrom::cipher
