// The page's menu bar and keys: every command of the desktop window but its quit command, in the
// same order, with the same shortcuts.

#include "board.h"
#include "demo.h"
#include "hint.h"
#include "history.h"
#include "introduction.h"
#include "keyboard.h"
#include "listing.h"
#include "page_settings.h"
#include "page_window.h"
#include "trace.h"

namespace kestrom {

int PageWindow::addCommand(int menu, const CatalogueText& text, std::string_view keys,
                           std::function<void(GameState&, BoardView&)> command) {
    auto give = [this, command = std::move(command)] {
        autoRun_.stop();  // any other command ends a self-running demonstration first,
        endProgramPlay();  // and the play of a pupil's run
        route([this, &command] { command(*state_, *view_); });
    };
    if (menu < 0) {
        menu_.addKeys(keys, give);
        return -1;
    }
    return menu_.addEntry(menu, caption(text), keys, give);
}

void PageWindow::createMenu() {
    const int game =
        menu_.addMenu(PageMenu::kMenuBar, caption(catalogueText("MainWindow", "开始游戏")));
    addCommand(game, catalogueText("MainWindow", "游戏介绍"), "F1",
               [](GameState&, BoardView& v) { showIntroduction(v); });
    const int discCounts = menu_.addMenu(game, caption(catalogueText("MainWindow", "选择盘数")));
    view_ = std::make_unique<WebBoardView>(wordsIn(language_), menu_, discCounts, [this](int n) {
        autoRun_.stop();
        route([this, n] { chooseDiscCount(*state_, *view_, Int16(n)); });
    });
    view_->addDiscCountEntry(1, view_->words().discCountEntry(1));
    addCommand(game, catalogueText("MainWindow", "重新加载"), "F2", startAgain);

    const int solve =
        menu_.addMenu(PageMenu::kMenuBar, caption(catalogueText("MainWindow", "游戏解密")));
    addCommand(solve, catalogueText("MainWindow", "最少步数"), "F3",
               [](GameState& s, BoardView& v) { showMinimumMoves(s, v); });
    addCommand(solve, catalogueText("MainWindow", "游戏破解"), "F4", listSolution);
    addCommand(solve, catalogueText("MainWindow", "单步演示"), "F5", demonstrationStep);

    const int resolve =
        menu_.addMenu(PageMenu::kMenuBar, caption(catalogueText("MainWindow", "递归分解")));
    addCommand(resolve, catalogueText("MainWindow", "单步分解"), "F6", decompositionStep);

    createKeyboardCommands(game);
    createHistoryCommands(game);
    createRunCommands(solve, resolve);
    createPracticeMenu();
    // The desktop's quit command has no entry here: a page is closed with its tab, and the View
    // menu, which comes before it on the desktop, ends the menu bar.
    createViewMenu();
}

// Playing from the keyboard: the peg keys and Escape work wherever the focus is in the page, the
// text boxes included; the help entry ends the game menu.
void PageWindow::createKeyboardCommands(int gameMenu) {
    menu_.addSeparator(gameMenu);
    addCommand(gameMenu, catalogueText("MainWindow", "键盘操作"), "Shift+F1",
               [](GameState&, BoardView& v) { showKeyboardHelp(v); });
    const char* pegKeys[] = {"F7", "F8", "F9"};
    for (Int16 peg = 1; peg <= 3; ++peg)
        addCommand(-1, {}, pegKeys[peg - 1],
                   [peg](GameState& s, BoardView& v) { pegKey(s, v, peg); });
    addCommand(-1, {}, "Escape", putBackLiftedDisc);
}

// Taking a step back and making it again end the game menu, greyed while they have nothing to
// do. A text box with typing of its own to undo or redo keeps the keys for it (the page script
// decides, as only it sees the typing).
void PageWindow::createHistoryCommands(int gameMenu) {
    menu_.addSeparator(gameMenu);
    const int undo =
        addCommand(gameMenu, catalogueText("MainWindow", "撤销"), "Control+Z", undoStep);
    const int redo = addCommand(gameMenu, catalogueText("MainWindow", "重做"),
                                "Control+Y Control+Shift+Z", redoStep);
    menu_.setEnabledWhen(undo, [this] { return canUndo(*state_); });
    menu_.setEnabledWhen(redo, [this] { return canRedo(*state_); });
}

// The self-running demonstrations, their pace, and the hint.
void PageWindow::createRunCommands(int solve, int resolve) {
    auto runEntry = [this](int menu, const CatalogueText& text, std::string_view keys,
                           AutoRun run) {
        menu_.addSeparator(menu);
        // Checked while it runs.
        return menu_.addEntry(
            menu, caption(text), keys, [this, run] { autoRun_.toggle(run); },
            page::EntryKind::CheckBox);
    };
    demonstrationRun_ = runEntry(solve, catalogueText("MainWindow", "自动演示"), "Shift+F5",
                                 AutoRun::Demonstration);

    // The pace is a setting of the runs, not a command: choosing it keeps a run going.
    const int speed = menu_.addMenu(solve, caption(catalogueText("MainWindow", "演示速度")));
    for (std::size_t k = 0; k < std::size(kRunSpeeds); ++k) {
        speedEntries_.push_back(menu_.addEntry(
            speed, caption(kRunSpeeds[k].caption), "", [this, k] { chooseSpeed(k); },
            page::EntryKind::Radio));
        menu_.setChecked(speedEntries_.back(), int(k) == kDefaultRunSpeed);
    }

    addCommand(solve, catalogueText("MainWindow", "下一步提示"), "F12",
               [](GameState& s, BoardView& v) { showHint(s, v); });

    decompositionRun_ = runEntry(resolve, catalogueText("MainWindow", "自动分解"), "Shift+F6",
                                 AutoRun::Decomposition);
}

void PageWindow::chooseSpeed(std::size_t k) {
    showSpeed(k);
    viewSettings_.runSpeed = int(k);
    rememberViewSettings(viewSettings_);
}

void PageWindow::showSpeed(std::size_t k) {
    for (std::size_t j = 0; j < speedEntries_.size(); ++j)
        menu_.setChecked(speedEntries_[j], j == k);
    autoRun_.setInterval(kRunSpeeds[k].milliseconds);
}

}  // namespace kestrom
