#pragma once
// Keeping a top-level window on the screen it stands on.

#include <QPoint>
#include <QRect>
#include <algorithm>

namespace kestrom {

// Where a window whose frame is `frame` goes to stand whole in `room`, a screen's free area,
// moving as little as it can; its left top corner where it fits no better.
inline QPoint wholeInRoom(const QRect& frame, const QRect& room) {
    const int x =
        std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width()));
    const int y =
        std::clamp(frame.y(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()));
    return {x, y};
}

}  // namespace kestrom
