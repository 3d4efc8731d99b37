#pragma once
// Runs a pupil's program in Debian's python3 with the game's harness, as the window does but
// without Qt, and reads its record: what the tests of the game's side of a run play.

#include <string>
#include <vector>

#include "program_run.h"

namespace kestrom::test {

inline constexpr const char* kPython = "/usr/bin/python3";

// The record python3 gives for `program` with `discs` discs.
std::vector<RunEvent> runInPython(const std::string& program, int discs);

}  // namespace kestrom::test
