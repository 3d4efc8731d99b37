#pragma once
// Random events from everything a user can do, chosen with an eye on the board so that the
// interesting things happen often: drags of top discs onto every zone and outside them with
// every button combination, runs of demonstration steps long enough to finish the puzzle,
// commands right after a completion, new disc counts and resizes in the middle of all of it.

#include <cstdint>
#include <deque>
#include <random>

#include "soak_driver.h"
#include "soak_event.h"

namespace kestrom::soak {

class Generator {
  public:
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    // The next event for the board as `driver` has it now.
    Event next(const Driver& driver);

  private:
    int roll(int below) { return int(random_() % std::uint64_t(below)); }
    bool chance(int percent) { return roll(100) < percent; }
    float between(double low, double high);

    void planDrag(const Driver& driver);
    void planCommand(const Driver& driver);
    Event resize(Event::Kind kind);
    // A point inside disc `label` as it is drawn now.
    Event onDisc(const Driver& driver, int label);
    // A point where a drag may end: in a peg's drop zone, on a zone's edge, in a dead band,
    // below the captions, above the client area or outside the window.
    Event dropPoint(const Driver& driver, int peg);

    std::mt19937_64 random_;
    std::deque<Event> planned_;  // the rest of a gesture or a run of commands
};

}  // namespace kestrom::soak
