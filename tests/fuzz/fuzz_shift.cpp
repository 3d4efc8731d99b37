// The fuzz target for the shift of a file's content by either tool. For any bytes, the shift
// either refuses, naming a character of the first line and why, or the other tool shifts its
// result back to the original first line exactly; the further lines always come back byte for
// byte. The in-memory shift is checked whole and in parts of every size, as a long line is
// shifted and checked on disk; some inputs also go through a real file.
//
// Input: one byte of choices (bit 0: 加密 or 解密; bit 1: through a file too; bits 2 to 7: the
// part size), then the file's content.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrom::cipher;
    if (size == 0) return 0;
    const Direction d = (data[0] & 1) != 0 ? Direction::Decrypt : Direction::Encrypt;
    const std::size_t partSize = 1 + (data[0] >> 2);
    // The content in a buffer of its own size, so that a read past its end is caught.
    const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzz::checkInMemory(content, d, partSize);
    if ((data[0] & 2) != 0) fuzz::checkThroughFile(content, d);
    return 0;
}
