#pragma once
// A clock for animations that stands still until the test moves them: installed, it takes the
// place of the one that advances them with the display's frames, and never ticks. A test moves
// a glide by setting its animation's time, so nothing depends on how fast the machine is.

#include <QAnimationDriver>

namespace kestrom::test {

class StillClock : public QAnimationDriver {
  public:
    StillClock() { install(); }
    ~StillClock() override { uninstall(); }
};

}  // namespace kestrom::test
