// The calls into the page script. Each is one line of JavaScript that hands its arguments to the
// page object the script defines (KestromPage): no rule or text is decided here.

#include "page_calls.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, page_create_member, (int c, int i), { KestromPage.createMember(c, i); });
EM_JS(int, page_geometry, (int c, int i, int which), {
    return KestromPage.geometry(c, i, which);
});
EM_JS(void, page_set_geometry, (int c, int i, int which, int px), {
    KestromPage.setGeometry(c, i, which, px);
});
EM_JS(void, page_set_caption, (int c, int i, const char* text), {
    KestromPage.setCaption(c, i, UTF8ToString(text));
});
EM_JS(void, page_set_visible, (int c, int i, int visible), {
    KestromPage.setVisible(c, i, visible != 0);
});
EM_JS(void, page_bring_to_front, (int c, int i), { KestromPage.bringToFront(c, i); });
EM_JS(void, page_set_accessible, (int c, int i, int description, const char* text), {
    KestromPage.setAccessible(c, i, description != 0, UTF8ToString(text));
});
EM_JS(int, page_client_size, (int height), { return KestromPage.clientSize(height != 0); });

EM_JS(void, page_set_box_text, (int box, const char* text, int bytes, int append), {
    KestromPage.setBoxText(box, HEAPU8.subarray(text, text + bytes), append != 0);
});
EM_JS(void, page_cut_box_text, (int box, int characters), {
    KestromPage.cutBoxText(box, characters);
});
EM_JS(int, page_take_box_edited, (int box), { return KestromPage.takeBoxEdited(box) ? 1 : 0; });
EM_JS(void, page_show_box_end, (int box, int end), { KestromPage.showBoxEnd(box, end != 0); });
EM_JS(void, page_mark_box_line, (int box, int line, int mark), {
    KestromPage.markBoxLine(box, line, mark);
});
EM_JS(void, page_mark_disc, (int index, const char* description), {
    KestromPage.markDisc(index, UTF8ToString(description));
});

EM_JS(void, page_set_call_picture_names, (const char* panel, const char* stack, const char* tree), {
    KestromPage.setCallPictureNames(UTF8ToString(panel), UTF8ToString(stack), UTF8ToString(tree));
});
EM_JS(void, page_show_call_picture, (int shown), { KestromPage.showCallPicture(shown != 0); });
EM_JS(void, page_set_call_picture_note, (const char* note), {
    KestromPage.setCallPictureNote(UTF8ToString(note));
});
EM_JS(void, page_set_call_frame_count, (int count, int moving), {
    KestromPage.setCallFrameCount(count, moving);
});
EM_JS(void, page_set_call_frame, (int depth, int row, const char* name, int atWork,
                                  const char* steps, const char* states, const char* waiting,
                                  const char* description, int moving), {
    KestromPage.setCallFrame(depth, row, UTF8ToString(name), atWork != 0, UTF8ToString(steps),
                             UTF8ToString(states), UTF8ToString(waiting),
                             UTF8ToString(description), moving);
});
EM_JS(void, page_set_call_node, (int row, int parentRow, const char* name, int state,
                                 const char* stateText, int moves, int folded, double x,
                                 int level, int moving), {
    KestromPage.setCallNode(row, parentRow, UTF8ToString(name), state, UTF8ToString(stateText),
                            moves, folded != 0, x, level, moving);
});
EM_JS(void, page_remove_call_node, (int row, int moving), {
    KestromPage.removeCallNode(row, moving);
});
EM_JS(void, page_set_call_tree_extent, (double width, int levels, int moving), {
    KestromPage.setCallTreeExtent(width, levels, moving);
});

EM_ASYNC_JS(void, page_show_message, (const char* body, const char* title), {
    await KestromPage.showMessage(UTF8ToString(body), UTF8ToString(title));
});
EM_JS(void, page_set_message_button, (const char* caption), {
    KestromPage.setMessageButton(UTF8ToString(caption));
});

EM_JS(void, page_add_menu, (int parent, int menu, const char* caption), {
    KestromPage.addMenu(parent, menu, UTF8ToString(caption));
});
EM_JS(void, page_add_entry, (int menu, int entry, const char* caption, const char* shown,
                             int shownBytes, const char* keys, int keysBytes, int kind), {
    KestromPage.addEntry(menu, entry, UTF8ToString(caption), UTF8ToString(shown, shownBytes),
                         UTF8ToString(keys, keysBytes), kind);
});
EM_JS(void, page_add_separator, (int menu), { KestromPage.addSeparator(menu); });
EM_JS(void, page_add_keys, (const char* keys, int bytes, int command), {
    KestromPage.addKeys(UTF8ToString(keys, bytes), command);
});
EM_JS(void, page_set_entry_caption, (int entry, const char* caption), {
    KestromPage.setEntryCaption(entry, UTF8ToString(caption));
});
EM_JS(void, page_set_entry_state, (int entry, int which, int on), {
    KestromPage.setEntryState(entry, which, on != 0);
});

