// Starting, pacing and stopping a self-running demonstration or decomposition.

#include "auto_run_timer.h"

#include <QApplication>

namespace kestrom {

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
    if (run_ == run) timer_.start(interval_);
}

void AutoRunTimer::stop() {
    if (!run_) return;
    run_.reset();
    timer_.stop();
    changed_();
}

void AutoRunTimer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    if (timer_.isActive()) timer_.start(interval_);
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
