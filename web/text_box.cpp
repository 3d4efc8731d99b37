// The text boxes: appending only what is new, and leaving caret and view where a whole assignment
// leaves them.

#include "text_box.h"

#include <algorithm>

#include "page_calls.h"

namespace kestrom {

void TextBox::setLog(std::string_view text, std::size_t kept) {
    kept = std::min({kept, target_.size(), text.size()});
    target_.resize(kept);
    target_.append(text.data() + kept, text.size() - kept);
    validPrefix_ = std::min(validPrefix_, kept);
    pending_ = true;
}

void TextBox::flush() {
    if (!pending_) return;
    pending_ = false;
    if (page::takeBoxEdited(control_) || validPrefix_ < shown_)
        page::setBoxText(control_, target_);
    else if (shown_ < target_.size())
        page::appendBoxText(control_, std::string_view(target_).substr(shown_));
    shown_ = validPrefix_ = target_.size();
    page::showBoxEnd(control_, followEnd_);
}

}  // namespace kestrom
