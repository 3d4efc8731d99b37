#pragma once
// Paces a demonstration or decomposition that runs by itself: its command at once, then once per
// interval, timed by the page, until the game says it has ended or the user stops it. While a
// message box is up the page holds the next step back until the box is dismissed.

#include <functional>
#include <optional>

#include "auto_run.h"

namespace kestrom {

class AutoRunner {
  public:
    // `step` gives the run's command once and says whether the run goes on; `changed` is
    // called whenever a run starts or stops.
    AutoRunner(std::function<bool(AutoRun)> step, std::function<void()> changed)
        : step_(std::move(step)), changed_(std::move(changed)) {}

    // Stops `run` if it is the one running; otherwise stops any other and starts `run`.
    void toggle(AutoRun run);
    void stop();
    std::optional<AutoRun> running() const { return run_; }

    // Milliseconds between steps; a running run keeps going at the new pace.
    void setInterval(int milliseconds);
    int interval() const { return interval_; }

    // The page's timer fired: the next step.
    void tick();

  private:
    void advance();

    std::function<bool(AutoRun)> step_;
    std::function<void()> changed_;
    std::optional<AutoRun> run_;
    int interval_ = kRunSpeeds[kDefaultRunSpeed].milliseconds;
};

}  // namespace kestrom
