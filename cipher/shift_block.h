// Shifting a long line 64 bytes at a time. Most stretches of text keep every character's width
// (a one-byte character stays one byte, a pair stays a pair), so the shift is the same for each
// byte position once it is known which bytes start pairs; those positions come from a bit mask.
// Stretches where some character changes width are left to the character-by-character shift.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cipher/shift.h"

namespace kestrom::cipher {

inline constexpr std::size_t kBlockSize = 64;

// Given a mask of the bytes 0x81 and up in a stretch that starts at a character, the mask of the
// bytes taken as the second byte of a pair (bit k stands for byte k).
constexpr std::uint64_t secondBytes(std::uint64_t high) {
    // Within each run of high bytes, pairs start at the run's first byte and every other byte
    // after it; each pair takes the byte after its first. Runs that start on an odd bit are
    // made to look even by the carry of an addition.
    constexpr std::uint64_t even = 0x5555555555555555ULL;
    const std::uint64_t follows = high << 1;
    const std::uint64_t oddStarts = high & ~even & ~follows;
    const std::uint64_t evenRuns = oddStarts + high;
    return (even ^ (evenRuns << 1)) & follows;
}

// Shifts the kBlockSize bytes at `in` into `out` when no character among them changes width, and
// returns how many bytes it shifted, read and written one for one (0: none).
// `in` must start a character and be followed by at least kBlockSize + 1 bytes of the line;
// `out` must have room for kBlockSize bytes. A pair starting on the last byte is left for the
// next call, so the result ends on a character boundary.
// Uses the fastest kernel this processor runs.
std::size_t shiftBlock(const unsigned char* in, unsigned char* out, Direction d);

// The vector instructions a block can be shifted with. Each gives the same bytes.
enum class BlockKernel { Sse2, Avx2 };

// The kernels this build and this processor can run; empty where blocks are not used at all.
std::vector<BlockKernel> blockKernels();

// shiftBlock with a given kernel, which must be one of blockKernels().
std::size_t shiftBlockWith(BlockKernel kernel, const unsigned char* in, unsigned char* out,
                           Direction d);

}  // namespace kestrom::cipher
