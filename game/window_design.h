#pragma once
// The window as it is designed, before start-up builds the board: the size of its client area
// and where the first member of each control array and the other controls stand, in twips.
// Start-up copies each first member for the others and the layout reads their sizes back, so
// the desktop window and the page both start from these.

namespace kestrom {

struct DesignedPlace {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kDesignedClientWidth = 14730;
inline constexpr int kDesignedClientHeight = 7875;

inline constexpr DesignedPlace kStrategyBoxPlace{6840, 5400, 7695, 2295};
inline constexpr DesignedPlace kMoveLogBoxPlace{120, 5400, 6375, 2415};
inline constexpr DesignedPlace kMoveCounterPlace{13440, 120, 1215, 495};
inline constexpr DesignedPlace kPegCaptionPlace{6840, 4440, 1215, 495};
// A peg's part in a decomposition's call at work, beside the caption on its right.
inline constexpr DesignedPlace kPegRolePlace{8055, 4440, 1215, 495};
inline constexpr DesignedPlace kDiscPlace{4440, 3840, 3500, 250};
inline constexpr DesignedPlace kPegBarPlace{3720, 1320, 135, 3855};

// The window's face is the Song face "宋体": menus, captions, discs and message boxes.
inline constexpr const char* kSongFamily = "宋体";
// The names other systems know the Song face by, most likely first.
inline constexpr const char* kSongFaces[] = {"Noto Serif CJK SC",
                                             "Source Han Serif SC",
                                             "Source Han Serif CN",
                                             "SimSun",
                                             kSongFamily,
                                             "Songti SC",
                                             "STSong"};

// The face of the two log boxes: CJK characters like the Song face's, Latin letters, digits
// and marks at a fixed half width, so the recursion tree's columns line up.
inline constexpr const char* kLogBoxFamily = "Noto Sans Mono CJK SC";
// The names other systems know such a face by, before the Song face itself.
inline constexpr const char* kLogBoxFaces[] = {kLogBoxFamily, "Source Han Mono SC", "NSimSun",
                                               "新宋体"};

}  // namespace kestrom
