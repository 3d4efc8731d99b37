// The way a gliding disc takes, and when a move glides.

#include "glide.h"

#include <algorithm>
#include <cmath>

#include "geometry.h"

namespace kestrom {

namespace {

// Smooth at both ends: speed 0 at the start and at the end, fastest half way.
double easeInOut(double t) {
    const double rest = 2 - 2 * t;  // twice the time left
    return t < 0.5 ? 4 * t * t * t : 1 - rest * rest * rest / 2;
}

}  // namespace

int glideMilliseconds(int runInterval) {
    if (runInterval <= 0) return kGlideMilliseconds;
    const int half = runInterval / 2;
    return half < kShortestRunGlide ? 0 : std::min(kGlideMilliseconds, half);
}

DiscPlace glidePlace(const Glide& g, double progress) {
    progress = std::clamp(progress, 0.0, 1.0);
    // The crossing height: above the pegs, or higher still if the disc starts or ends higher.
    const double over = std::min({double(g.overTop), double(g.fromTop), double(g.toTop)});
    const double up = g.fromTop - over;
    const double across = std::abs(double(g.toLeft) - g.fromLeft);
    const double down = g.toTop - over;
    const double length = up + across + down;
    if (length <= 0) return {g.toLeft, g.toTop};
    double travelled = easeInOut(progress) * length;
    if (travelled <= up) return {g.fromLeft, float(g.fromTop - travelled)};
    travelled -= up;
    if (travelled <= across) {
        const double direction = g.toLeft >= g.fromLeft ? 1 : -1;
        return {float(g.fromLeft + direction * travelled), float(over)};
    }
    travelled -= across;
    if (progress >= 1) return {g.toLeft, g.toTop};
    return {g.toLeft, float(over + travelled)};
}

void glideFrom(BoardView& view, Int16 label, float fromLeft, float fromTop) {
    const Glide glide{label,
                      fromLeft,
                      fromTop,
                      view.left(Control::Disc, label),
                      view.top(Control::Disc, label),
                      std::min({liftedTop(view, label, 1), liftedTop(view, label, 2),
                                liftedTop(view, label, 3)})};
    if (glide.fromLeft == glide.toLeft && glide.fromTop == glide.toTop) return;
    view.glideDisc(glide);
}

}  // namespace kestrom
