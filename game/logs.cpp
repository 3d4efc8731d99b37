#include "logs.h"

namespace kestrom {

void ResetLog(std::string& log, FormView& view, Ctl box, std::string_view text) {
    log.assign(text);
    view.setText(box, log, 0);
}

void AppendLog(std::string& log, FormView& view, Ctl box, std::string_view text) {
    const std::size_t kept = log.size();
    log.append(text);
    view.setText(box, log, kept);
}

}  // namespace kestrom
