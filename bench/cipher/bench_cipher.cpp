// Shifting the first line of a 64 MiB single-line file in place (read, shift, check, safe
// rewrite) against two copies of the same file measured in the same run: a plain copy (read it
// all, write it all to a new file) and a durable copy, the least any safe rewrite must do (read
// it, write a temporary file, fsync it, rename it over the original, sync the folder). Each run
// happens in a child process of its own so that its peak resident memory can be read from
// wait4().
//
// Goals: a shift takes at most 1.3 times as long as the durable copy and at most twice as long
// as the plain one; its peak memory stays within three times the file's size.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cipher/shift_file.h"

namespace {

using kestrom::cipher::Direction;

constexpr std::size_t kFileSize = std::size_t{64} << 20;
constexpr int kRounds = 7;

struct Run {
    double seconds;
    long peakKiB;
};

// Runs `work` in a child process; returns its time and peak resident memory.
template <class Work>
Run inChild(Work work) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) std::exit(2);
    const pid_t child = ::fork();
    if (child < 0) std::exit(2);
    if (child == 0) {
        ::close(pipeFds[0]);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = work();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (::write(pipeFds[1], &seconds, sizeof seconds) != sizeof seconds) ::_exit(3);
        ::_exit(ok ? 0 : 1);
    }
    ::close(pipeFds[1]);
    double seconds = -1;
    if (::read(pipeFds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    ::close(pipeFds[0]);
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || seconds < 0) {
        std::fprintf(stderr, "a measured run failed\n");
        std::exit(1);
    }
    return Run{seconds, usage.ru_maxrss};
}

bool readWhole(const std::string& path, std::string& content) {
    const int in = ::open(path.c_str(), O_RDONLY);
    struct stat status {};
    if (in < 0 || ::fstat(in, &status) != 0) return false;
    content.assign(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t have = 0;
    while (have < content.size()) {
        const ssize_t n = ::read(in, content.data() + have, content.size() - have);
        if (n <= 0) return false;
        have += static_cast<std::size_t>(n);
    }
    return ::close(in) == 0;
}

bool writeWhole(int out, const std::string& content) {
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t n = ::write(out, content.data() + done, content.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool plainCopy(const std::string& from, const std::string& to) {
    std::string content;
    if (!readWhole(from, content)) return false;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    return out >= 0 && writeWhole(out, content) && ::close(out) == 0;
}

// The file copied onto itself the safe way: what any rewrite that survives a crash must do. It
// streams through one small buffer, the cheapest way to read and write every byte.
bool durableCopy(const std::string& path, const std::string& folder) {
    const int in = ::open(path.c_str(), O_RDONLY);
    const std::string temp = folder + "/.line.txt.durable";
    const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (in < 0 || out < 0) return false;
    std::vector<char> buffer(std::size_t{1} << 20);
    for (ssize_t n; (n = ::read(in, buffer.data(), buffer.size())) != 0;) {
        if (n < 0 || ::write(out, buffer.data(), std::size_t(n)) != n) return false;
    }
    if (::close(in) != 0 || ::fsync(out) != 0 || ::close(out) != 0) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) return false;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    return dir >= 0 && ::fsync(dir) == 0 && ::close(dir) == 0;
}

// Mixed Chinese (GBK) and ASCII text on one line, as a long document might be, without "$".
std::string sampleText(double chineseShare, std::mt19937& rng) {
    const char* words[] = {"the ", "shift ", "of ", "a ", "line ", "Kestrom ", "2024 ", "file, "};
    std::uniform_real_distribution<> share(0, 1);
    std::uniform_int_distribution<> lead(0xB0, 0xD7), trail(0xA1, 0xFE), word(0, 7);
    std::string text;
    text.reserve(kFileSize);
    while (text.size() + 16 < kFileSize) {
        if (share(rng) < chineseShare) {
            for (int k = 0; k < 8; ++k) {
                text += static_cast<char>(lead(rng));
                text += static_cast<char>(trail(rng));
            }
        } else {
            text += words[word(rng)];
        }
    }
    text.resize(kFileSize - 2, ' ');
    return text + "\r\n";
}

void writeFile(const std::string& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 ||
        ::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()) ||
        ::close(fd) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(2);
    }
}

