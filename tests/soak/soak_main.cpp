// kestrom_soak --seed S --events N: a long random session of everything a user can do with
// Kestrom, on the game's own procedures and the recording window, checked after every event.
// On a fault it prints the seed and the shortest event list that still shows it, and fails.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "soak_driver.h"
#include "soak_generator.h"
#include "soak_shrink.h"

namespace {

struct Options {
    unsigned long long seed = 1;
    long events = 100000;
    double shrinkSeconds = 120;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        char* end = nullptr;
        if (name == "--seed") {
            options.seed = std::strtoull(argv[i + 1], &end, 10);
        } else if (name == "--events") {
            options.events = std::strtol(argv[i + 1], &end, 10);
        } else if (name == "--shrink-seconds") {
            options.shrinkSeconds = std::strtod(argv[i + 1], &end);
        } else {
            return false;
        }
        if (end == argv[i + 1] || *end != '\0') return false;
    }
    return argc % 2 == 1 && options.events >= 0;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kestrom::soak;
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: kestrom_soak --seed S --events N [--shrink-seconds T]\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    Driver driver;
    Generator generator(options.seed);
    Events events;
    events.reserve(std::size_t(options.events));
    for (long i = 0; i < options.events; ++i) {
        events.push_back(generator.next(driver));
        const std::string what = driver.run(events.back());
        if (what.empty()) continue;

        std::cout << "kestrom_soak: seed " << options.seed << ": fault after event " << i + 1
                  << " (" << describe(events.back()) << "):\n"
                  << what << "shrinking the " << i + 1 << " events..." << std::endl;
        const Events shortest =
            shrink(events, Failure{std::size_t(i), what, 0}, options.shrinkSeconds);
        const auto fault = replay(shortest);
        std::cout << "seed " << options.seed << ": the shortest list found, " << shortest.size()
                  << " events from a fresh 9000 x 7500 twip window, fails with:\n"
                  << (fault ? fault->what : std::string("(no longer fails)\n"));
        for (std::size_t k = 0; k < shortest.size(); ++k)
            std::cout << "  " << k + 1 << ". " << describe(shortest[k]) << "\n";
        return 1;
    }
    const Driver::Tally& t = driver.tally();
    std::printf(
        "kestrom_soak: seed %llu: %ld events run, %ld checks made, no fault (%.1f s)\n"
        "  reached: %ld presses on discs, %ld moves (%ld by hand), %ld completions, %ld message "
        "boxes, %ld steps taken back, %ld made again\n",
        options.seed, options.events, driver.checksMade(), secondsSince(start), t.pressesOnDiscs,
        t.moves, t.movesByHand, t.completions, t.boxes, t.undos, t.redos);
    return 0;
}
