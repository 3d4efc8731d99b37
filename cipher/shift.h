// The per-character shift both tools apply to a file's first line.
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
inline constexpr unsigned kFirstPairByte = 0x81;

// The first line: every byte before the first carriage return, or the whole text if it has none.
std::string_view firstLine(std::string_view content);

// code ± kKey in signed 16-bit arithmetic; empty when the result does not fit.
std::optional<std::int16_t> shiftCode(std::int16_t code, Direction d);

// One character of a line as both tools read it.
struct Character {
    std::int16_t code;
    std::size_t width;  // 1 or 2 bytes
};

// The character at `p`, with `left` bytes (at least one) up to the line's end.
inline Character readCharacter(const unsigned char* p, std::size_t left) {
    if (p[0] >= kFirstPairByte && left > 1) {
        return {static_cast<std::int16_t>(static_cast<std::uint16_t>((p[0] << 8) | p[1])), 2};
    }
    return {static_cast<std::int16_t>(p[0]), 1};
}

// The character starting at `at`, which must be inside `line`.
Character characterAt(std::string_view line, std::size_t at);

// Writes a code the way both tools do; returns how many bytes it took.
inline std::size_t writeCode(std::int16_t code, unsigned char* out) {
    if (code >= 0 && code <= 0xFF) {
        out[0] = static_cast<unsigned char>(code);
        return 1;
    }
    const auto bits = static_cast<std::uint16_t>(code);
    out[0] = static_cast<unsigned char>(bits >> 8);
    out[1] = static_cast<unsigned char>(bits & 0xFF);
    return 2;
}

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

// The fault for the character of `line` starting at `offset`.
Fault faultAt(std::string_view line, std::size_t offset, Fault::Kind kind);

// The character of `line` whose shifted bytes include the byte at `shiftedOffset` (the last
// character when the offset lies past them all), as a NotReversible fault.
Fault faultProducing(std::string_view line, Direction d, std::size_t shiftedOffset);

// The most bytes shifting `length` bytes of a line can produce.
constexpr std::size_t shiftedSizeLimit(std::size_t length, Direction d) {
    // 加密 can turn every one-byte character into two bytes; 解密 only grows a lone last byte.
    return d == Direction::Encrypt ? 2 * length : length + 1;
}

// Shifts the characters of `line` from `from` (where a character starts) on, into `out`, and
// stops at the first character boundary at or after `until`, or at the line's end. It may go on
// past `until` by up to kPartOverrun bytes; `out` must hold shiftedSizeLimit(until - from +
// kPartOverrun) bytes.
inline constexpr std::size_t kPartOverrun = 65;
struct Progress {
    std::size_t read = 0;     // where it stopped in `line`
    std::size_t written = 0;  // bytes written to `out`
    std::optional<Fault> fault;
};
Progress shiftPart(std::string_view line, std::size_t from, std::size_t until, Direction d,
                   char* out);

// Shifts and checks a whole line: the convenience form for short lines.
struct LineOutcome {
    std::string shifted;
    std::optional<Fault> fault;
};
LineOutcome shiftLine(std::string_view line, Direction d);

}  // namespace kestrom::cipher
