#pragma once
// Replaying a list of events on a fresh window, and cutting a failing list down to the
// fewest events that still fail the same way.

#include <cstddef>
#include <optional>
#include <string>

#include "soak_event.h"

namespace kestrom::soak {

struct Failure {
    std::size_t event;  // 0-based index of the event after which a check failed
    std::string what;
    long checks;  // checks made up to and including the failing one
};

// Runs `events` in order on a fresh window, checking after each one.
std::optional<Failure> replay(const Events& events);

// The shortest list found within `seconds` that still fails as `failure` did: the same
// check, broken in the same words but for the numbers.
Events shrink(Events events, const Failure& failure, double seconds);

}  // namespace kestrom::soak
