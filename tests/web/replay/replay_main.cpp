// web_page_replay: the page's events replayed natively on the game code, for the page's tests to
// compare with what the page shows after each event.
//
// Usage: web_page_replay <client width> <client height> < events
// Reads the events one a line (page_events.h) and prints what the user sees, one line of JSON
// as the page opened and one after each event (state_json.h).

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "page_events.h"
#include "page_replay.h"

int main(int argc, char** argv) {
    using namespace kestrom::replay;
    const int width = argc == 3 ? std::atoi(argv[1]) : 0;
    const int height = argc == 3 ? std::atoi(argv[2]) : 0;
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: %s <client width> <client height> < events\n", argv[0]);
        return 2;
    }
    try {
        const std::vector<PageEvent> events = readEvents(std::cin);
        PageReplay replay(width, height);
        for (const std::string& seen : replay.run(events)) std::cout << seen << '\n';
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
        return 1;
    }
    return 0;
}
