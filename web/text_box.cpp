// The text boxes: appending only what is new, and leaving caret and view where a whole assignment
// leaves them.

#include "text_box.h"

#include "page_calls.h"

namespace kestrom {

void TextBox::setLog(std::string_view text, std::size_t kept) {
    text_.set(text, kept);
}

void TextBox::flush() {
    if (text_.pending()) updateText();
    // After the text: a tint belongs to a line the page's box has.
    for (const auto& [line, mark] : changedMarks_) page::markBoxLine(control_, line, int(mark));
    changedMarks_.clear();
}

void TextBox::updateText() {
    const BoxText::Update update = text_.update(page::takeBoxEdited(control_));
    if (update.whole) {
        page::setBoxText(control_, text_.text());
    } else {
        if (update.cut > 0) page::cutBoxText(control_, int(update.cut));
        if (!update.append.empty()) page::appendBoxText(control_, update.append);
    }
    page::showBoxEnd(control_, followEnd_);
}

}  // namespace kestrom
