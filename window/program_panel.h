#pragma once
// 写程序: the panel where a pupil writes a program that moves the discs, runs it, and sees on
// the board what it did and, on the result line, how it ended. The panel owns the run's child
// process and its record; the board is the game's, reached only through the window's routing.
// The program is kept as typed, with each change, in program.py beside the settings file, and
// comes back at the next start.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "board_view.h"
#include "game_state.h"
#include "program_editor.h"
#include "program_play.h"
#include "program_runner.h"
#include "program_words.h"

namespace kestrom {

class ProgramPanel : public QWidget {
  public:
    // Runs a game command on the board, as a menu entry of the window does.
    using Route = std::function<void(const std::function<void(GameState&, BoardView&)>&)>;

    ProgramPanel(QWidget* parent, Route route, std::function<int()> discs,
                 std::function<int()> interval);
    ~ProgramPanel() override;

    // 运行: the program from the start, its record then played at the runs' pace.
    void run();
    // 单步运行: the next move of the record; the first press runs the program.
    void step();
    // 停止: the run ends at once, the moves made stay.
    void stop();
    // Reads a program file into the editor; a file that cannot be read changes nothing and says
    // why. Returns whether it was read.
    bool openFile(const QString& path);
    bool saveFile(const QString& path);
    // The program kept between starts.
    static QString keptProgramPath();
    void setProgram(const QString& text);
    // The editor, the result line and the output at the window's text size, in percent: the
    // program in the log boxes' face, whose letters and digits all have one width, so that its
    // indentation lines up.
    void setTextSize(int percent);

    ProgramEditor* editor() const { return editor_; }
    QLabel* resultLine() const { return result_; }
    QPlainTextEdit* outputBox() const { return output_; }
    const ProgramPlay& play() const { return play_; }
    ProgramRunner& runner() { return runner_; }
    // Whether the record is still to be played, or the program still runs.
    bool busy() const;
    // What a refused file was told, for the message the window shows.
    std::function<void(const QString& body)> tellRefusal;

  private:
    void recorded(const std::vector<RunEvent>& record, RunFault ending);
    void playStep();
    void showPlay();
    void keep();

    Route route_;
    std::function<int()> discs_;
    std::function<int()> interval_;
    ProgramWords words_;
    ProgramEditor* editor_;
    QLabel* result_;
    QPlainTextEdit* output_;
    QPushButton* runButton_;
    QPushButton* stopButton_;
    QPushButton* stepButton_;
    ProgramRunner runner_;
    ProgramPlay play_;
    QTimer pace_;
    bool stepping_ = false;  // the record is played by 单步运行, not by the pace
    bool restoring_ = false;
};

}  // namespace kestrom
