// Resetting and appending to the two logs, each shown whole in its box.

#include "logs.h"

namespace kestrom {

void resetLog(std::string& log, BoardView& view, Control box, std::string_view text) {
    log.assign(text);
    view.setText(box, log, 0);
}

void appendLog(std::string& log, BoardView& view, Control box, std::string_view text) {
    const std::size_t kept = log.size();
    log.append(text);
    view.setText(box, log, kept);
}

void cutLog(std::string& log, BoardView& view, Control box, std::size_t size) {
    if (size >= log.size()) return;
    log.resize(size);
    view.setText(box, log, size);
}

}  // namespace kestrom
