// Bringing a log's text box up to date with what was appended or cut since its last update.

#include "box_text.h"

#include <algorithm>

namespace kestrom {

namespace {

// Whether a log can be cut at byte `at` without splitting a CR LF line end or a UTF-8
// character, so that each side shows as whole characters of its own in a text box.
bool cutsCleanly(std::string_view log, std::size_t at) {
    if (at == 0 || at >= log.size()) return true;
    const bool insideLineEnd = log[at - 1] == '\r' && log[at] == '\n';
    const bool insideCharacter = (static_cast<unsigned char>(log[at]) & 0xC0) == 0x80;
    return !insideLineEnd && !insideCharacter;
}

// The characters a piece of a log takes in a text box: UTF-16 units, each CR LF one line break.
std::size_t shownLength(std::string_view piece) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const auto byte = static_cast<unsigned char>(piece[i]);
        if ((byte & 0xC0) == 0x80) continue;  // continues a character
        units += byte >= 0xF0 ? 2 : 1;        // beyond 16 bits: a surrogate pair
        if (byte == '\r' && i + 1 < piece.size() && piece[i + 1] == '\n') ++i;
    }
    return units;
}

}  // namespace

void BoxText::set(std::string_view text, std::size_t kept) {
    kept = std::min({kept, target_.size(), text.size()});
    if (kept < validPrefix_ && staleEnd_ >= 0) {
        // The box still holds these bytes as target_ has them: they go too. A log started
        // afresh is given whole, as before anything could be cut.
        if (kept > 0 && cutsCleanly(target_, kept) && cutsCleanly(target_, validPrefix_))
            staleEnd_ += std::ptrdiff_t(
                shownLength(std::string_view(target_.data() + kept, validPrefix_ - kept)));
        else
            staleEnd_ = -1;
    }
    target_.resize(kept);
    target_.append(text.data() + kept, text.size() - kept);
    validPrefix_ = std::min(validPrefix_, kept);
    pending_ = true;
}

BoxText::Update BoxText::update(bool userEdited) {
    Update u;
    if (userEdited || staleEnd_ < 0 || (validPrefix_ < shown_ && staleEnd_ == 0)) {
        u.whole = true;
    } else {
        u.cut = std::size_t(staleEnd_);
        u.append = std::string_view(target_.data() + validPrefix_, target_.size() - validPrefix_);
    }
    shown_ = validPrefix_ = target_.size();
    staleEnd_ = 0;
    pending_ = false;
    return u;
}

}  // namespace kestrom
