// The View's calls into the page script: each hands its arguments to the page object
// (KestromPage), as the board's calls do.

#include "page_view_calls.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, page_set_call_picture_divider, (const char* name, int least, int most), {
    KestromPage.setCallPictureDivider(UTF8ToString(name), least, most);
});
EM_JS(void, page_place_call_picture, (int shown, int share), {
    KestromPage.placeCallPicture(shown != 0, share);
});
EM_JS(void, page_set_board_scale, (double scale), { KestromPage.setBoardScale(scale); });
EM_JS(void, page_set_peg_names, (const char* first, const char* second, const char* third), {
    KestromPage.setPegNames([UTF8ToString(first), UTF8ToString(second), UTF8ToString(third)]);
});
// clang-format on

namespace kestrom::page {

void setCallPictureDivider(const std::string& name, int leastShare, int mostShare) {
    page_set_call_picture_divider(name.c_str(), leastShare, mostShare);
}

void placeCallPicture(bool shown, int share) {
    page_place_call_picture(shown, share);
}

void setBoardScale(double scale) {
    page_set_board_scale(scale);
}

void setPegNames(const std::string& first, const std::string& second, const std::string& third) {
    page_set_peg_names(first.c_str(), second.c_str(), third.c_str());
}

}  // namespace kestrom::page
