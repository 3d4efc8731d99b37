// Reading the page's events, one a line.

#include "page_events.h"

#include <sstream>
#include <stdexcept>

namespace kestrom::replay {

// Each line's first word picks which fields must follow. Words after those fields are never read,
// so extra words on a line pass unnoticed.
std::vector<PageEvent> readEvents(std::istream& in) {
    std::vector<PageEvent> events;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A blank line is skipped, but `number` still advances, so the line an error names is its
        // line in the input.
        if (line.empty()) continue;
        std::istringstream words(line);
        PageEvent e;
        words >> e.kind;
        bool read = true;
        if (e.kind == "client" || e.kind == "move") {
            read = bool(words >> e.x >> e.y);
        } else if (e.kind == "command" || e.kind == "key") {
            read = bool(words >> e.name);
        } else if (e.kind == "down" || e.kind == "up") {
            // Only one button at a time: 1, 2 or 4. A combined state such as 3 fails.
            read = bool(words >> e.button) && (e.button == 1 || e.button == 2 || e.button == 4);
        } else if (e.kind == "type") {
            read = bool(words >> e.name >> e.text) && (e.name == "log" || e.name == "strategy");
        } else {
            // Answer and tick take no fields. Any other unknown kind fails here.
            read = e.kind == "answer" || e.kind == "tick";
        }
        // The first bad line ends the whole read, and none of the events are returned.
        if (!read) throw std::runtime_error("line " + std::to_string(number) + ": " + line);
        events.push_back(std::move(e));
    }
    return events;
}

}  // namespace kestrom::replay
