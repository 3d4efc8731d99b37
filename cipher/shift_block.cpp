// The shift of 64-byte blocks at once with SSE2 or AVX2, for lines where no character changes
// width.

#include "cipher/shift_block.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KESTROM_BLOCKS 1
#include <immintrin.h>
#endif

namespace kestrom::cipher {

#if defined(KESTROM_BLOCKS)

namespace {

// What both kernels find out about a block from its bytes' masks (bit k stands for byte k).
struct Layout {
    std::uint64_t first;  // bytes that start a pair
    std::size_t bytes;    // how many bytes the block covers: a pair may not start on the last
};

// Where the pairs are, or nothing if some character in the block would change width:
// 加密 turns one-byte codes below kKey into pairs; 解密 turns pairs FF E9..FF FF into one byte.
// `small`: bytes below kKey; `ff`: bytes 0xFF; `carries`: bytes from 0x100 - kKey up.
template <Direction D>
bool layOut(std::uint64_t high, std::uint64_t small, std::uint64_t ff, std::uint64_t carries,
            Layout& layout) {
    const std::uint64_t second = secondBytes(high);
    const std::uint64_t first = high & ~second;
    const bool pairAtEnd = (first >> 63) != 0;
    const std::uint64_t used = pairAtEnd ? ~0ULL >> 1 : ~0ULL;
    if constexpr (D == Direction::Encrypt) {
        if ((~(high | second) & small & used) != 0) return false;
    } else {
        if ((first & ff & (carries >> 1) & used) != 0) return false;
    }
    layout = Layout{first, pairAtEnd ? kBlockSize - 1 : kBlockSize};
    return true;
}

constexpr char kStep(Direction d) {
    return static_cast<char>(static_cast<int>(d) * kKey);
}
constexpr char kBelow = kKey - 1;                         // one-byte codes 加密 makes negative
constexpr char kAbove = static_cast<char>(0x100 - kKey);  // second bytes 解密 carries from

// ---- SSE2: four 16-byte vectors ----------------------------------------------------------------

std::uint64_t maskOf(__m128i bytes) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(bytes)));
}

__m128i load(const unsigned char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// 0xFF in each byte whose bit is set in the low 16 bits of `bits`.
__m128i expand(std::uint64_t bits) {
    const __m128i pattern =
        _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
    const __m128i spread =
        _mm_set_epi64x(static_cast<long long>(0x0101010101010101ULL * ((bits >> 8) & 0xFF)),
                       static_cast<long long>(0x0101010101010101ULL * (bits & 0xFF)));
    return _mm_cmpeq_epi8(_mm_and_si128(spread, pattern), pattern);
}

template <Direction D>
std::size_t blockSse2(const unsigned char* in, unsigned char* out) {
    const __m128i below = _mm_set1_epi8(kBelow);
    const __m128i above = _mm_set1_epi8(kAbove);
    std::uint64_t high = 0, small = 0, ff = 0, carries = 0;
#pragma GCC unroll 4
    for (int c = 0; c < 4; ++c) {
        const __m128i v = load(in + 16 * c);
        const int at = 16 * c;
        // Unsigned v >= 0x81 is signed (v ^ 0x80) > 0.
        high |= maskOf(_mm_cmpgt_epi8(_mm_xor_si128(v, _mm_set1_epi8(-128)), _mm_setzero_si128()))
                << at;
        if constexpr (D == Direction::Encrypt) {
            small |= maskOf(_mm_cmpeq_epi8(_mm_min_epu8(v, below), v)) << at;
        } else {
            ff |= maskOf(_mm_cmpeq_epi8(v, _mm_set1_epi8(-1))) << at;
            carries |= maskOf(_mm_cmpeq_epi8(_mm_max_epu8(v, above), v)) << at;
        }
    }
    Layout layout;
    if (!layOut<D>(high, small, ff, carries, layout)) return 0;

        // Every byte moves by the key, modulo 256, except the first byte of a pair, which takes the
        // borrow or carry of its second byte.
#pragma GCC unroll 4
    for (int c = 0; c < 4; ++c) {
        const __m128i v = load(in + 16 * c);
        const __m128i next = load(in + 16 * c + 1);
        const __m128i moved = _mm_add_epi8(v, _mm_set1_epi8(kStep(D)));
        __m128i firstOut;
        if constexpr (D == Direction::Encrypt) {
            firstOut = _mm_add_epi8(v, _mm_cmpeq_epi8(_mm_min_epu8(next, below), next));
        } else {
            firstOut = _mm_sub_epi8(v, _mm_cmpeq_epi8(_mm_max_epu8(next, above), next));
        }
        const __m128i isFirst = expand(layout.first >> (16 * c));
        const __m128i result =
            _mm_or_si128(_mm_and_si128(isFirst, firstOut), _mm_andnot_si128(isFirst, moved));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * c), result);
    }
    return layout.bytes;
}

