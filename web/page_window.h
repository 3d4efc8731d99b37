#pragma once
// Kestrom as one web page: the board, the two logs, the move counter and the menu bar. It owns
// the game state for the page's whole life and routes every menu command, key, pointer event on
// a disc, change of the browser window's size and step of a self-running demonstration to the
// game, as the desktop window does. Every one of these events first lands a gliding disc.

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "auto_runner.h"
#include "game_state.h"
#include "page_menu.h"
#include "program_play.h"
#include "program_run.h"
#include "program_words.h"
#include "view_settings.h"
#include "web_board_view.h"

namespace kestrom {

// What happened to a disc under the pointer.
enum class DiscPointer { Down = 0, Move = 1, Up = 2, Cancel = 3 };

class PageWindow {
  public:
    // The page in English, or in Chinese, the language the texts are written in.
    explicit PageWindow(bool english);

    // A menu entry clicked or a key pressed, by the command's number.
    void command(int id);
    // x and y are CSS pixels inside the disc; `buttons` as the game reads them (1 left, 2 right,
    // 4 middle, added together). A cancelled pointer (the browser took the gesture over) ends
    // the drag with the disc back in its place.
    void discPointer(int index, DiscPointer event, int buttons, double x, double y);
    void resized();
    void tick();
    // A display frame while a disc glides, at `now` on the page's clock.
    void glideFrame(double now) { view_->glideFrame(now); }
    // Opens the prepared moment of the page's address, once the page has started.
    void openAddressMoment();
    // Any other key or press on the page: a gliding disc lands before it acts.
    void landGlide() { view_->landGlide(); }
    // The page entered or left the browser's full screen.
    void fullScreenChanged();
    // The divider between the board and the recursion picture dragged or moved by keyboard: the
    // picture's share of the window, in percent (0 for its default room), kept for next time.
    void setCallPictureShare(int share);
    // A click or tap on a box of the call tree: the decomposition goes back to where that call
    // opened, as any command, stopping a run first.
    void goBackToCall(int row);
    // The program panel: Run and Stop (buttons, or Ctrl+Enter), the run's protocol lines come in,
    // and the run has ended.
    void runProgram();
    void stopProgram();
    void stepProgram();
    void programLines();
    void programEnded();

  private:
    // The program panel beside the board (page_program.cpp), and the program in the board's link:
    // added to it, and taken out of an address to open (false for one that cannot be read, with
    // a box saying why).
    void createProgramEntry(int practiceMenu);
    void toggleProgramPanel();
    void showProgramPanel(bool shown);
    bool addProgramToLink(std::string& fields);
    bool takeLinkProgram(std::vector<std::pair<std::string, std::string>>& fields,
                         std::optional<std::string>& program);
    void openLinkProgram(const std::string& program);
    // A run's record played on the board at the runs' pace, ended where it stands, and shown in
    // the panel: the output, and the result line once played whole.
    void startProgramRun();
    void playProgramPace();
    void endProgramPlay();
    void showProgramPlay();
    // The Practice menu, the board's link, and the practice line's room.
    void createPracticeMenu();
    void copyLink();
    void reservePracticeLine();
    void createMenu();
    void createKeyboardCommands(int gameMenu);
    void createHistoryCommands(int gameMenu);
    void createRunCommands(int solutionMenu, int recursionMenu);
    // An entry of `menu` (or, with menu -1, keys of the whole page) that stops a running
    // demonstration and then gives the game's command.
    int addCommand(int menu, const CatalogueText& caption, std::string_view keys,
                   std::function<void(GameState&, BoardView&)> command);
    std::string caption(const CatalogueText& text) const { return language_.text(text); }
    void chooseSpeed(std::size_t speed);  // index into kRunSpeeds, remembered
    void showSpeed(std::size_t speed);
    void showRunState();
    // The View menu: moves that glide, the text size, the recursion picture and full screen, all
    // remembered but the last.
    void createViewMenu();
    void applyViewSettings();
    void toggleGlides();
    void setTextSize(int percent);
    // The recursion picture beside the board, shown or hidden, and the board laid out in the
    // room left to it.
    void toggleCallPicture();
    void showCallPicture();
    void tellCallPicture();
    // Runs one event handler of the game, then brings the text boxes and the menu up to date.
    void route(const std::function<void()>& handler);

    const Language& language_;
    const ProgramWords programWords_;
    std::unique_ptr<GameState> state_;
    PageMenu menu_;
    std::unique_ptr<WebBoardView> view_;
    AutoRunner autoRun_;
    int demonstrationRun_ = -1;
    int decompositionRun_ = -1;
    std::vector<int> speedEntries_;
    ViewSettings viewSettings_;
    int glidesEntry_ = -1;
    int fullScreenEntry_ = -1;
    int callPictureEntry_ = -1;
    std::mt19937 random_;  // random positions to solve
    bool practiceLineReserved_ = false;
    int programEntry_ = -1;
    bool programPanelShown_ = false;
    bool programRunning_ = false;  // the page's Python runs the program
    bool programPacing_ = false;   // its record plays on the board, a move a step
    bool programStepping_ = false;  // it plays a move a press of 单步运行
    int programDiscs_ = 0;         // the discs the latest run had
    std::string programRun_;       // and its program, as it was when it started
    RunRecordReader programReader_;
    ProgramPlay programPlay_;
};

}  // namespace kestrom
