#pragma once
// The window asks for the Song face "宋体"; Linux has it as Noto Serif CJK SC, with the sans
// face as a fallback, so Chinese never shows as boxes. The menus and message boxes use the
// same face, so one font family serves the whole program and no fallback search for Chinese
// glyphs is ever needed.

#include "window_design.h"  // kSongFamily, kLogBoxFamily

namespace kestrom {

// Call first thing in main(), before the QApplication exists and before any font is
// resolved.
void setUpFonts();

}  // namespace kestrom
