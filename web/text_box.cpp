// The text boxes: appending only what is new, and leaving caret and view where a whole assignment
// leaves them.

#include "text_box.h"

#include <algorithm>

#include "logs.h"
#include "page_calls.h"

namespace kestrom {

namespace {

// The characters a piece of the log takes in the page's text area: UTF-16 units, each CR LF one
// line break.
int shownLength(std::string_view piece) {
    int units = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const auto byte = static_cast<unsigned char>(piece[i]);
        if ((byte & 0xC0) == 0x80) continue;  // continues a character
        units += byte >= 0xF0 ? 2 : 1;        // beyond 16 bits: a surrogate pair
        if (byte == '\r' && i + 1 < piece.size() && piece[i + 1] == '\n') ++i;
    }
    return units;
}

}  // namespace

void TextBox::setLog(std::string_view text, std::size_t kept) {
    kept = std::min({kept, target_.size(), text.size()});
    if (kept < validPrefix_ && staleEnd_ >= 0) {
        // The page still holds these bytes as target_ has them: they go too. A log started
        // afresh is assigned whole, as before anything could be cut.
        if (kept > 0 && cutsCleanly(target_, kept) && cutsCleanly(target_, validPrefix_))
            staleEnd_ += shownLength(std::string_view(target_.data() + kept, validPrefix_ - kept));
        else
            staleEnd_ = -1;
    }
    target_.resize(kept);
    target_.append(text.data() + kept, text.size() - kept);
    validPrefix_ = std::min(validPrefix_, kept);
    pending_ = true;
}

void TextBox::flush() {
    if (!pending_) return;
    pending_ = false;
    if (page::takeBoxEdited(control_) || staleEnd_ < 0 ||
        (validPrefix_ < shown_ && staleEnd_ == 0)) {
        page::setBoxText(control_, target_);
    } else {
        if (staleEnd_ > 0) page::cutBoxText(control_, staleEnd_);
        if (validPrefix_ < target_.size())
            page::appendBoxText(control_, std::string_view(target_.data() + validPrefix_,
                                                           target_.size() - validPrefix_));
    }
    shown_ = validPrefix_ = target_.size();
    staleEnd_ = 0;
    page::showBoxEnd(control_, followEnd_);
}

}  // namespace kestrom
