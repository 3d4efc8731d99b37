#pragma once
// The window asks for the Song face "宋体"; Linux has it as Noto Serif CJK SC, with the sans
// face as a fallback, so Chinese never shows as boxes. Call before any font is resolved,
// first thing in main().

namespace kestrom {

inline constexpr const char* kSongFamily = "宋体";

void InstallFontSubstitutions();

}  // namespace kestrom
