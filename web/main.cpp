// Kestrom as a web page: the page's window, started when the page has loaded, and the entry
// points through which the page script hands it every event.

#include <emscripten/emscripten.h>

#include <memory>

#include "page_language.h"
#include "page_window.h"

namespace {

std::unique_ptr<kestrom::PageWindow> window;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void kestrom_command(int id) {
    window->command(id);
}

EMSCRIPTEN_KEEPALIVE void kestrom_disc_pointer(int index, int event, int buttons, double x,
                                               double y) {
    window->discPointer(index, kestrom::DiscPointer(event), buttons, x, y);
}

EMSCRIPTEN_KEEPALIVE void kestrom_resized() {
    window->resized();
}

EMSCRIPTEN_KEEPALIVE void kestrom_tick() {
    window->tick();
}

EMSCRIPTEN_KEEPALIVE void kestrom_glide_frame(double now) {
    window->glideFrame(now);
}

EMSCRIPTEN_KEEPALIVE void kestrom_land_glide() {
    window->landGlide();
}

EMSCRIPTEN_KEEPALIVE void kestrom_go_back_to_call(int row) {
    window->goBackToCall(row);
}

EMSCRIPTEN_KEEPALIVE void kestrom_open_address_moment() {
    window->openAddressMoment();
}

EMSCRIPTEN_KEEPALIVE void kestrom_full_screen_changed() {
    window->fullScreenChanged();
}

EMSCRIPTEN_KEEPALIVE void kestrom_program_run() {
    window->runProgram();
}

EMSCRIPTEN_KEEPALIVE void kestrom_program_stop() {
    window->stopProgram();
}

EMSCRIPTEN_KEEPALIVE void kestrom_program_lines() {
    window->programLines();
}

EMSCRIPTEN_KEEPALIVE void kestrom_program_ended() {
    window->programEnded();
}

}  // extern "C"

int main() {
    using namespace kestrom;
    const bool english = pageSpeaksEnglish(page::requestedLanguage(), page::firstBrowserLanguage());
    window = std::make_unique<PageWindow>(english);
    return 0;
}
