// What the file-shift fuzz target checks for one content and one direction. Each check aborts
// with a message naming the broken promise, which the fuzzer reports as a crash.
#pragma once

#include <cstddef>
#include <string_view>

#include "cipher/shift.h"

namespace kestrom::cipher::fuzz {

// The shift in memory: whole, in parts of `partSize` bytes, and read back in parts of varying
// size, all agreeing; a refusal names a real character; otherwise the other tool gives the
// line back and the rest of the content stays.
void checkInMemory(std::string_view content, Direction d, std::size_t partSize);

// The same content through a file in a scratch folder: refused and untouched, or rewritten to
// the new content and back by the other tool, with nothing left beside the file.
void checkThroughFile(std::string_view content, Direction d);

}  // namespace kestrom::cipher::fuzz
