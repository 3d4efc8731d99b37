// The menu bar and the window-wide keys: every command the user can give, with its shortcut.

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>

#include "board.h"
#include "demo.h"
#include "hint.h"
#include "history.h"
#include "introduction.h"
#include "keyboard.h"
#include "listing.h"
#include "main_window.h"
#include "trace.h"

namespace kestrom {

namespace {

QMenu* submenu(QWidget* parent, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

QAction* MainWindow::addCommand(QMenu* menu, const char* name, const QString& caption,
                                QKeySequence key,
                                std::function<void(GameState&, BoardView&)> command) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    if (menu)
        menu->addAction(action);
    else
        addAction(action);  // a shortcut of the whole window, with no entry
    connect(action, &QAction::triggered, this, [this, command] {
        autoRun_->stop();  // any other command ends a self-running demonstration first
        route([this, &command] { command(*state_, *view_); });
    });
    return action;
}

void MainWindow::createMenu() {
    QMenu* begin = submenu(this, "gameMenu", tr("开始游戏"));
    menuBar()->addMenu(begin);
    addCommand(begin, "introduction", tr("游戏介绍"), Qt::Key_F1,
               [](GameState&, BoardView& v) { showIntroduction(v); });
    controls_.discCountMenu = submenu(begin, "discCountMenu", tr("选择盘数"));
    begin->addMenu(controls_.discCountMenu);
    addDiscCountEntry(controls_, 1, QString::fromStdString(view_->words().discCountEntry(1)));
    addCommand(begin, "startAgain", tr("重新加载"), Qt::Key_F2, startAgain);

    QMenu* solve = submenu(this, "solutionMenu", tr("游戏解密"));
    menuBar()->addMenu(solve);
    addCommand(solve, "minimumMoves", tr("最少步数"), Qt::Key_F3,
               [](GameState& s, BoardView& v) { showMinimumMoves(s, v); });
    addCommand(solve, "listSolution", tr("游戏破解"), Qt::Key_F4, listSolution);
    addCommand(solve, "demonstrationStep", tr("单步演示"), Qt::Key_F5, demonstrationStep);

    QMenu* resolve = submenu(this, "recursionMenu", tr("递归分解"));
    menuBar()->addMenu(resolve);
    addCommand(resolve, "decompositionStep", tr("单步分解"), Qt::Key_F6, decompositionStep);

    createKeyboardCommands(begin);
    createHistoryCommands(begin);
    createRunCommands(solve, resolve);
    createPracticeCommands();
    createViewCommands();

    // Ends the program at once, whatever game or demonstration is under way.
    QAction* exit = menuBar()->addAction(tr("退出"));
    exit->setObjectName(QStringLiteral("quit"));
    connect(exit, &QAction::triggered, this, [this] {
        autoRun_->stop();
        close();
        QApplication::quit();
    });
}

// Playing from the keyboard: the peg keys and Escape work wherever the focus is in the
// window, the text boxes included; the help entry ends the game menu.
void MainWindow::createKeyboardCommands(QMenu* begin) {
    begin->addSeparator();
    addCommand(begin, "keyboardHelp", tr("键盘操作"), Qt::SHIFT | Qt::Key_F1,
               [](GameState&, BoardView& v) { showKeyboardHelp(v); });
    const Qt::Key pegKeys[] = {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9};
    for (Int16 peg = 1; peg <= 3; ++peg) {
        const QByteArray name = controlName("pegKey", peg).toLatin1();
        addCommand(nullptr, name.constData(), QString(), pegKeys[peg - 1],
                   [peg](GameState& s, BoardView& v) { pegKey(s, v, peg); });
    }
    addCommand(nullptr, "putBack", QString(), Qt::Key_Escape, putBackLiftedDisc);
}

// Taking a step back and making it again end the game menu. The keys are the window's, but a
// text box with the focus keeps Ctrl+Z and Ctrl+Y for what is typed into it.
void MainWindow::createHistoryCommands(QMenu* begin) {
    begin->addSeparator();
    undo_ = addCommand(begin, "undo", tr("撤销"), Qt::CTRL | Qt::Key_Z, undoStep);
    redo_ = addCommand(begin, "redo", tr("重做"), Qt::CTRL | Qt::Key_Y, redoStep);
    redo_->setShortcuts({Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z});
    showHistoryState();
}

// The self-running demonstrations, their pace, and the hint.
void MainWindow::createRunCommands(QMenu* solve, QMenu* resolve) {
    auto runEntry = [this](QMenu* menu, const char* name, const QString& caption, QKeySequence key,
                           AutoRun run) {
        menu->addSeparator();
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setCheckable(true);  // checked while it runs
        menu->addAction(action);
        connect(action, &QAction::triggered, this, [this, run] { autoRun_->toggle(run); });
        return action;
    };
    demonstrationRun_ = runEntry(solve, "demonstrationRun", tr("自动演示"), Qt::SHIFT | Qt::Key_F5,
                                 AutoRun::Demonstration);

    // The pace is a setting of the runs, not a command: choosing it keeps a run going.
    QMenu* speed = submenu(solve, "runSpeedMenu", tr("演示速度"));
    solve->addMenu(speed);
    auto* speeds = new QActionGroup(speed);
    speeds->setExclusive(true);
    for (int k = 0; k < int(std::size(kRunSpeeds)); ++k) {
        QAction* entry = speed->addAction(tr(kRunSpeeds[k].caption.source));
        entry->setObjectName(controlName("runSpeed", k + 1));
        entry->setCheckable(true);
        entry->setChecked(k == settings_.runSpeed);  // the pace last chosen, 中速 at first
        speeds->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, k] { setRunSpeed(k); });
    }

    addCommand(solve, "hint", tr("下一步提示"), Qt::Key_F12,
               [](GameState& s, BoardView& v) { showHint(s, v); });

    decompositionRun_ = runEntry(resolve, "decompositionRun", tr("自动分解"),
                                 Qt::SHIFT | Qt::Key_F6, AutoRun::Decomposition);
}

}  // namespace kestrom
