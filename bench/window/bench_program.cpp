// What a pupil's program costs: from 运行 to its whole record, the right recursion at 10 discs
// (1,023 moves, 2,047 calls), beside the floor of the same child process running an empty
// program (python3's start and the harness's own); then an endless loop ended by the window
// and the next run's record.

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

#include "bench_support.h"
#include "program_runner.h"
#include "../../tests/window/right_recursion.h"

namespace {

using kestrom::ProgramRunner;
using kestrom::RunEvent;
using kestrom::RunFault;

const char* const kRight = kestrom::kRightRecursion;

std::vector<RunEvent> record;

double runToRecord(ProgramRunner& runner, const char* program, int quiet = 3000) {
    bool done = false;
    runner.quietMilliseconds = quiet;
    runner.finished = [&](const std::vector<RunEvent>& events, RunFault) {
        record = events;
        done = true;
    };
    return kestrom::bench::seconds([&] {
        runner.start(QString::fromUtf8(program), 10);
        while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const kestrom::bench::NewUserSettings settings;
    QApplication app(argc, argv);
    ProgramRunner runner;
    std::vector<double> full, floor;
    for (int i = 0; i < 7; ++i) {
        floor.push_back(runToRecord(runner, ""));
        full.push_back(runToRecord(runner, kRight));
    }
    int moves = 0;
    for (const RunEvent& e : record) moves += e.kind == RunEvent::Kind::Move;
    const double f = kestrom::bench::median(full), b = kestrom::bench::median(floor);
    std::printf(
        "program run to its record, 10 discs (%d moves): %.3f s; empty program %.3f s; "
        "ratio %.2f\n",
        moves, f, b, f / b);

    const double loop = runToRecord(runner, "while True:\n    pass\n");
    const double next = runToRecord(runner, kRight);
    std::printf(
        "endless loop ended %.3f s after 运行, next run's record %.3f s later: %.3f s in "
        "all\n",
        loop, next, loop + next);
    return 0;
}
