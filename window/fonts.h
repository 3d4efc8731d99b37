#pragma once
// The window asks for the Song face "宋体"; Linux has it as Noto Serif CJK SC, with the sans
// face as a fallback, so Chinese never shows as boxes. The menus and message boxes use the
// same face, so one font family serves the whole program and no fallback search for Chinese
// glyphs is ever needed.

#include <QFont>

#include "window_design.h"  // kSongFamily, kLogBoxFamily

namespace kestrom {

// Call first thing in main(), before the QApplication exists and before any font is
// resolved.
void setUpFonts();

// The board's face at `points`: captions, discs and the move counter.
QFont songFont(qreal points, bool bold);

// The log boxes need letters, digits and the tree marks "|---" of the recursion lines at one
// fixed width, half a Chinese character's, as in the Song face of a Chinese desktop; the Song
// face Linux has sets Latin text proportionally, which would break the tree's columns.
QFont logBoxFont(qreal points);

}  // namespace kestrom
