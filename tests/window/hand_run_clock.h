#pragma once
// A clock for the self-running runs that stands still until the test moves it on: installed, it
// takes the place of the event loop's timer for every run started from then on, and ticks exactly
// when the test's time reaches each step, so a test reads the pace itself and waits for nothing.

#include "run_clock.h"

namespace kestrom::test {

class HandRunClock : public RunClock {
  public:
    HandRunClock() { install(); }

    void start(int milliseconds) override {
        interval_ = milliseconds;
        due_ = now_ + milliseconds;
    }
    void stop() override { interval_ = 0; }
    bool isActive() const override { return interval_ > 0; }

    // The milliseconds between ticks it was last started with; 0 while stopped.
    int interval() const { return interval_; }

    // Moves time on by `milliseconds`, ticking at each moment a tick falls due meanwhile, in
    // order; a tick that starts or stops the clock changes the ticks that follow.
    void advance(int milliseconds) {
        const long long until = now_ + milliseconds;
        while (interval_ > 0 && due_ <= until) {
            now_ = due_;
            due_ += interval_;
            tick();
        }
        now_ = until;
    }

  private:
    long long now_ = 0;  // milliseconds since the clock was made
    long long due_ = 0;  // when the next tick falls due, while active
    int interval_ = 0;
};

}  // namespace kestrom::test
