// The page's program panel: Practice › Write the program opens an editor beside the board in
// which pupils write the recursion in Python, and Run runs it in the page's own Python (a
// worker, see page_program_runner.js). The run's record comes back here line by line; the
// program travels in the board's link.

#include "page_program_calls.h"
#include "page_calls.h"
#include "page_window.h"
#include "program_play.h"
#include "resize.h"

namespace kestrom {

namespace {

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

// What the page saw of a run whose record has no last word of its own.
RunFault endingSeen(ProgramRunEnd end) {
    switch (end) {
        case ProgramRunEnd::RanToEnd:
            return RunFault::None;
        case ProgramRunEnd::Stopped:
            return RunFault::Stopped;
        case ProgramRunEnd::Quiet:
            return RunFault::Time;
        case ProgramRunEnd::Broken:
            break;
    }
    return RunFault::Crashed;
}

}  // namespace

void PageWindow::createProgramEntry(int practiceMenu) {
    programEntry_ = menu_.addEntry(
        practiceMenu, programWords_.writeProgramEntry, "Control+F7",
        [this] { route([this] { toggleProgramPanel(); }); }, page::EntryKind::CheckBox);
    const int discs = state_->discCount == 0 ? kDiscsBeforeAnyChosen : state_->discCount;
    page::setProgramPanelTexts({programWords_.writeProgramEntry, programWords_.editorName,
                                programWords_.resultName, programWords_.outputName,
                                programWords_.runEntry, programWords_.stopEntry,
                                programWords_.stepEntry, starterProgram(programWords_, discs)});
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

// Before any disc count is chosen a program runs with three discs, as in the window. A new run
// ends what is left of the last one's play first; a run under way is left to finish or to be
// stopped.
void PageWindow::runProgram() {
    if (programRunning_) return;
    programStepping_ = false;
    startProgramRun();
}

// Run step by step: the next move of the record, one a press; the first press runs the program,
// and a press while the record plays at the runs' pace holds it there.
void PageWindow::stepProgram() {
    if (programRunning_) return;
    if (programPlay_.record.empty() || programPlay_.finished) {
        programStepping_ = true;
        startProgramRun();
        return;
    }
    programStepping_ = true;
    if (programPacing_) {
        programPacing_ = false;
        page::cancelTick();
    }
    view_->landGlide();
    route([this] { playProgramStep(*state_, *view_, programPlay_, programWords_); });
    showProgramPlay();
}

void PageWindow::startProgramRun() {
    autoRun_.stop();
    endProgramPlay();
    view_->landGlide();
    programRunning_ = true;
    programReader_ = RunRecordReader{};
    programDiscs_ = state_->discCount > 0 ? state_->discCount : kDiscsBeforeAnyChosen;
    programRun_ = page::programText();  // what the record speaks of, whatever is typed meanwhile
    page::markProgramLine(0);
    page::setProgramOutput("");
    page::setProgramResult(programWords_.running);
    page::runProgram(programDiscs_);
}

// Stop ends the run at once; once its record plays on the board, the play stops where it stands,
// the moves made staying.
void PageWindow::stopProgram() {
    if (programRunning_) {
        page::stopProgram();
        return;
    }
    if (programPlay_.record.empty() || programPlay_.finished) return;
    programPacing_ = false;
    page::cancelTick();
    stopProgramPlay(programPlay_, programWords_);
    showProgramPlay();
}

// The run's record as the harness writes it (game/program_harness.py), read as it comes.
void PageWindow::programLines() {
    programReader_.feed(page::takeProgramLines());
}

// The run has ended: its record plays on the board at the runs' pace, one move a step, or its
// first move alone for Run step by step.
void PageWindow::programEnded() {
    programRunning_ = false;
    programReader_.finish();
    const RunFault ending = endingSeen(ProgramRunEnd(page::programEnding()));
    route([this, ending] {
        startProgramPlay(*state_, *view_, programPlay_, programRun_, Int16(programDiscs_),
                         programReader_.events(), ending);
    });
    if (programStepping_) {
        route([this] { playProgramStep(*state_, *view_, programPlay_, programWords_); });
        showProgramPlay();
        return;
    }
    programPacing_ = true;
    playProgramPace();
}

// One step of the record's play, and the next one timed, until the record has played whole.
void PageWindow::playProgramPace() {
    view_->landGlide();
    bool more = false;
    route([this, &more] { more = playProgramStep(*state_, *view_, programPlay_, programWords_); });
    showProgramPlay();
    programPacing_ = more;
    if (more) page::scheduleTick(autoRun_.interval());
}

// A demonstration or another command given while the record plays takes the board over: the
// play ends there.
void PageWindow::endProgramPlay() {
    if (programPlay_.record.empty() || programPlay_.finished) return;
    programPacing_ = false;
    stopProgramPlay(programPlay_, programWords_);
    showProgramPlay();
}

// What the record has printed so far, and, once it has played up to its end or fault, how the
// run ended with the program's line it speaks of marked.
void PageWindow::showProgramPlay() {
    std::string output = programPlay_.output;
    if (programPlay_.outputCut) output += programWords_.outputCut;
    page::setProgramOutput(output);
    page::setProgramPlaying(!programPlay_.record.empty() && !programPlay_.finished);
    if (!programPlay_.finished) return;
    page::setProgramResult(programPlay_.resultLine);
    page::markProgramLine(programPlay_.markedLine);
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
