// The program panel's calls into the page script: each hands its arguments to the page object
// (KestromPage), as the board's calls do.

#include "page_program_calls.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, page_set_program_panel_texts, (const char* panel, const char* editor,
                                           const char* result, const char* output,
                                           const char* run, const char* stop,
                                           const char* step, const char* starter), {
    KestromPage.setProgramPanelTexts(UTF8ToString(panel), UTF8ToString(editor),
                                     UTF8ToString(result), UTF8ToString(output),
                                     UTF8ToString(run), UTF8ToString(stop), UTF8ToString(step),
                                     UTF8ToString(starter));
});
EM_JS(void, page_show_program_panel, (int shown), { KestromPage.showProgramPanel(shown != 0); });
EM_JS(void, page_run_program, (int discs), { KestromPage.runProgram(discs); });
EM_JS(void, page_stop_program, (), { KestromPage.stopProgram(); });
EM_JS(int, page_program_ending, (), { return KestromPage.programEnding(); });
// The length in bytes first (out null), then the text into a buffer of that many bytes and one.
// which: 0 the run's lines received, taken; 1 the program as the link carries it; 2 the program
// a link value spells ("" and -1 where it spells none); 3 the editor's program.
EM_JS(int, page_program_text, (int which, const char* value, char* out, int size), {
    if (!out) Module.kestromProgramText = KestromPage.programText(which, UTF8ToString(value));
    const text = Module.kestromProgramText;
    if (text === null) return -1;
    if (out) stringToUTF8(text, out, size);
    return lengthBytesUTF8(text);
});
EM_JS(void, page_set_program_result, (const char* text), {
    KestromPage.setProgramResult(UTF8ToString(text));
});
EM_JS(void, page_set_program_output, (const char* text), {
    KestromPage.setProgramOutput(UTF8ToString(text));
});
EM_JS(void, page_mark_program_line, (int line), { KestromPage.markProgramLine(line); });
EM_JS(void, page_set_program_playing, (int playing), {
    KestromPage.setProgramPlaying(playing != 0);
});
EM_JS(void, page_set_program, (const char* program), {
    KestromPage.setProgram(UTF8ToString(program));
});
// clang-format on

namespace kestrom::page {

namespace {

bool programText(int which, const std::string& value, std::string& text) {
    const int bytes = page_program_text(which, value.c_str(), nullptr, 0);
    if (bytes < 0) return false;
    text.assign(std::size_t(bytes), '\0');
    page_program_text(which, value.c_str(), text.data(), bytes + 1);
    return true;
}

}  // namespace

void setProgramPanelTexts(const ProgramPanelTexts& t) {
    page_set_program_panel_texts(t.panel.c_str(), t.editor.c_str(), t.result.c_str(),
                                 t.output.c_str(), t.run.c_str(), t.stop.c_str(),
                                 t.step.c_str(), t.starter.c_str());
}
void showProgramPanel(bool shown) {
    page_show_program_panel(shown);
}
void runProgram(int discs) {
    page_run_program(discs);
}
void stopProgram() {
    page_stop_program();
}
std::string takeProgramLines() {
    std::string lines;
    programText(0, "", lines);
    return lines;
}
int programEnding() {
    return page_program_ending();
}
void setProgramResult(const std::string& text) {
    page_set_program_result(text.c_str());
}
void setProgramPlaying(bool playing) {
    page_set_program_playing(playing);
}
void setProgramOutput(const std::string& text) {
    page_set_program_output(text.c_str());
}
void markProgramLine(int line) {
    page_mark_program_line(line);
}
std::string programText() {
    std::string program;
    programText(3, "", program);
    return program;
}
std::string programLinkValue() {
    std::string value;
    programText(1, "", value);
    return value;
}
bool readProgramLinkValue(const std::string& value, std::string& program) {
    return programText(2, value, program);
}
void setProgram(const std::string& program) {
    page_set_program(program.c_str());
}

}  // namespace kestrom::page
