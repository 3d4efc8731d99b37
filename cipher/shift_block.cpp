#include "cipher/shift_block.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrom::cipher {

#if defined(__SSE2__)

namespace {

// 0xFF in each byte whose bit is set in the low 16 bits of `bits`.
__m128i expand(std::uint64_t bits) {
    const __m128i pattern =
        _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
    const __m128i spread =
        _mm_set_epi64x(static_cast<long long>(0x0101010101010101ULL * ((bits >> 8) & 0xFF)),
                       static_cast<long long>(0x0101010101010101ULL * (bits & 0xFF)));
    return _mm_cmpeq_epi8(_mm_and_si128(spread, pattern), pattern);
}

std::uint64_t maskOf(__m128i bytes) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(bytes)));
}

__m128i load(const unsigned char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

}  // namespace

std::size_t shiftBlock(const unsigned char* in, unsigned char* out, Direction d) {
    const bool encrypt = d == Direction::Encrypt;
    const __m128i signBit = _mm_set1_epi8(-128);
    const __m128i below = _mm_set1_epi8(kKey - 1);  // one-byte codes 加密 makes negative
    const __m128i above = _mm_set1_epi8(static_cast<char>(0x100 - kKey));  // low bytes 解密 carries
    const __m128i all = _mm_set1_epi8(-1);

    std::uint64_t high = 0, small = 0, ff = 0, carries = 0;
    for (int c = 0; c < 4; ++c) {
        const __m128i v = load(in + 16 * c);
        const int at = 16 * c;
        // Unsigned v >= 0x81 is signed (v ^ 0x80) > 0.
        high |= maskOf(_mm_cmpgt_epi8(_mm_xor_si128(v, signBit), _mm_setzero_si128())) << at;
        if (encrypt) {
            small |= maskOf(_mm_cmpeq_epi8(_mm_min_epu8(v, below), v)) << at;
        } else {
            ff |= maskOf(_mm_cmpeq_epi8(v, all)) << at;
            carries |= maskOf(_mm_cmpeq_epi8(_mm_max_epu8(v, above), v)) << at;
        }
    }
    const std::uint64_t second = secondBytes(high);
    const std::uint64_t first = high & ~second;
    const std::uint64_t single = ~(high | second);
    const std::size_t bytes = (first >> 63) ? kBlockSize - 1 : kBlockSize;
    const std::uint64_t used = bytes == kBlockSize ? ~0ULL : ~0ULL >> 1;

    // 加密 turns one-byte codes below kKey into pairs; 解密 turns pairs FF E9..FF FF into one byte.
    if (encrypt ? (single & small & used) != 0 : (first & ff & (carries >> 1) & used) != 0) {
        return 0;
    }

    // Every byte moves by the key, modulo 256, except the first byte of a pair, which takes the
    // borrow or carry of its second byte.
    const __m128i step = _mm_set1_epi8(static_cast<char>(static_cast<int>(d) * kKey));
    for (int c = 0; c < 4; ++c) {
        const __m128i v = load(in + 16 * c);
        const __m128i next = load(in + 16 * c + 1);
        const __m128i moved = _mm_add_epi8(v, step);
        const __m128i firstOut =
            encrypt ? _mm_add_epi8(v, _mm_cmpeq_epi8(_mm_min_epu8(next, below), next))
                    : _mm_sub_epi8(v, _mm_cmpeq_epi8(_mm_max_epu8(next, above), next));
        const __m128i isFirst = expand(first >> (16 * c));
        const __m128i result =
            _mm_or_si128(_mm_and_si128(isFirst, firstOut), _mm_andnot_si128(isFirst, moved));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * c), result);
    }
    return bytes;
}

#else

// Without SSE2 every stretch goes character by character.
std::size_t shiftBlock(const unsigned char*, unsigned char*, Direction) {
    return 0;
}

#endif

}  // namespace kestrom::cipher
