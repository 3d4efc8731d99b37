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
inline constexpr DesignedPlace kDiscPlace{4440, 3840, 3500, 250};
inline constexpr DesignedPlace kPegBarPlace{3720, 1320, 135, 3855};

}  // namespace kestrom
