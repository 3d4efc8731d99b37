// A tool killed with SIGKILL at random moments while it rewrites a large file: the file is
// always exactly the old or exactly the new content, with its permission bits, and nothing is
// left beside it. The only moment that may leave the new content beside the old file is between
// giving it a name and renaming it over the file, two calls back to back; the driver marks
// that moment, so a kill landing there is recognised rather than forbidden.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cipher/shift.h"
#include "scratch_folder.h"

namespace kestrom::cipher {
namespace {

using testing::modeOf;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

constexpr int kKills = 20;
constexpr mode_t kMode = 0640;

// A first line of 16 MiB of text both tools give back exactly, and a short rest.
std::string largeFile() {
    std::mt19937 random(3);
    std::string line(std::size_t{16} << 20, ' ');
    for (char& c : line) c = static_cast<char>('A' + random() % 26);
    return line + "\r\nthe rest stays as it is\r\n";
}

struct DriverRun {
    bool finished = false;            // the tool ended on its own before the kill
    std::string marks;                // the steps of the rewrite it reached
    std::vector<double> markSeconds;  // when each came, for a run left to finish
    double seconds = 0;
};

// When to kill the driver: `delay` after it starts, or after its temporary file exists.
struct Kill {
    bool afterTemp;
    std::chrono::microseconds delay;
};

// Starts the driver on `path` and kills it as `kill` says, or lets it finish.
DriverRun runDriver(Direction d, const std::string& path, std::optional<Kill> kill) {
    int marks[2];
    if (::pipe2(marks, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int markFd = ::dup(marks[1]);  // without close-on-exec
        const std::string fd = std::to_string(markFd);
        ::execl(KESTROM_SHIFT_DRIVER, "cipher_shift_driver",
                d == Direction::Encrypt ? "encrypt" : "decrypt", path.c_str(), fd.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(marks[1]);
    auto since = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    DriverRun run;
    char mark;
    auto readMark = [&] {
        if (::read(marks[0], &mark, 1) != 1) return false;  // the driver has ended
        run.marks += mark;
        run.markSeconds.push_back(since());
        return true;
    };
    if (kill) {
        if (kill->afterTemp) readMark();
        std::this_thread::sleep_for(kill->delay);
        ::kill(child, SIGKILL);
    }
    while (readMark()) {
    }
    ::close(marks[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.seconds = since();
    run.finished = WIFEXITED(status);
    EXPECT_TRUE(!run.finished || WEXITSTATUS(status) == 0) << "the driver failed on its own";
    return run;
}

TEST(KillTest, LeavesTheFileOldOrNewAndNothingBesideIt) {
    ScratchFolder folder;
    const std::string path = folder / "large.txt";
    const std::string old = largeFile();
    const std::string line(firstLine(old));
    const std::string fresh = shiftLine(line, Direction::Encrypt).shifted + old.substr(line.size());
    writeBytes(path, old, kMode);

    // How long a whole run and its rewrite take here, there and back.
    const DriverRun there = runDriver(Direction::Encrypt, path, std::nullopt);
    ASSERT_TRUE(there.finished && readBytes(path) == fresh) << "the driver does not shift";
    const DriverRun back = runDriver(Direction::Decrypt, path, std::nullopt);
    ASSERT_EQ(back.marks, "TNR");
    ASSERT_TRUE(readBytes(path) == old);
    const double whole = std::max(there.seconds, back.seconds);
    const double rewrite = std::max(there.markSeconds[1] - there.markSeconds[0],
                                    back.markSeconds[1] - back.markSeconds[0]);

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> anyMoment(0, long(whole * 1e6));
    std::uniform_int_distribution<long> rewriteMoment(0, long(rewrite * 1e6));
    int kills = 0, beforeTemp = 0, duringWrite = 0, namedOnly = 0, finished = 0, olds = 0;
    bool isOld = true;
    // Until enough kills have landed while the new content was being written: most aim at
    // the rewrite, from the moment the temporary file exists; the others at any moment. On a
    // busy machine the timing measured above drifts and more kills miss, so there are plenty.
    while (duringWrite < kKills && kills < 10 * kKills) {
        ++kills;
        SCOPED_TRACE(::testing::Message() << "kill " << kills << ", seed " << seed);
        const Kill kill = kills % 3 == 0
                              ? Kill{false, std::chrono::microseconds(anyMoment(random))}
                              : Kill{true, std::chrono::microseconds(rewriteMoment(random))};
        const DriverRun run =
            runDriver(isOld ? Direction::Encrypt : Direction::Decrypt, path, kill);
        finished += run.finished;
        beforeTemp += run.marks.empty();
        duringWrite += run.marks == "T";
        const bool named = run.marks == "TN";
        namedOnly += named;

        const std::string now = readBytes(path);
        const bool nowOld = now == old;
        ASSERT_TRUE(nowOld || now == fresh)
            << "after " << kill.delay.count() << " us" << (kill.afterTemp ? " in the rewrite" : "")
            << " the file is neither";
        EXPECT_EQ(modeOf(path), kMode);
        auto names = folder.names();
        names.erase("large.txt");
        if (named && names.size() == 1) {
            // Killed between naming the new content and renaming it: the new content lies
            // complete beside the unchanged file.
            EXPECT_TRUE(readBytes(folder / *names.begin()) == (isOld ? fresh : old));
            EXPECT_EQ(nowOld, isOld);
            std::filesystem::remove(folder / *names.begin());
        } else {
            EXPECT_TRUE(names.empty())
                << "left beside it: " << *names.begin() << " (marks " << run.marks << ")";
        }
        olds += nowOld;
        isOld = nowOld;
    }
    EXPECT_GE(duringWrite, kKills) << "too few kills landed in the rewrite";
    std::printf(
        "%d kills over a run of %.0f ms with a rewrite of %.0f ms: %d before the temporary "
        "file existed, %d while the "
        "new content was written, %d between naming and renaming it, %d after the tool had "
        "finished; the file was exactly old %d times and exactly new %d times\n",
        kills, whole * 1000, rewrite * 1000, beforeTemp, duringWrite, namedOnly, finished, olds,
        kills - olds);
}

}  // namespace
}  // namespace kestrom::cipher
