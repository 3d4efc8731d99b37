// The Practice menu: following the recursion and random positions, the practice line's room, and
// the moment a lesson prepares on the command line.

#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "language.h"
#include "main_window.h"
#include "practice.h"
#include "program_words.h"
#include "resize.h"
#include "screen_room.h"

namespace kestrom {

namespace {

// A series of random positions a lesson, or a look at the program, can draw again: the
// KESTROM_RANDOM_SEED the program was started with, if it is a number; otherwise a new one.
std::uint32_t randomSeed() {
    if (const char* given = std::getenv("KESTROM_RANDOM_SEED")) {
        char* end = nullptr;
        const unsigned long seed = std::strtoul(given, &end, 10);
        if (*given != '\0' && *end == '\0') return std::uint32_t(seed);
    }
    return std::random_device{}();
}

}  // namespace

void MainWindow::createPracticeCommands() {
    practiceLine_ = new PracticeLine(controls_.client);
    controls_.practiceLine = practiceLine_;
    // A screen reader names the line after the practice it serves.
    practiceLine_->setAccessibleDescription(tr(kPracticeMenuCaption.source));
    random_.seed(randomSeed());

    auto* practice = new QMenu(tr(kPracticeMenuCaption.source), this);
    practice->setObjectName(QStringLiteral("practiceMenu"));
    menuBar()->addMenu(practice);
    addCommand(practice, "follow", tr(kFollowCaption.source), Qt::CTRL | Qt::Key_F6,
               startFollowing);
    addCommand(practice, "randomPosition", tr(kRandomPositionCaption.source), Qt::CTRL | Qt::Key_F5,
               [this](GameState& s, BoardView& v) { startRandomPosition(s, v, random_); });
    auto* write = practice->addAction(
        QString::fromStdString(programWordsIn(installedLanguage()).writeProgramEntry));
    write->setObjectName(QStringLiteral("writeProgram"));
    write->setShortcut(Qt::CTRL | Qt::Key_F7);
    connect(write, &QAction::triggered, this, [this] { showProgramPanel(); });
}

ProgramPanel& MainWindow::showProgramPanel() {
    if (!program_) {
        program_ = new ProgramPanel(
            this,
            [this](const std::function<void(GameState&, BoardView&)>& command) {
                autoRun_->stop();
                route([&] { command(*state_, *view_); });
            },
            [this] { return int(state_->discCount); }, [this] { return autoRun_->interval(); });
        program_->setTextSize(settings_.textSize);
        // Beside the board, on the same screen, and whole on it: over the board's right edge
        // where the board's window leaves no room beside it (full screen, on a projector).
        program_->move(frameGeometry().topRight());
        if (const QScreen* s = screen()) {
            const QSize edges = frameGeometry().size() - size();
            program_->move(wholeInRoom(QRect(program_->pos(), program_->size() + edges),
                                       s->availableGeometry()));
        }
    }
    program_->show();
    program_->raise();
    program_->activateWindow();
    return *program_;
}

void MainWindow::openCommandLine(const std::vector<std::string>& arguments) {
    const PreparedMoment moment = readPreparedMoment(commandLineFields(arguments), view_->words());
    autoRun_->stop();
    route([this, &moment] { openPreparedMoment(*state_, *view_, moment); });
}

void MainWindow::showPracticeRoom() {
    if (!practiceLine_) return;  // the board is still being built
    const GameState& s = *state_;
    practiceLine_->setReserved(s.practice.kind != Practice::Kind::None || !s.practiceLine.empty());
    const int room = practiceLine_->room();
    if (room == practiceRoom_) return;
    const bool opening = practiceRoom_ == 0, closing = room == 0;
    practiceRoom_ = room;
    const bool free = !isMaximized() && !isFullScreen();
    if (opening && free) {
        // Grown by the line's room, the window gives the board the very size it had.
        int grow = room;
        if (const QScreen* screen = this->screen())
            grow = std::min(grow, screen->availableGeometry().height() - frameGeometry().height());
        practiceGrowth_ = std::max(0, grow);
        resize(width(), height() + practiceGrowth_);
    }
    // Larger texts set the window's smallest size, which keeps the line's room; at 100% there is
    // none to keep.
    if (settings_.textSize != kNormalTextSize) fitWindowToText(settings_.textSize);
    if (closing) {
        if (free && practiceGrowth_ > 0) resize(width(), height() - practiceGrowth_);
        practiceGrowth_ = 0;
    }
    layOutBoard(*state_, *view_);
    view_->flush();
}

}  // namespace kestrom
