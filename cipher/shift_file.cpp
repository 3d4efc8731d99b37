#include "cipher/shift_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <string_view>

#include "cipher/rewrite.h"

namespace kestrom::cipher {
namespace {

FileOutcome failed(Problem problem, int error = 0) {
    FileOutcome outcome;
    outcome.problem = problem;
    outcome.error = error;
    return outcome;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

ssize_t readSome(FileSystem& fs, int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = fs.read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

// Reads the whole file into `content`, sized from fstat up front so that a large file is not
// copied while it grows; a file that grows meanwhile is still read to its end.
bool readAll(FileSystem& fs, int fd, std::size_t expected, std::string& content) {
    content.resize(expected);
    std::size_t have = 0;
    while (have < content.size()) {
        const ssize_t n = readSome(fs, fd, content.data() + have, content.size() - have);
        if (n < 0) return false;
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    content.resize(have);
    char more[4096];
    for (;;) {
        const ssize_t n = readSome(fs, fd, more, sizeof more);
        if (n < 0) return false;
        if (n == 0) return true;
        content.append(more, static_cast<std::size_t>(n));
    }
}

// The bytes after the first line's end: its carriage return, and a line feed right after it.
std::string_view afterFirstLine(std::string_view content, std::size_t lineLength) {
    std::size_t at = lineLength;
    if (at < content.size()) ++at;  // the carriage return
    if (at < content.size() && content[at] == '\n') ++at;
    return content.substr(at);
}

}  // namespace

FileOutcome shiftFile(const std::string& path, Direction d, FileSystem& fs) {
    // Non-blocking so that a named pipe cannot hang the open; it is refused below anyway.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return failed(Problem::NotFound, error);
        if (error == EISDIR) return failed(Problem::Folder, error);
        return failed(Problem::CannotRead, error);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return failed(Problem::CannotRead, errno);
    if (S_ISDIR(status.st_mode)) return failed(Problem::Folder);
    if (!S_ISREG(status.st_mode)) return failed(Problem::NotRegularFile);
    // Checked here rather than left to the system, so that root is refused too.
    if ((status.st_mode & S_IWUSR) == 0) return failed(Problem::ReadOnly);
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);

    std::string content;
    if (!readAll(fs, file.get(), static_cast<std::size_t>(status.st_size), content)) {
        return failed(Problem::CannotRead, errno);
    }
    if (content.empty()) return failed(Problem::Empty);

    const std::string_view line = firstLine(content);
    // Left uninitialised: only the bytes actually written are ever touched.
    const auto shifted = std::make_unique_for_overwrite<char[]>(shiftedSizeLimit(line.size(), d));
    const ShiftOutcome outcome = shiftInto(line, d, shifted.get());
    const std::string_view result(shifted.get(), outcome.size);
    std::optional<Fault> fault = outcome.fault;
    if (!fault) fault = findIrreversible(line, result, d);
    if (fault) {
        FileOutcome refused = failed(fault->kind == Fault::Kind::Overflow ? Problem::Overflow
                                                                          : Problem::NotReversible);
        refused.fault = fault;
        refused.character = std::string(line.substr(fault->offset, fault->width));
        return refused;
    }

    // Rewrite the file the name leads to, so that a symbolic link stays a link.
    std::unique_ptr<char, decltype(&::free)> target(::realpath(path.c_str(), nullptr), &::free);
    if (!target) return failed(Problem::CannotWrite, errno);

    const std::array<std::string_view, 3> pieces{result, "\r\n",
                                                 afterFirstLine(content, line.size())};
    if (const auto failure = rewriteFile(target.get(), pieces, status, fs)) {
        return failed(failure->step == RewriteFailure::Step::CreateTemp ? Problem::FolderRefusesTemp
                                                                        : Problem::CannotWrite,
                      failure->error);
    }
    return FileOutcome{};
}

}  // namespace kestrom::cipher
