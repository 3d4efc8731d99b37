// A disc's picture gliding to its new place on the page, one display frame at a time.

#include "disc_glide.h"

#include "glide.h"
#include "page_calls.h"

namespace kestrom {

void DiscGlide::start(const Glide& glide, int milliseconds, double now) {
    land();
    if (milliseconds <= 0) return;  // the disc simply lands
    glide_ = glide;
    start_ = now;
    milliseconds_ = milliseconds;
    frame(now);  // the picture stays where it was until the next display frame moves it
}

void DiscGlide::frame(double now) {
    if (!glide_) return;
    const double progress = (now - start_) / milliseconds_;
    if (progress >= 1) {
        land();
        return;
    }
    const DiscPlace at = glidePlace(*glide_, progress);
    // Fractions of a pixel too: the disc moves smoothly even where a step is under one pixel.
    const double perPixelX = twips_.fromPixelsX(1);
    const double perPixelY = twips_.fromPixelsY(1);
    page::showGlide(glide_->label, (double(at.left) - glide_->toLeft) / perPixelX,
                    (double(at.top) - glide_->toTop) / perPixelY);
    page::requestGlideFrame();
}

void DiscGlide::land() {
    if (!glide_) return;
    page::cancelGlideFrame();
    page::endGlide(glide_->label);
    glide_.reset();
}

}  // namespace kestrom
