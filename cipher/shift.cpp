// The shift of one line, character by character: GBK code units read from the bytes and moved by
// the key.

#include "cipher/shift.h"

#include <cstring>

#include "cipher/read_back.h"
#include "cipher/shift_block.h"

namespace kestrom::cipher {
namespace {

const unsigned char* bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::size_t writtenWidth(std::int16_t code) {
    return code >= 0 && code <= 0xFF ? 1 : 2;
}

}  // namespace

std::string_view firstLine(std::string_view content) {
    const void* cr = std::memchr(content.data(), kCarriageReturn, content.size());
    if (cr == nullptr) return content;
    return content.substr(0, static_cast<const char*>(cr) - content.data());
}

std::optional<std::int16_t> shiftCode(std::int16_t code, Direction d) {
    std::int16_t result = 0;
    const auto step = static_cast<std::int16_t>(static_cast<int>(d) * kKey);
    if (__builtin_add_overflow(code, step, &result)) return std::nullopt;
    return result;
}

Character characterAt(std::string_view line, std::size_t at) {
    return readCharacter(bytes(line) + at, line.size() - at);
}

Fault faultAt(std::string_view line, std::size_t offset, Fault::Kind kind) {
    std::size_t character = 0;
    for (std::size_t at = 0; at < offset; at += characterAt(line, at).width) ++character;
    const Character c = characterAt(line, offset);
    return Fault{kind, character, offset, c.width, c.code};
}

Fault faultProducing(std::string_view line, Direction d, std::size_t shiftedOffset) {
    std::size_t produced = 0;
    std::size_t at = 0;
    for (;;) {
        const Character c = characterAt(line, at);
        const auto shifted = shiftCode(c.code, d);
        produced += shifted ? writtenWidth(*shifted) : 0;
        if (produced > shiftedOffset || at + c.width >= line.size()) break;
        at += c.width;
    }
    return faultAt(line, at, Fault::Kind::NotReversible);
}

Progress shiftPart(std::string_view line, std::size_t from, std::size_t until, Direction d,
                   char* out) {
    const unsigned char* in = bytes(line);
    auto* o = reinterpret_cast<unsigned char*>(out);
    const std::size_t n = line.size();
    std::size_t i = from;
    std::size_t w = 0;
    while (i < n && i < until) {
        // A whole block needs a byte after it, for a pair that starts on its last byte.
        if (n - i > kBlockSize) {
            const std::size_t done = shiftBlock(in + i, o + w, d);
            if (done != 0) {
                i += done;
                w += done;
                continue;
            }
        }
        // Character by character to the end of this stretch, then try a whole block again.
        const std::size_t stretchEnd = i + kBlockSize;
        while (i < n && i < stretchEnd) {
            const Character c = readCharacter(in + i, n - i);
            const auto shifted = shiftCode(c.code, d);
            if (!shifted) return Progress{i, w, faultAt(line, i, Fault::Kind::Overflow)};
            w += writeCode(*shifted, o + w);
            i += c.width;
        }
    }
    return Progress{i, w, std::nullopt};
}

LineOutcome shiftLine(std::string_view line, Direction d) {
    LineOutcome result;
    result.shifted.resize(shiftedSizeLimit(line.size(), d));
    const Progress shifted = shiftPart(line, 0, line.size(), d, result.shifted.data());
    result.shifted.resize(shifted.written);
    result.fault = shifted.fault ? shifted.fault : findIrreversible(line, result.shifted, d);
    return result;
}

}  // namespace kestrom::cipher
