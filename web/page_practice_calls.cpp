// The practice's calls into the page script: each hands its arguments to the page object
// (KestromPage), as the board's calls do.

#include "page_practice_calls.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, page_set_practice_line, (const char* line), {
    KestromPage.setPracticeLine(UTF8ToString(line));
});
EM_JS(void, page_reserve_practice_line, (int reserved), {
    KestromPage.reservePracticeLine(reserved != 0);
});
// which: 0 the fragment, 1 the address without it. The length in bytes first (out null), then
// the text into a buffer of that many bytes and one.
EM_JS(int, page_address, (int which, char* out, int size), {
    const text = KestromPage.address(which);
    if (out) stringToUTF8(text, out, size);
    return lengthBytesUTF8(text);
});
EM_JS(void, page_set_address_fragment, (const char* fields), {
    KestromPage.setAddressFragment(UTF8ToString(fields));
});
EM_JS(void, page_forget_address_fragment, (), { KestromPage.forgetAddressFragment(); });
EM_JS(double, page_random_seed, (), { return KestromPage.randomSeed(); });
EM_ASYNC_JS(int, page_copy_to_clipboard, (const char* text), {
    return (await KestromPage.copyToClipboard(UTF8ToString(text))) ? 1 : 0;
});
EM_JS(void, page_open_address_moment_soon, (), { KestromPage.openAddressMomentSoon(); });
// clang-format on

namespace kestrom::page {

namespace {

std::string address(int which) {
    std::string text(std::size_t(page_address(which, nullptr, 0)), '\0');
    page_address(which, text.data(), int(text.size()) + 1);
    return text;
}

}  // namespace

void setPracticeLine(const std::string& line) {
    page_set_practice_line(line.c_str());
}
void reservePracticeLine(bool reserved) {
    page_reserve_practice_line(reserved);
}

std::string addressFragment() {
    return address(0);
}
std::string addressWithoutFragment() {
    return address(1);
}
void setAddressFragment(const std::string& fields) {
    page_set_address_fragment(fields.c_str());
}

void forgetAddressFragment() {
    page_forget_address_fragment();
}

std::optional<unsigned> randomSeed() {
    const double seed = page_random_seed();
    if (seed < 0) return std::nullopt;
    return unsigned(seed);
}

bool copyToClipboard(const std::string& text) {
    return page_copy_to_clipboard(text.c_str()) != 0;
}

void openAddressMomentSoon() {
    page_open_address_moment_soon();
}

}  // namespace kestrom::page
