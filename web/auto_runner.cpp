// Starting, pacing and stopping a self-running demonstration or decomposition in the page.

#include "auto_runner.h"

#include "page_calls.h"

namespace kestrom {

void AutoRunner::toggle(AutoRun run) {
    const bool sameRun = run_ == run;
    stop();
    if (sameRun) return;
    run_ = run;
    changed_();
    advance();  // the first step comes at once
    if (run_ == run) page::scheduleTick(interval_);
}

void AutoRunner::stop() {
    if (!run_) return;
    run_.reset();
    page::cancelTick();
    changed_();
}

void AutoRunner::setInterval(int milliseconds) {
    interval_ = milliseconds;
    if (run_) page::scheduleTick(interval_);
}

void AutoRunner::tick() {
    advance();
    if (run_) page::scheduleTick(interval_);
}

void AutoRunner::advance() {
    if (!run_) return;
    const AutoRun run = *run_;
    const bool goesOn = step_(run);
    if (!goesOn && run_ == run) stop();
}

}  // namespace kestrom
