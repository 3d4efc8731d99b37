// The page's program panel: 练习 › 写程序 opens an editor beside the board in which pupils write
// the recursion in Python, and 运行 runs it in the page's own Python (a worker, see
// page_program_runner.js). The run's record comes back here line by line; the program travels in
// the board's link.

#include "page_program_calls.h"
#include "page_window.h"
#include "resize.h"

namespace kestrom {

namespace {

//: The practice menu's entry that opens the panel where pupils write their own program
constexpr CatalogueText kWriteProgramCaption = catalogueText("Program", "写程序");
constexpr CatalogueText kEditorName = catalogueText("Program", "代码");
constexpr CatalogueText kResultName = catalogueText("Program", "运行结果");
constexpr CatalogueText kRunCaption = catalogueText("Program", "运行");
constexpr CatalogueText kStopCaption = catalogueText("Program", "停止");
//: The program the editor starts with; %1 is the disc count chosen. Keep it valid Python.
constexpr CatalogueText kStarterProgram =
    catalogueText("Program",
                  "# move(from, to) 把 from 号柱最上面的盘子移到 to 号柱（柱子是 1、2、3）。\n"
                  "# discs 是选好的盘子个数（现在是 %1 个）。\n"
                  "\n"
                  "# 把 n 个盘子从 a 号柱借助 b 号柱移到 c 号柱：\n"
                  "def tolvar(n, a, b, c):\n"
                  "    if n == 1:\n"
                  "        move(a, c)\n"
                  "    else:\n"
                  "        # 在这里写出 n 大于 1 的情况\n"
                  "        pass\n"
                  "\n"
                  "\n"
                  "tolvar(discs, 1, 2, 3)\n");
constexpr CatalogueText kRunning = catalogueText("Program", "正在运行……");
// The harness had its last word: the program's end or its fault, which the game tells once it
// has played the record.
constexpr CatalogueText kRanToEnd = catalogueText("Program", "运行结束。");
constexpr CatalogueText kStopped = catalogueText("Program", "程序已停止。");
constexpr CatalogueText kTooLong =
    catalogueText("Program", "程序运行太久，3秒内没有移动盘子，已被停止。");
constexpr CatalogueText kBroken = catalogueText("Program", "Python 意外结束了，程序没有运行完。");
constexpr CatalogueText kLinkProgramTooLong =
    catalogueText("Program", "链接里的程序太长，读不出来。页面没有改变。");
constexpr CatalogueText kLinkProgramGarbled = catalogueText(
    "Program", "链接里的程序读不出来：链接可能没有复制完整，或被改动过。页面没有改变。");
constexpr CatalogueText kProgramTooLongForLink =
    catalogueText("Program", "程序太长，放不进链接。链接没有复制。");

// The longest program value a link may carry, as written in it (percent-encoded): about ten
// thousand characters of Latin text, a third of that in Chinese, and an address every browser
// takes whole.
constexpr std::size_t kLinkProgramLength = 30000;

constexpr int kDiscsBeforeAnyChosen = 3;

// How a run ended, as the page reports it.
enum class ProgramRunEnd { RanToEnd = 0, Stopped = 1, Quiet = 2, Broken = 3 };

}  // namespace

void PageWindow::createProgramEntry(int practiceMenu) {
    programEntry_ = menu_.addEntry(
        practiceMenu, caption(kWriteProgramCaption), "Control+F7",
        [this] { route([this] { toggleProgramPanel(); }); }, page::EntryKind::CheckBox);
    const int discs = state_->discCount == 0 ? kDiscsBeforeAnyChosen : state_->discCount;
    page::setProgramPanelTexts({caption(kWriteProgramCaption), caption(kEditorName),
                                caption(kResultName), caption(kRunCaption), caption(kStopCaption),
                                fill(caption(kStarterProgram), {std::to_string(discs)})});
}

void PageWindow::toggleProgramPanel() {
    showProgramPanel(!programPanelShown_);
}

// The panel takes its room from the board's at once, and the board is laid out in what is left.
void PageWindow::showProgramPanel(bool shown) {
    programPanelShown_ = shown;
    menu_.setChecked(programEntry_, shown);
    page::showProgramPanel(shown);
    layOutBoard(*state_, *view_);
}

// Before any disc count is chosen a program runs with three discs, as in the window; a run under
// way is left to finish or to be stopped.
void PageWindow::runProgram() {
    if (programRunning_) return;
    autoRun_.stop();
    view_->landGlide();
    programRunning_ = true;
    programRecord_.clear();
    page::setProgramResult(caption(kRunning));
    page::runProgram(state_->discCount > 0 ? state_->discCount : kDiscsBeforeAnyChosen);
}

void PageWindow::stopProgram() {
    if (programRunning_) page::stopProgram();
}

// The run's record as the harness writes it (game/program_harness.py), kept whole for the game
// to play once the run has ended.
void PageWindow::programLines() {
    programRecord_ += page::takeProgramLines();
}

void PageWindow::programEnded() {
    programRunning_ = false;
    const CatalogueText* said = &kBroken;
    switch (ProgramRunEnd(page::programEnding())) {
        case ProgramRunEnd::RanToEnd:
            said = &kRanToEnd;
            break;
        case ProgramRunEnd::Stopped:
            said = &kStopped;
            break;
        case ProgramRunEnd::Quiet:
            said = &kTooLong;
            break;
        case ProgramRunEnd::Broken:
            break;
    }
    page::setProgramResult(caption(*said));
}

// The link carries the program while the panel shows; a program too long for a link is said so,
// and nothing is copied.
bool PageWindow::addProgramToLink(std::string& fields) {
    if (!programPanelShown_) return true;
    const std::string value = page::programLinkValue();
    if (value.size() > kLinkProgramLength) {
        view_->showMessage(caption(kProgramTooLongForLink), view_->words().preparedMomentTitle);
        return false;
    }
    fields += (fields.empty() ? "program=" : "&program=") + value;
    return true;
}

// Takes the program field out of a link's fields. False, with a box saying why, for one that
// cannot be read: too long, two of them, or escapes that spell no text.
bool PageWindow::takeLinkProgram(std::vector<std::pair<std::string, std::string>>& fields,
                                 std::optional<std::string>& program) {
    int found = 0;
    std::string value, text;
    std::erase_if(fields, [&](const std::pair<std::string, std::string>& field) {
        if (field.first != "program") return false;
        found += 1;
        value = field.second;
        return true;
    });
    if (found == 0) return true;
    const CatalogueText* refusal = nullptr;
    if (found > 1)
        refusal = &kLinkProgramGarbled;
    else if (value.size() > kLinkProgramLength)
        refusal = &kLinkProgramTooLong;
    else if (!page::readProgramLinkValue(value, text))
        refusal = &kLinkProgramGarbled;
    if (refusal) {
        route([this, refusal] {
            view_->showMessage(caption(*refusal), view_->words().preparedMomentTitle);
        });
        return false;
    }
    program = std::move(text);
    return true;
}

// A link's program goes into the editor, which opens to show it.
void PageWindow::openLinkProgram(const std::string& program) {
    page::setProgram(program);
    if (!programPanelShown_) route([this] { showProgramPanel(true); });
}

}  // namespace kestrom
