// Starting, pacing and stopping a self-running demonstration or decomposition.

#include "auto_run_timer.h"

#include <QApplication>
#include <QPointer>

#include "run_clock.h"

namespace kestrom {

namespace {

// A run's steps keep time on the clock installed in place of the event loop's timer, if any. The
// installed clock may outlive the run's window: a tick after the timer is gone does nothing.
void startTicks(QTimer& timer, int milliseconds, std::function<void()> tick) {
    if (RunClock* clock = RunClock::installed()) {
        clock->onTick([alive = QPointer<QTimer>(&timer), tick = std::move(tick)] {
            if (alive) tick();
        });
        clock->start(milliseconds);
    } else {
        timer.start(milliseconds);
    }
}

void stopTicks(QTimer& timer) {
    if (RunClock* clock = RunClock::installed()) clock->stop();
    timer.stop();
}

bool ticking(const QTimer& timer) {
    const RunClock* clock = RunClock::installed();
    return clock ? clock->isActive() : timer.isActive();
}

}  // namespace

AutoRunTimer::AutoRunTimer(QObject* parent, std::function<bool(AutoRun)> step,
                           std::function<void()> changed)
    : QObject(parent), step_(std::move(step)), changed_(std::move(changed)) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { advance(); });
}

void AutoRunTimer::toggle(AutoRun run) {
    const bool sameRun = run_ == run;
    stop();
    if (sameRun) return;
    run_ = run;
    changed_();
    advance();  // the first step comes at once
    if (run_ == run) startTicks(timer_, interval_, [this] { advance(); });
}

void AutoRunTimer::stop() {
    if (!run_) return;
    run_.reset();
    stopTicks(timer_);
    changed_();
}

void AutoRunTimer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    if (ticking(timer_)) startTicks(timer_, interval_, [this] { advance(); });
}

void AutoRunTimer::advance() {
    // A message box runs an event loop of its own, in which this timer keeps firing: the step
    // that showed it, or any other box, must be answered before the run moves on.
    if (!run_ || stepping_ || QApplication::activeModalWidget()) return;
    const AutoRun run = *run_;
    stepping_ = true;
    const bool goesOn = step_(run);
    stepping_ = false;
    if (!goesOn && run_ == run) stop();
}

}  // namespace kestrom
