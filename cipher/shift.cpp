#include "cipher/shift.h"

#include <cstring>

namespace kestrom::cipher {
namespace {

constexpr unsigned kFirstLeadByte = 0x81;

// Bytes looked at together when scanning for runs of plain one-byte characters.
constexpr std::size_t kRun = 32;

const unsigned char* bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Writes a shifted code the way both tools do; returns how many bytes it took.
std::size_t putCode(std::int16_t code, unsigned char* out) {
    if (code >= 0 && code <= 0xFF) {
        out[0] = static_cast<unsigned char>(code);
        return 1;
    }
    const auto bits = static_cast<std::uint16_t>(code);
    out[0] = static_cast<unsigned char>(bits >> 8);
    out[1] = static_cast<unsigned char>(bits & 0xFF);
    return 2;
}

std::size_t putWidth(std::int16_t code) {
    return code >= 0 && code <= 0xFF ? 1 : 2;
}

// The smallest byte that, read as a one-byte character and shifted, is again a single byte.
// Below it, 加密 turns the code negative, which takes two bytes.
constexpr unsigned plainFloor(Direction d) {
    return d == Direction::Encrypt ? kKey : 0;
}

// True when all kRun bytes from `p` are one-byte characters that shift to one byte each.
bool plainRun(const unsigned char* p, unsigned floor) {
    unsigned outside = 0;
    for (std::size_t k = 0; k < kRun; ++k) {
        outside |= static_cast<unsigned>(static_cast<unsigned>(p[k]) - floor > 0x80 - floor);
    }
    return outside == 0;
}

constexpr int delta(Direction d) {
    return static_cast<int>(d) * kKey;
}

Fault faultAt(std::string_view line, std::size_t character, std::size_t offset, Fault::Kind kind) {
    const Character c = characterAt(line, offset);
    return Fault{kind, character, offset, c.width, c.code};
}

// The character of `original` whose shifted bytes include the byte at `producedOffset`.
Fault characterProducing(std::string_view original, Direction d, std::size_t producedOffset) {
    std::size_t produced = 0;
    std::size_t index = 0;
    std::size_t at = 0;
    std::size_t last = 0;
    while (at < original.size()) {
        const Character c = characterAt(original, at);
        const auto shifted = shiftCode(c.code, d);
        produced += shifted ? putWidth(*shifted) : 0;
        if (produced > producedOffset) break;
        last = at;
        at += c.width;
        ++index;
    }
    if (at >= original.size()) {  // past the end: blame the last character
        at = last;
        index = index == 0 ? 0 : index - 1;
    }
    return faultAt(original, index, at, Fault::Kind::NotReversible);
}

}  // namespace

std::string_view firstLine(std::string_view content) {
    const void* cr = std::memchr(content.data(), kCarriageReturn, content.size());
    if (cr == nullptr) return content;
    return content.substr(0, static_cast<const char*>(cr) - content.data());
}

std::optional<std::int16_t> shiftCode(std::int16_t code, Direction d) {
    std::int16_t result = 0;
    if (__builtin_add_overflow(code, static_cast<std::int16_t>(delta(d)), &result)) {
        return std::nullopt;
    }
    return result;
}

Character characterAt(std::string_view line, std::size_t at) {
    const unsigned char* p = bytes(line) + at;
    if (p[0] >= kFirstLeadByte && at + 1 < line.size()) {
        const auto pair = static_cast<std::uint16_t>((p[0] << 8) | p[1]);
        return Character{static_cast<std::int16_t>(pair), 2};
    }
    return Character{static_cast<std::int16_t>(p[0]), 1};
}

std::size_t shiftedSizeLimit(std::size_t length, Direction d) {
    // 加密 can turn every one-byte character into two bytes; 解密 only grows a lone last byte.
    return d == Direction::Encrypt ? 2 * length : length + 1;
}

ShiftOutcome shiftInto(std::string_view line, Direction d, char* out) {
    const unsigned char* in = bytes(line);
    auto* o = reinterpret_cast<unsigned char*>(out);
    const std::size_t n = line.size();
    const unsigned floor = plainFloor(d);
    const auto step = static_cast<unsigned char>(delta(d));
    std::size_t i = 0;
    std::size_t w = 0;
    std::size_t index = 0;
    while (i < n) {
        if (n - i >= kRun && plainRun(in + i, floor)) {
            for (std::size_t k = 0; k < kRun; ++k)
                o[w + k] = static_cast<unsigned char>(in[i + k] + step);
            i += kRun;
            w += kRun;
            index += kRun;
            continue;
        }
        // Go character by character to the end of this stretch, then look for a plain run again.
        const std::size_t stretchEnd = i + kRun;
        while (i < n && i < stretchEnd) {
            const Character c = characterAt(line, i);
            const auto shifted = shiftCode(c.code, d);
            if (!shifted) return ShiftOutcome{w, faultAt(line, index, i, Fault::Kind::Overflow)};
            w += putCode(*shifted, o + w);
            i += c.width;
            ++index;
        }
    }
    return ShiftOutcome{w, std::nullopt};
}

std::optional<Fault> findIrreversible(std::string_view original, std::string_view shifted,
                                      Direction d) {
    const Direction back = opposite(d);
    const std::string_view readBack = firstLine(shifted);  // where the other tool stops reading
    const unsigned char* s = bytes(readBack);
    const unsigned char* want = bytes(original);
    const std::size_t n = readBack.size();
    const unsigned floor = plainFloor(back);
    const auto step = static_cast<unsigned char>(delta(back));
    std::size_t q = 0;  // position in the shifted bytes
    std::size_t p = 0;  // position in the original bytes
    while (q < n) {
        if (n - q >= kRun && original.size() - p >= kRun && plainRun(s + q, floor)) {
            unsigned differ = 0;
            for (std::size_t k = 0; k < kRun; ++k) {
                differ |= static_cast<unsigned char>(s[q + k] + step) ^ want[p + k];
            }
            if (differ == 0) {
                q += kRun;
                p += kRun;
                continue;
            }
        }
        const std::size_t stretchEnd = q + kRun;
        while (q < n && q < stretchEnd) {
            const Character c = characterAt(readBack, q);
            const auto restored = shiftCode(c.code, back);
            unsigned char buf[2];
            const std::size_t width = restored ? putCode(*restored, buf) : 0;
            if (!restored || original.size() - p < width ||
                std::memcmp(want + p, buf, width) != 0) {
                return characterProducing(original, d, q);
            }
            q += c.width;
            p += width;
        }
    }
    if (p != original.size()) return characterProducing(original, d, q);
    return std::nullopt;
}

LineOutcome shiftLine(std::string_view line, Direction d) {
    LineOutcome result;
    result.shifted.resize(shiftedSizeLimit(line.size(), d));
    const ShiftOutcome shifted = shiftInto(line, d, result.shifted.data());
    result.shifted.resize(shifted.size);
    result.fault = shifted.fault ? shifted.fault : findIrreversible(line, result.shifted, d);
    return result;
}

}  // namespace kestrom::cipher
