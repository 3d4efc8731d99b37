// What each tool's main() does once the QApplication exists: take the tool's name, then run it
// with the Qt boxes. Shown windows: only those boxes.
#pragma once

#include "cipher/shift.h"

namespace kestrom::cipher {

int runWithQt(Direction d);

}  // namespace kestrom::cipher
