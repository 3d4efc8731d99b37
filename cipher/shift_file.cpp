// One tool run on one file: read, shift the first line, check it comes back, rewrite safely.

#include "cipher/shift_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "cipher/large_buffer.h"
#include "cipher/read_back.h"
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

struct Content {
    LargeBuffer buffer;
    std::size_t size = 0;
    std::string_view view() const { return {buffer.data(), size}; }
};

// Reads the whole file. The buffer is sized from fstat, with one byte to spare so that the end
// is seen without growing it; a file that grows meanwhile is still read to its end.
bool readAll(FileSystem& fs, int fd, std::size_t expected, Content& content) {
    content.buffer = LargeBuffer(expected + 1);
    for (;;) {
        if (content.size == content.buffer.size()) {
            LargeBuffer larger(2 * content.size + 4096);
            std::memcpy(larger.data(), content.buffer.data(), content.size);
            content.buffer = std::move(larger);
        }
        char* end = content.buffer.data() + content.size;
        const ssize_t n = readSome(fs, fd, end, content.buffer.size() - content.size);
        if (n < 0) return false;
        if (n == 0) return true;
        content.size += static_cast<std::size_t>(n);
    }
}

// The bytes after the first line's end: its carriage return, and a line feed right after it.
std::string_view afterFirstLine(std::string_view content, std::size_t lineLength) {
    std::size_t at = lineLength;
    if (at < content.size()) ++at;  // the carriage return
    if (at < content.size() && content[at] == '\n') ++at;
    return content.substr(at);
}

// The shifted line, made a part at a time in one small buffer, each part checked and written
// before the next is made. A long line never has a second full copy.
class LineParts {
  public:
    LineParts(std::string_view line, Direction d)
        : line_(line),
          direction_(d),
          buffer_(std::make_unique_for_overwrite<char[]>(
              shiftedSizeLimit(kPartSize + kPartOverrun, d))) {}

    // Hands every shifted part to `use` in order, until `use` returns false. Returns the
    // character whose code overflowed, if one did.
    template <class Use>
    std::optional<Fault> each(Use use) const {
        for (std::size_t at = 0; at < line_.size();) {
            const Progress part = shiftPart(line_, at, at + kPartSize, direction_, buffer_.get());
            if (part.fault) return part.fault;
            if (!use(std::string_view(buffer_.get(), part.written))) break;
            at = part.read;
        }
        return std::nullopt;
    }

  private:
    static constexpr std::size_t kPartSize = std::size_t{256} << 10;
    std::string_view line_;
    Direction direction_;
    std::unique_ptr<char[]> buffer_;
};

FileOutcome shiftOpenFile(const std::string& path, Direction d, FileSystem& fs);

}  // namespace

FileOutcome shiftFile(const std::string& path, Direction d, FileSystem& fs) {
    try {
        return shiftOpenFile(path, d, fs);
    } catch (const std::bad_alloc&) {  // a file too large to hold in memory
        return failed(Problem::CannotRead, ENOMEM);
    }
}

namespace {

FileOutcome shiftOpenFile(const std::string& path, Direction d, FileSystem& fs) {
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

    Content read;
    if (!readAll(fs, file.get(), static_cast<std::size_t>(status.st_size), read)) {
        return failed(Problem::CannotRead, errno);
    }
    if (read.size == 0) return failed(Problem::Empty);
    const std::string_view content = read.view();

    const std::string_view line = firstLine(content);
    LineParts parts(line, d);
    ReadBackCheck check(line, d);
    std::optional<Fault> fault;
    const auto refused = [&] {
        FileOutcome refusal = failed(fault->kind == Fault::Kind::Overflow ? Problem::Overflow
                                                                          : Problem::NotReversible);
        refusal.fault = fault;
        refusal.character = std::string(line.substr(fault->offset, fault->width));
        return refusal;
    };

    // Rewrite the file the name leads to, so that a symbolic link stays a link.
    std::unique_ptr<char, decltype(&::free)> target(::realpath(path.c_str(), nullptr), &::free);
    if (!target) return failed(Problem::CannotWrite, errno);

    // One pass: each part of the line is shifted once, checked that it comes back and handed
    // to `put`. Leaves in `fault` why the line would not come back, if it would not; returns
    // whether every part was put.
    const auto shiftLine = [&](const Put& put) {
        bool written = true;
        fault = parts.each(
            [&](std::string_view part) { return check.take(part) && (written = put(part)); });
        if (!fault && written) fault = check.finish();
        return written;
    };
    // The file itself is touched only once the whole line is known to come back; a line that
    // would not is refused and its half-written temporary file goes.
    const auto fill = [&](const Put& put) {
        return shiftLine(put) && !fault && put("\r\n") && put(afterFirstLine(content, line.size()));
    };
    const auto failure = rewriteFile(target.get(), fill, status, fs);
    if (fault) return refused();
    if (!failure) return FileOutcome{};
    if (failure->step != RewriteFailure::Step::CreateTemp) {
        return failed(Problem::CannotWrite, failure->error);
    }
    // No temporary file, so the line was not looked at: a line that cannot be shifted is still
    // the first thing to tell.
    shiftLine([](std::string_view) { return true; });
    return fault ? refused() : failed(Problem::FolderRefusesTemp, failure->error);
}

}  // namespace
}  // namespace kestrom::cipher
