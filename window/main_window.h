#pragma once
// Kestrom's one window: the board, the two logs, the move counter and the menu. It owns the
// game state for its whole life and routes every menu command, shortcut, mouse event on a
// disc and resize to the game.

#include <QMainWindow>
#include <functional>
#include <memory>

#include "game_state.h"
#include "qt_board_view.h"

namespace kestrom {

class MainWindow : public QMainWindow {
  public:
    MainWindow();
    ~MainWindow() override;

    const GameState& state() const { return *state_; }
    QtBoardView& view() { return *view_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void createControls();
    void createMenu();
    void addCommand(QMenu* menu, const char* name, const char* caption, int functionKey,
                    void (*command)(GameState&, BoardView&));
    void onDiscMouse(int index, DiscLabel::Event event, int buttons, double x, double y);
    // Runs one event handler of the game, then brings the text boxes up to date.
    void route(const std::function<void()>& handler);

    std::unique_ptr<GameState> state_;
    Controls controls_;
    std::unique_ptr<QtBoardView> view_;
    bool loaded_ = false;
};

}  // namespace kestrom