// ---- AVX2: two 32-byte vectors -----------------------------------------------------------------

__attribute__((target("avx2"))) std::uint64_t maskOf256(__m256i bytes) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(bytes)));
}

__attribute__((target("avx2"))) __m256i load256(const unsigned char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// 0xFF in each byte whose bit is set in the low 32 bits of `bits`.
__attribute__((target("avx2"))) __m256i expand256(std::uint64_t bits) {
    const __m256i spread = _mm256_shuffle_epi8(
        _mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(bits))),
        _mm256_setr_epi64x(0, 0x0101010101010101LL, 0x0202020202020202LL, 0x0303030303030303LL));
    const __m256i bit = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201ULL));
    return _mm256_cmpeq_epi8(_mm256_and_si256(spread, bit), bit);
}

template <Direction D>
__attribute__((target("avx2"))) std::size_t blockAvx2(const unsigned char* in, unsigned char* out) {
    const __m256i below = _mm256_set1_epi8(kBelow);
    const __m256i above = _mm256_set1_epi8(kAbove);
    std::uint64_t high = 0, small = 0, ff = 0, carries = 0;
    for (int c = 0; c < 2; ++c) {
        const __m256i v = load256(in + 32 * c);
        const int at = 32 * c;
        high |= maskOf256(_mm256_cmpgt_epi8(_mm256_xor_si256(v, _mm256_set1_epi8(-128)),
                                            _mm256_setzero_si256()))
                << at;
        if constexpr (D == Direction::Encrypt) {
            small |= maskOf256(_mm256_cmpeq_epi8(_mm256_min_epu8(v, below), v)) << at;
        } else {
            ff |= maskOf256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(-1))) << at;
            carries |= maskOf256(_mm256_cmpeq_epi8(_mm256_max_epu8(v, above), v)) << at;
        }
    }
    Layout layout;
    if (!layOut<D>(high, small, ff, carries, layout)) return 0;

    for (int c = 0; c < 2; ++c) {
        const __m256i v = load256(in + 32 * c);
        const __m256i next = load256(in + 32 * c + 1);
        const __m256i moved = _mm256_add_epi8(v, _mm256_set1_epi8(kStep(D)));
        __m256i firstOut;
        if constexpr (D == Direction::Encrypt) {
            firstOut = _mm256_add_epi8(v, _mm256_cmpeq_epi8(_mm256_min_epu8(next, below), next));
        } else {
            firstOut = _mm256_sub_epi8(v, _mm256_cmpeq_epi8(_mm256_max_epu8(next, above), next));
        }
        const __m256i result =
            _mm256_blendv_epi8(moved, firstOut, expand256(layout.first >> (32 * c)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32 * c), result);
    }
    return layout.bytes;
}

// ---- choosing ----------------------------------------------------------------------------------

bool hasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

const BlockKernel kBest = hasAvx2() ? BlockKernel::Avx2 : BlockKernel::Sse2;

}  // namespace

std::vector<BlockKernel> blockKernels() {
    if (kBest == BlockKernel::Avx2) return {BlockKernel::Sse2, BlockKernel::Avx2};
    return {BlockKernel::Sse2};
}

std::size_t shiftBlockWith(BlockKernel kernel, const unsigned char* in, unsigned char* out,
                           Direction d) {
    const bool encrypt = d == Direction::Encrypt;
    if (kernel == BlockKernel::Avx2) {
        return encrypt ? blockAvx2<Direction::Encrypt>(in, out)
                       : blockAvx2<Direction::Decrypt>(in, out);
    }
    return encrypt ? blockSse2<Direction::Encrypt>(in, out)
                   : blockSse2<Direction::Decrypt>(in, out);
}

std::size_t shiftBlock(const unsigned char* in, unsigned char* out, Direction d) {
    return shiftBlockWith(kBest, in, out, d);
}

#else

// Elsewhere every stretch goes character by character.
std::vector<BlockKernel> blockKernels() {
    return {};
}

std::size_t shiftBlockWith(BlockKernel, const unsigned char*, unsigned char*, Direction) {
    return 0;
}

std::size_t shiftBlock(const unsigned char*, unsigned char*, Direction) {
    return 0;
}

#endif

}  // namespace kestrom::cipher
