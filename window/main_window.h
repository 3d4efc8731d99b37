#pragma once
// Kestrom's one window: the board, the two logs, the move counter and the menu. It owns the
// game state for its whole life and routes every menu command, shortcut, mouse event on a
// disc, resize and step of a self-running demonstration to the game.

#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "auto_run_timer.h"
#include "call_picture_divider.h"
#include "call_picture_panel.h"
#include "call_picture_window.h"
#include "game_state.h"
#include "practice_line.h"
#include "program_panel.h"
#include "qt_board_view.h"
#include "view_settings.h"

namespace kestrom {

class MainWindow : public QMainWindow {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

  public:
    MainWindow();
    ~MainWindow() override;

    const GameState& state() const { return *state_; }
    QtBoardView& view() { return *view_; }
    const AutoRunTimer& autoRun() const { return *autoRun_; }
    // How the board is shown: text size, glides and the runs' pace, as last chosen.
    const ViewSettings& viewSettings() const { return settings_; }

    // Opens the moment a lesson prepared on the command line ("--discs 5 --position 13312",
    // "--discs 4 --practice follow"), given the arguments after the program's name once Qt has
    // taken its own. A malformed one is explained in the game's box and the board stays.
    void openCommandLine(const std::vector<std::string>& arguments);
    // The random positions of 随机局面 drawn anew from `seed`: one seed, one series of positions.
    void seedRandomPositions(std::uint32_t seed) { random_.seed(seed); }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Any key or click anywhere in the program first lands a gliding disc.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void createMenu();
    void createRunCommands(QMenu* solve, QMenu* resolve);
    void createKeyboardCommands(QMenu* begin);
    void createHistoryCommands(QMenu* begin);
    // The View menu: glides, the text size and full screen.
    void createViewCommands();
    // The Practice menu and the practice line.
    void createPracticeCommands();
    // Keeps the practice line's room while a practice is under way, growing the window by it
    // where the screen allows, and lays the board out in the rest.
    void showPracticeRoom();
    // An entry of `menu` (or, with none, a shortcut of the whole window) that stops a running
    // demonstration and then gives the game's command.
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption, QKeySequence key,
                        std::function<void(GameState&, BoardView&)> command);
    void showRunState();
    // Greys out the undo and redo entries while there is nothing to take back or make again.
    void showHistoryState();
    void onDiscMouse(int index, DiscLabel::Event event, int buttons, double x, double y);
    // Shows the board's texts at `percent` of their size, with one layout of the board.
    void setTextSize(int percent);
    // Greys out 放大 at the largest size and 缩小 at the smallest.
    void showTextSizeState();
    // Keeps the window large enough for the texts at `percent`.
    void fitWindowToText(int percent);
    void setGlides(bool on);
    void setRunSpeed(int speed);
    void setFullScreen(bool on);
    // The recursion picture beside the board (F10) or in its own window: made hidden or shown,
    // and where, as last chosen.
    void createCallPicture();
    void setCallPicture(bool on);
    void setCallPictureWindow(bool own);
    // Puts the picture where it is to be: hidden, beside the board (the window growing by its
    // room or shrinking back as far as the screen allows), or in its own window.
    void standCallPicture(bool shown, bool own);
    bool callPictureBeside() const;
    // The pixels the divider and the picture take at the right of the client area while the
    // picture stands beside the board; the board lays out in the rest.
    int roomBesideBoard() const;
    // The picture's width beside the board in a client area `clientWidth` pixels wide: its share
    // of it once the divider was dragged, else its default room (CallPicturePanel::wantedWidth),
    // the board keeping its least width and the picture its own.
    int callPictureWidth(int clientWidth) const;
    // The client width at which a board `boardWidth` pixels wide has the picture beside it.
    int clientWidthWithPicture(int boardWidth) const;
    // The board's least width in pixels: for its text, and the least it lays out in at all.
    int leastBoardWidth() const;
    // The divider dragged to `x` in the client area: the picture takes the rest, as its share.
    void dragDivider(int x);
    // Gives the picture and the divider their part of the client area, at the right, while the
    // picture stands beside the board.
    void placeCallPicture();
    // A window the program grew or brought back from full screen stays whole on its screen.
    void keepOnScreen();
    // Keeps the settings for the next start.
    void rememberSettings();
    // Runs one event handler of the game, then brings the text boxes up to date.
    void route(const std::function<void()>& handler);

    std::unique_ptr<GameState> state_;
    Controls controls_;
    std::unique_ptr<QtBoardView> view_;
    AutoRunTimer* autoRun_ = nullptr;
    QAction* demonstrationRun_ = nullptr;
    QAction* decompositionRun_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* largerText_ = nullptr;
    QAction* smallerText_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QAction* callPictureEntry_ = nullptr;
    CallPicturePanel* picture_ = nullptr;
    CallPictureDivider* divider_ = nullptr;
    QAction* callPictureWindowEntry_ = nullptr;
    CallPictureWindow* pictureWindow_ = nullptr;  // made the first time the picture goes there
    QByteArray pictureGeometry_;                  // where that window stood, as saved
    int boardLeast_ = 0;  // the board's smallest width in pixels at the text size chosen
    ViewSettings settings_;
    bool maximizedBeforeFullScreen_ = false;
    bool loaded_ = false;
    PracticeLine* practiceLine_ = nullptr;
    int practiceRoom_ = 0;    // the pixels of the line's room the board was last laid out with
    int practiceGrowth_ = 0;  // the pixels the window grew by to make that room
    std::mt19937 random_;     // draws the random positions
    ProgramPanel* program_ = nullptr;  // 写程序, made when first opened

  public:
    // 写程序: the program panel, made and shown.
    ProgramPanel& showProgramPanel();
};

}  // namespace kestrom
