// The child process of a pupil's run.

#include "program_runner.h"

#include <sys/resource.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

namespace kestrom {

namespace {

constexpr rlim_t kCpuSeconds = 10;
constexpr rlim_t kMemoryBytes = rlim_t(1) << 30;
constexpr rlim_t kOpenFiles = 32;
constexpr rlim_t kFileBytes = rlim_t(1) << 20;
constexpr int kStartUpMilliseconds = 10000;

void limit(int resource, rlim_t value) {
    const rlimit limits{value, value};
    setrlimit(resource, &limits);
}

// Runs in the child between fork and exec: only async-signal-safe calls.
void limitChild() {
    limit(RLIMIT_CPU, kCpuSeconds);
    limit(RLIMIT_AS, kMemoryBytes);
    limit(RLIMIT_NOFILE, kOpenFiles);
    limit(RLIMIT_FSIZE, kFileBytes);
    limit(RLIMIT_CORE, 0);
}

}  // namespace

ProgramRunner::ProgramRunner(QObject* parent) : QObject(parent) {
    quiet_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        timedOut_ = true;
        if (process_) process_->kill();
    });
}

ProgramRunner::~ProgramRunner() {
    abandon();
}

void ProgramRunner::start(const QString& program, int discs) {
    abandon();
    reader_ = RunRecordReader();
    movesSeen_ = 0;
    startSeen_ = false;
    timedOut_ = false;
    folder_ = std::make_unique<QTemporaryDir>();
    process_ = new QProcess(this);
    QProcess* process = process_;
    process->setWorkingDirectory(folder_->path());
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), folder_->path());
    process->setProcessEnvironment(environment);
    process->setChildProcessModifier(limitChild);
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        if (process == process_) readOutput();
    });
    connect(process, &QProcess::finished, this, [this, process] {
        if (process != process_) return;  // a run stopped before: already forgotten
        readOutput();
        ended(timedOut_ ? RunFault::Time : RunFault::Crashed);
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (process == process_ && error == QProcess::FailedToStart) ended(RunFault::NotStarted);
    });
    const std::string_view harness = programHarness();
    process->start(python, {QStringLiteral("-I"), QStringLiteral("-c"),
                            QString::fromUtf8(harness.data(), qsizetype(harness.size())),
                            QString::number(discs)});
    process->write(program.toUtf8());
    process->closeWriteChannel();
    // The interpreter's own start-up is not the program's time: a busy machine may take long.
    quiet_.start(std::max(quietMilliseconds, kStartUpMilliseconds));
}

void ProgramRunner::readOutput() {
    reader_.feed(process_->readAllStandardOutput().toStdString());
    // The time without a move counts from the program's start, once the interpreter has started
    // it, and from each move.
    const bool started = !reader_.events().empty();
    if (reader_.moves() != movesSeen_ || started != startSeen_) {
        movesSeen_ = reader_.moves();
        startSeen_ = started;
        quiet_.start(quietMilliseconds);
    }
}

void ProgramRunner::ended(RunFault ending) {
    reader_.finish();
    quiet_.stop();
    const std::vector<RunEvent> record = reader_.events();
    abandon();
    if (finished) finished(record, ending);
}

void ProgramRunner::stop() {
    abandon();
}

// Forgets the run under way: its process is killed and left to end by itself, deleted once it
// has, so that the window never waits for it.
void ProgramRunner::abandon() {
    quiet_.stop();
    QProcess* process = process_;
    process_ = nullptr;
    folder_.reset();
    if (!process) return;
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}

}  // namespace kestrom
