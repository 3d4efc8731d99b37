#pragma once
// What tells a self-running demonstration that its next step is due. The window's runs keep
// time on a precise timer of the event loop; a clock installed in its place, as a test installs
// one the way Qt's animations take an installed animation driver, paces every run from then on
// and ticks only when its owner says.

#include <functional>

namespace kestrom {

class RunClock {
  public:
    RunClock() = default;
    RunClock(const RunClock&) = delete;
    RunClock& operator=(const RunClock&) = delete;
    virtual ~RunClock();

    // Ticks every `milliseconds` from now on, the first tick `milliseconds` from now, until
    // stopped or started again.
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // What each tick does.
    void onTick(std::function<void()> tick) { tick_ = std::move(tick); }

    // Makes this the clock of the runs until it is uninstalled or destroyed.
    void install();
    void uninstall();
    // The clock installed, or none: then the runs keep time on the event loop's timer.
    static RunClock* installed();

  protected:
    void tick() {
        if (tick_) tick_();
    }

  private:
    std::function<void()> tick_;
};

}  // namespace kestrom
