// The page's controls in whole pixels, and its text boxes as the user reads them.

#include "pixel_view.h"

#include <algorithm>
#include <stdexcept>

#include "page_frame.h"

namespace kestrom::replay {

void PixelView::createMember(Control array, int index) {
    if (exists(array, index)) throw std::logic_error("member created twice");
    PixelControl copy = at(array, 1);
    // A new control has the first one's size, stands at the corner and is hidden (menu entries
    // show at once).
    copy.left = copy.top = 0;
    copy.front = 0;
    copy.visible = array == Control::DiscCountEntry;
    copy.created = ++created_;
    controls_[{array, index}] = copy;
}

void PixelView::setWidth(Control c, int i, float v) {
    at(c, i).width = std::max(0, twips_.toPixelsX(v));
}

void PixelView::setHeight(Control c, int i, float v) {
    at(c, i).height = std::max(0, twips_.toPixelsY(v));
}

void PixelView::setText(Control box, std::string_view text, std::size_t) {
    std::string& shown = shown_[box];
    shown.clear();
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) shown += text[i];
}

float PixelView::windowWidth() const {
    return twips_.fromPixelsX(clientWidth) + kPageFrameWidth;
}

bool PixelView::fitToClient() {
    const double perPixel = boardTwipsPerPixel(clientWidth);
    if (perPixel == twipsPerPixel_) return false;
    twipsPerPixel_ = perPixel;
    twips_ = Twips(1440 / perPixel, 1440 / perPixel);
    return true;
}

float PixelView::windowHeight() const {
    return twips_.fromPixelsY(clientHeight) + kPageFrameHeight;
}

void PixelView::showMessage(const std::string& body, const std::string& title) {
    if (onMessage) onMessage(body, title);
}

PixelControl& PixelView::at(Control c, int index) {
    if (!exists(c, index)) {
        // The controls the page has from the start; the game places them before reading them.
        if (index > 1) throw std::out_of_range("no such control");
        controls_[{c, index}].created = ++created_;
    }
    return controls_.at({c, index});
}

const PixelControl& PixelView::at(Control c, int index) const {
    return controls_.at({c, index});
}

}  // namespace kestrom::replay
