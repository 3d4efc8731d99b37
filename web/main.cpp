// Kestrom as a web page: the page's window, started when the page has loaded, and the entry
// points through which the page script hands it every event.

#include <emscripten/emscripten.h>

#include <memory>

#include "call_picture_room.h"
#include "page_language.h"
#include "page_window.h"
#include "window_design.h"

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

EMSCRIPTEN_KEEPALIVE void kestrom_call_picture_share(int share) {
    window->setCallPictureShare(share);
}

EMSCRIPTEN_KEEPALIVE void kestrom_open_address_moment() {
    window->openAddressMoment();
}

EMSCRIPTEN_KEEPALIVE void kestrom_full_screen_changed() {
    window->fullScreenChanged();
}

// The recursion picture's room and its call tree's size in it, as the window has them
// (call_picture_room.h): the page measures its boxes in its own font and asks here. Sizes in the
// page's pixels.
EMSCRIPTEN_KEEPALIVE double kestrom_call_tree_scale(double width, int levels, double boxWidth,
                                                    double boxHeight, double line, double viewWidth,
                                                    double viewHeight, double least) {
    return kestrom::callTreeScale(float(width), levels, {boxWidth, boxHeight, line},
                                  {viewWidth, viewHeight}, least);
}

// Across (`across` nonzero) or down: the tree's size, and where a box stands in it.
EMSCRIPTEN_KEEPALIVE double kestrom_call_tree_size(int across, double width, int levels,
                                                   double boxWidth, double boxHeight, double line) {
    const kestrom::CallTreeSize size =
        kestrom::callTreeSize(float(width), levels, {boxWidth, boxHeight, line});
    return across ? size.width : size.height;
}

EMSCRIPTEN_KEEPALIVE double kestrom_call_box_place(int across, double x, int level, double boxWidth,
                                                   double boxHeight, double line) {
    const kestrom::CallBoxPlace place =
        kestrom::callBoxPlace(float(x), level, {boxWidth, boxHeight, line});
    return across ? place.left : place.top;
}

EMSCRIPTEN_KEEPALIVE double kestrom_call_tree_scroll(double scroll, double view, double from,
                                                     double to, double keepFrom, double keepTo) {
    return kestrom::callTreeScroll(scroll, view, from, to, keepFrom, keepTo);
}

// The panel's default room in a client area `clientWidth` wide, beside the board at its designed
// width; `wholeTreeRoom` is the whole tree's of kWholeTreeDiscs discs at 100% text, with the
// panel's margins.
EMSCRIPTEN_KEEPALIVE double kestrom_call_picture_room(double clientWidth, double textRoom,
                                                      double wholeTreeRoom) {
    const double boardLeast = kestrom::kDesignedClientWidth / 15.0;  // twips at 96 dpi
    return kestrom::defaultCallPictureRoom(clientWidth, boardLeast, textRoom, wholeTreeRoom,
                                           textRoom);
}

// The whole tree of kWholeTreeDiscs discs across, with boxes `boxWidth` wide.
EMSCRIPTEN_KEEPALIVE double kestrom_whole_call_tree_width(double boxWidth, double boxHeight,
                                                          double line) {
    return kestrom::callTreeSize(kestrom::wholeCallTreeWidth(), kestrom::wholeCallTreeLevels(),
                                 {boxWidth, boxHeight, line})
        .width;
}

EMSCRIPTEN_KEEPALIVE void kestrom_program_run() {
    window->runProgram();
}

EMSCRIPTEN_KEEPALIVE void kestrom_program_stop() {
    window->stopProgram();
}

EMSCRIPTEN_KEEPALIVE void kestrom_program_step() {
    window->stepProgram();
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
