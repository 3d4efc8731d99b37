// The clock installed in place of the runs' timer.

#include "run_clock.h"

namespace kestrom {

namespace {
RunClock* installedClock = nullptr;
}  // namespace

RunClock::~RunClock() {
    uninstall();
}

void RunClock::install() {
    installedClock = this;
}

void RunClock::uninstall() {
    if (installedClock == this) installedClock = nullptr;
}

RunClock* RunClock::installed() {
    return installedClock;
}

}  // namespace kestrom
