#pragma once
// The one disc of the page whose picture glides to the place the game has just given it. The
// disc's element already stands in its new place; while it glides the page draws it displaced
// by a transform, one step per display frame, so nothing else on the page is laid out again.
// There is never more than one disc in the air: a new glide, and every new event, first lands
// the one under way.

#include <optional>

#include "board_view.h"
#include "twips.h"

namespace kestrom {

class DiscGlide {
  public:
    explicit DiscGlide(const Twips& twips) : twips_(twips) {}

    // Starts `glide`, taking `milliseconds` from `now` (the page's clock), after landing any
    // glide under way.
    void start(const Glide& glide, int milliseconds, double now);

    // The display frame at `now`: draws the disc where its way has brought it, and lands it at
    // the end of the way.
    void frame(double now);

    // Puts the gliding disc's picture on its place at once; nothing when no disc glides.
    void land();

    // The disc whose picture is in the air, or 0.
    int label() const { return glide_ ? glide_->label : 0; }

  private:
    const Twips& twips_;
    std::optional<Glide> glide_;
    double start_ = 0;
    double milliseconds_ = 0;
};

}  // namespace kestrom
