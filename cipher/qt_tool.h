// What each tool program does: read its command line, answer --help and --version on the
// terminal, or run with the Qt boxes. Shown windows: only those boxes.
#pragma once

#include <string>
#include <vector>

#include "cipher/shift.h"

namespace kestrom::cipher {

// Runs one tool with the Qt boxes once the QApplication exists: on `files` in turn, or on the
// path asked for in the input box when there are none. Returns the exit status.
int runWithQt(Direction d, const std::vector<std::string>& files = {});

// A tool program's whole run, from main(): --help, --version and unknown options are answered
// on the terminal without a window system, so they work where there is no display; otherwise
// the program appears as the desktop entry `desktopId` and runs with the Qt boxes. The command
// line is the tool's alone: Qt is given none of it, so that no file is taken for a Qt option.
int runToolProgram(Direction d, int argc, char** argv, const char* desktopId);

}  // namespace kestrom::cipher