std::size_t hashOfFile(const std::string& path) {
    std::string content;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return 0;
    char chunk[1 << 16];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) {
        content.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return std::hash<std::string>{}(content);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void measure(const char* label, double chineseShare, const std::string& folder) {
    const std::string path = folder + "/line.txt";
    const std::string copy = folder + "/copy.txt";
    // Only a hash of the text stays in this process: the measured children are forked from it,
    // and a copy held here would count in their resident memory.
    std::size_t originalHash = 0;
    {
        std::mt19937 rng(17);
        const std::string original = sampleText(chineseShare, rng);
        writeFile(path, original);
        originalHash = std::hash<std::string>{}(original);
    }
    const auto shift = [&path](Direction d) {
        return [&path, d] {
            return kestrom::cipher::shiftFile(path, d).problem == kestrom::cipher::Problem::None;
        };
    };

    std::vector<double> copyTimes, durableTimes, shiftTimes;
    long copyPeak = 0, shiftPeak = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Rotate the order and alternate the direction so that no side always runs first and
        // the file returns to its original text after each pair of shifts.
        for (int half = 0; half < 2; ++half) {
            const Direction d = half == 0 ? Direction::Encrypt : Direction::Decrypt;
            std::filesystem::remove(copy);
            Run c{}, durable{}, s{};
            for (int k = 0; k < 3; ++k) {
                switch ((round * 2 + half + k) % 3) {
                    case 0:
                        c = inChild([&] { return plainCopy(path, copy); });
                        break;
                    case 1:
                        durable = inChild([&] { return durableCopy(path, folder); });
                        break;
                    default:
                        s = inChild(shift(d));
                }
            }
            copyTimes.push_back(c.seconds);
            durableTimes.push_back(durable.seconds);
            shiftTimes.push_back(s.seconds);
            copyPeak = std::max(copyPeak, c.peakKiB);
            shiftPeak = std::max(shiftPeak, s.peakKiB);
        }
    }
    std::filesystem::remove(copy);
    // Every 加密 was followed by a 解密: the file must be back to its first bytes.
    if (hashOfFile(path) != originalHash) {
        std::fprintf(stderr, "[%s] the file did not come back after 加密 and 解密\n", label);
        std::exit(1);
    }

    const double mib = static_cast<double>(kFileSize) / (1 << 20);
    const double copyTime = median(copyTimes), durableTime = median(durableTimes),
                 shiftTime = median(shiftTimes);
    std::printf("[%s] file size:              %.0f MiB, one line\n", label, mib);
    std::printf("[%s] plain copy, median:     %.1f ms (read all, write all to a new file)\n", label,
                copyTime * 1e3);
    std::printf(
        "[%s] durable copy, median:   %.1f ms (read, write a temporary file, fsync, rename "
        "over, sync the folder)\n",
        label, durableTime * 1e3);
    std::printf("[%s] shift in place, median: %.1f ms (read, shift, check, write, fsync, rename)\n",
                label, shiftTime * 1e3);
    std::printf("[%s] time ratio shift/durable copy: %.2f (goal <= 1.3)\n", label,
                shiftTime / durableTime);
    std::printf("[%s] time ratio shift/plain copy:   %.2f (goal <= 2)\n", label,
                shiftTime / copyTime);
    std::printf("[%s] peak memory, copy:      %.1f MiB\n", label, copyPeak / 1024.0);
    std::printf("[%s] peak memory, shift:     %.1f MiB\n", label, shiftPeak / 1024.0);
    std::printf("[%s] peak memory/file size:  %.2f (goal <= 3)\n", label, shiftPeak / 1024.0 / mib);
    std::fflush(stdout);
}

}  // namespace

int main() {
    const char* base = std::getenv("TMPDIR");
    std::string folder = std::string(base && *base ? base : "/tmp") + "/bench-cipher-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) return 2;
    std::printf("%d rounds, each shifting with 加密 and back with 解密, in %s\n", kRounds,
                folder.c_str());
    measure("mostly ASCII", 0.2, folder);
    measure("mostly Chinese", 0.9, folder);
    std::filesystem::remove_all(folder);
    return 0;
}
