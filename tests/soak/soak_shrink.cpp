// Shrinking a failing event list: first the shortest tail before the failure that still fails,
// then whole chunks left out, halving the chunk size until single events.

#include "soak_shrink.h"

#include <algorithm>
#include <chrono>

#include "soak_driver.h"

namespace kestrom::soak {

namespace {

// The failure's first line with every number written as #.
std::string signature(const std::string& what) {
    std::string line = what.substr(0, what.find('\n')), out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool digit = line[i] >= '0' && line[i] <= '9';
        if (!digit) {
            out += line[i];
        } else if (out.empty() || out.back() != '#') {
            out += '#';
        }
        if (digit) {
            while (i + 1 < line.size() &&
                   ((line[i + 1] >= '0' && line[i + 1] <= '9') || line[i + 1] == '.' ||
                    line[i + 1] == 'e' || line[i + 1] == '-' || line[i + 1] == '+'))
                ++i;
        }
    }
    return out;
}

}  // namespace

std::optional<Failure> replay(const Events& events) {
    Driver driver;
    for (std::size_t i = 0; i < events.size(); ++i) {
        std::string what = driver.run(events[i]);
        if (!what.empty()) return Failure{i, std::move(what), driver.checksMade()};
    }
    return std::nullopt;
}

Events shrink(Events events, const Failure& failure, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const std::string wanted = signature(failure.what);
    events.resize(std::min(events.size(), failure.event + 1));
    // Keeps `candidate`, cut after its failure, when it fails as wanted.
    auto keepIfFails = [&](Events candidate) {
        const auto f = replay(candidate);
        if (!f || signature(f->what) != wanted) return false;
        candidate.resize(f->event + 1);
        events = std::move(candidate);
        return true;
    };
    // Most failures need only the last few events before them.
    for (std::size_t tail = 8; tail < events.size(); tail *= 4) {
        if (std::chrono::steady_clock::now() > deadline) return events;
        if (keepIfFails(Events(events.end() - long(tail), events.end()))) break;
    }
    for (std::size_t chunk = std::max<std::size_t>(events.size() / 2, 1);;) {
        bool cut = false;
        for (std::size_t at = 0; at < events.size();) {
            if (std::chrono::steady_clock::now() > deadline) return events;
            Events candidate = events;
            candidate.erase(candidate.begin() + long(at),
                            candidate.begin() + long(std::min(at + chunk, candidate.size())));
            if (!candidate.empty() && keepIfFails(std::move(candidate))) {
                cut = true;  // try the same place again: other events have moved into it
            } else {
                at += chunk;
            }
        }
        if (!cut) {
            if (chunk == 1) return events;
            chunk = std::max<std::size_t>(chunk / 2, 1);
        }
    }
}

}  // namespace kestrom::soak
