#pragma once
// Runs a pupil's program in Debian's python3, one child process per run: isolated mode, an
// empty temporary folder as its working folder, limits on its CPU time, memory and open files,
// and ended by the window when 3 s pass without a move. The window never waits for it: the
// run's record arrives with `finished`, once the program has said its last word or the
// process has ended.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "program_run.h"

class QProcess;
class QTemporaryDir;

namespace kestrom {

class ProgramRunner : public QObject {
  public:
    explicit ProgramRunner(QObject* parent = nullptr);
    ~ProgramRunner() override;

    // Starts `program` for `discs` discs; a run under way is stopped first.
    void start(const QString& program, int discs);
    // Ends the run under way at once; `finished` is not told of it.
    void stop();
    bool running() const { return process_ != nullptr; }

    // The interpreter, Debian's python3 unless a test names another.
    QString python = QStringLiteral("/usr/bin/python3");
    // The milliseconds without a move after which a run is ended.
    int quietMilliseconds = kRunQuietMilliseconds;

    // Told the run's record, and what the window saw when it has no last word of its own.
    std::function<void(const std::vector<RunEvent>& record, RunFault ending)> finished;

  private:
    void readOutput();
    void ended(RunFault ending);
    void abandon();

    QProcess* process_ = nullptr;
    std::unique_ptr<QTemporaryDir> folder_;
    RunRecordReader reader_;
    QTimer quiet_;
    int movesSeen_ = 0;
    bool startSeen_ = false;
    bool timedOut_ = false;
};

}  // namespace kestrom