EM_JS(void, page_schedule_tick, (int milliseconds), { KestromPage.scheduleTick(milliseconds); });
EM_JS(void, page_cancel_tick, (), { KestromPage.cancelTick(); });

EM_JS(void, page_language_hint, (int which, char* out, int size), {
    stringToUTF8(KestromPage.languageHint(which), out, size);
});
EM_JS(void, page_set_language, (int english, const char* title), {
    KestromPage.setLanguage(english != 0, UTF8ToString(title));
});
EM_JS(void, page_set_faces, (const char* song, const char* boxes), {
    KestromPage.setFaces(UTF8ToString(song), UTF8ToString(boxes));
});
EM_JS(void, page_board_ready, (), { KestromPage.boardReady(); });

EM_JS(void, page_show_glide, (int i, double x, double y), { KestromPage.showGlide(i, x, y); });
EM_JS(void, page_end_glide, (int i), { KestromPage.endGlide(i); });
EM_JS(void, page_request_glide_frame, (), { KestromPage.requestGlideFrame(); });
EM_JS(void, page_cancel_glide_frame, (), { KestromPage.cancelGlideFrame(); });
EM_JS(double, page_now, (), { return performance.now(); });
EM_JS(void, page_set_text_size, (int percent), { KestromPage.setTextSize(percent); });

// The stored text is handed over in a buffer the C++ side owns: its length first, -1 for none.
EM_JS(int, page_stored_setting, (const char* key, int keyBytes, char* out, int size), {
    const text = KestromPage.storedSetting(UTF8ToString(key, keyBytes));
    if (text === null) return -1;
    stringToUTF8(text, out, size);
    return lengthBytesUTF8(text);
});
EM_JS(void, page_store_setting, (const char* key, int keyBytes, const char* value), {
    KestromPage.storeSetting(UTF8ToString(key, keyBytes), UTF8ToString(value));
});
EM_JS(int, page_prefers_reduced_motion, (), {
    return KestromPage.prefersReducedMotion() ? 1 : 0;
});
EM_JS(int, page_full_screen, (int which), { return KestromPage.fullScreen(which) ? 1 : 0; });
EM_JS(void, page_toggle_full_screen, (), { KestromPage.toggleFullScreen(); });
// clang-format on

namespace kestrom::page {

namespace {

enum Geometry { kLeft, kTop, kWidth, kHeight };
enum FullScreen { kAvailable, kShown };
enum EntryState { kVisible, kChecked, kEnabled };

std::string languageHint(int which) {
    char text[64] = {};
    page_language_hint(which, text, int(sizeof text));
    return text;
}

}  // namespace

void createMember(int control, int index) {
    page_create_member(control, index);
}
int left(int control, int index) {
    return page_geometry(control, index, kLeft);
}
int top(int control, int index) {
    return page_geometry(control, index, kTop);
}
int width(int control, int index) {
    return page_geometry(control, index, kWidth);
}
int height(int control, int index) {
    return page_geometry(control, index, kHeight);
}
void setLeft(int control, int index, int pixels) {
    page_set_geometry(control, index, kLeft, pixels);
}
void setTop(int control, int index, int pixels) {
    page_set_geometry(control, index, kTop, pixels);
}
void setWidth(int control, int index, int pixels) {
    page_set_geometry(control, index, kWidth, pixels);
}
void setHeight(int control, int index, int pixels) {
    page_set_geometry(control, index, kHeight, pixels);
}
void setCaption(int control, int index, const std::string& caption) {
    page_set_caption(control, index, caption.c_str());
}
void setVisible(int control, int index, bool visible) {
    page_set_visible(control, index, visible);
}
void bringToFront(int control, int index) {
    page_bring_to_front(control, index);
}
void setAccessibleName(int control, int index, const std::string& name) {
    page_set_accessible(control, index, false, name.c_str());
}
void setAccessibleDescription(int control, int index, const std::string& text) {
    page_set_accessible(control, index, true, text.c_str());
}

int clientWidth() {
    return page_client_size(false);
}
int clientHeight() {
    return page_client_size(true);
}

void setBoxText(int box, std::string_view text) {
    page_set_box_text(box, text.data(), int(text.size()), false);
}
void appendBoxText(int box, std::string_view text) {
    page_set_box_text(box, text.data(), int(text.size()), true);
}
void cutBoxText(int box, int characters) {
    page_cut_box_text(box, characters);
}
bool takeBoxEdited(int box) {
    return page_take_box_edited(box) != 0;
}
void showBoxEnd(int box, bool end) {
    page_show_box_end(box, end);
}
void markBoxLine(int box, int line, int mark) {
    page_mark_box_line(box, line, mark);
}
void markDisc(int index, const std::string& description) {
    page_mark_disc(index, description.c_str());
}

void setCallPictureNames(const std::string& panel, const std::string& stack,
                         const std::string& tree) {
    page_set_call_picture_names(panel.c_str(), stack.c_str(), tree.c_str());
}
void showCallPicture(bool shown) {
    page_show_call_picture(shown);
}
void setCallPictureNote(const std::string& note) {
    page_set_call_picture_note(note.c_str());
}
void setCallFrameCount(int count, int moving) {
    page_set_call_frame_count(count, moving);
}
void setCallFrame(int depth, int row, const std::string& name, bool atWork,
                  const std::string& steps, const std::string& stepStates,
                  const std::string& waiting, const std::string& description, int moving) {
    page_set_call_frame(depth, row, name.c_str(), atWork, steps.c_str(), stepStates.c_str(),
                        waiting.c_str(), description.c_str(), moving);
}
void setCallNode(int row, int parentRow, const std::string& name, int state,
                 const std::string& stateText, int moves, bool folded, double x, int level,
                 int moving) {
    page_set_call_node(row, parentRow, name.c_str(), state, stateText.c_str(), moves, folded, x,
                       level, moving);
}
void removeCallNode(int row, int moving) {
    page_remove_call_node(row, moving);
}
void setCallTreeExtent(double width, int levels, int moving) {
    page_set_call_tree_extent(width, levels, moving);
}

void showMessage(const std::string& body, const std::string& title) {
    page_show_message(body.c_str(), title.c_str());
}
void setMessageButton(const std::string& caption) {
    page_set_message_button(caption.c_str());
}

void addMenu(int parent, int menu, const std::string& caption) {
    page_add_menu(parent, menu, caption.c_str());
}
void addEntry(int menu, int entry, const std::string& caption, std::string_view shown,
              std::string_view keys, EntryKind kind) {
    page_add_entry(menu, entry, caption.c_str(), shown.data(), int(shown.size()), keys.data(),
                   int(keys.size()), int(kind));
}
void addSeparator(int menu) {
    page_add_separator(menu);
}
void addKeys(std::string_view keys, int command) {
    page_add_keys(keys.data(), int(keys.size()), command);
}
void setEntryCaption(int entry, const std::string& caption) {
    page_set_entry_caption(entry, caption.c_str());
}
void setEntryVisible(int entry, bool visible) {
    page_set_entry_state(entry, kVisible, visible);
}
void setEntryChecked(int entry, bool checked) {
    page_set_entry_state(entry, kChecked, checked);
}
void setEntryEnabled(int entry, bool enabled) {
    page_set_entry_state(entry, kEnabled, enabled);
}

void scheduleTick(int milliseconds) {
    page_schedule_tick(milliseconds);
}
void cancelTick() {
    page_cancel_tick();
}

std::string requestedLanguage() {
    return languageHint(0);
}
std::string firstBrowserLanguage() {
    return languageHint(1);
}
void setLanguage(bool english, const std::string& title) {
    page_set_language(english, title.c_str());
}

void setFaces(const std::string& song, const std::string& boxes) {
    page_set_faces(song.c_str(), boxes.c_str());
}

void boardReady() {
    page_board_ready();
}

void showGlide(int index, double x, double y) {
    page_show_glide(index, x, y);
}
void endGlide(int index) {
    page_end_glide(index);
}
void requestGlideFrame() {
    page_request_glide_frame();
}
void cancelGlideFrame() {
    page_cancel_glide_frame();
}
double now() {
    return page_now();
}

void setTextSize(int percent) {
    page_set_text_size(percent);
}

std::optional<std::string> storedSetting(std::string_view key) {
    // Every setting is a short number or word; a longer text is no setting of this page's.
    char text[32] = {};
    const int bytes = page_stored_setting(key.data(), int(key.size()), text, int(sizeof text));
    if (bytes < 0) return std::nullopt;
    if (bytes >= int(sizeof text)) return std::string();
    return std::string(text, std::size_t(bytes));
}
void storeSetting(std::string_view key, const std::string& value) {
    page_store_setting(key.data(), int(key.size()), value.c_str());
}
bool prefersReducedMotion() {
    return page_prefers_reduced_motion() != 0;
}

bool fullScreenAvailable() {
    return page_full_screen(kAvailable) != 0;
}
bool fullScreen() {
    return page_full_screen(kShown) != 0;
}
void toggleFullScreen() {
    page_toggle_full_screen();
}

}  // namespace kestrom::page
