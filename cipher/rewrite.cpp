// The safe rewrite: new content in an unnamed temporary file beside the original, synced, named
// and renamed over it.

#include "cipher/rewrite.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

namespace kestrom::cipher {
namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The hidden name beside the file that the new content carries until it takes the file's place
// is this, .note.txt., followed by six letters or digits.
std::string tempPrefix(const std::string& folder, const std::string& path) {
    return folder + "/." + nameOf(path) + ".";
}

// A temporary name with six random letters or digits.
std::string tempName(const std::string& folder, const std::string& path) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[6] = {};
    if (::getrandom(random, sizeof random, 0) != ssize_t(sizeof random)) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        for (unsigned char& r : random) r = static_cast<unsigned char>(now >> (8 * (&r - random)));
    }
    std::string name = tempPrefix(folder, path);
    for (unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
    return name;
}

// The file the new content is written to: unnamed where the file system allows it, otherwise
// named from the start.
struct Temp {
    int fd = -1;
    std::string name;  // empty while it has none
};

bool createTemp(FileSystem& fs, const std::string& folder, const std::string& path, Temp& temp) {
    temp.fd = fs.makeUnnamedTemp(folder.c_str());
    if (temp.fd >= 0) return true;
    std::string pattern = tempPrefix(folder, path) + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    temp.fd = fs.makeTemp(name.data());
    if (temp.fd < 0) return false;
    temp.name.assign(name.data());
    return true;
}

// Gives an unnamed temporary file a fresh name beside the file.
bool nameTemp(FileSystem& fs, const std::string& folder, const std::string& path, Temp& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = tempName(folder, path);
        if (fs.nameTemp(temp.fd, name.c_str()) == 0) {
            temp.name = std::move(name);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool writeAll(FileSystem& fs, int fd, std::string_view piece) {
    const char* p = piece.data();
    std::size_t left = piece.size();
    while (left > 0) {
        const ssize_t n = fs.write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {  // a device that takes nothing would loop forever
            errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Sets the disk writing what has been written so far, in steps of a few megabytes, so that it
// goes on while the rest is being made and the final fsync has little left to wait for.
void startWriteBack(int fd, off_t& flushed, off_t written) {
#if defined(__linux__)
    constexpr off_t kStep = off_t{8} << 20;
    if (written - flushed < kStep) return;
    (void)::sync_file_range(fd, flushed, written - flushed, SYNC_FILE_RANGE_WRITE);  // a hint
    flushed = written;
#else
    (void)fd, (void)flushed, (void)written;
#endif
}

// Makes the rename itself durable; a folder that cannot be synced still holds the new file.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<RewriteFailure> rewriteFile(const std::string& path,
                                          const std::function<bool(const Put&)>& fill,
                                          const struct stat& original, FileSystem& fs) {
    const std::string folder = folderOf(path);
    Temp temp;
    if (!createTemp(fs, folder, path, temp)) {
        return RewriteFailure{RewriteFailure::Step::CreateTemp, errno};
    }
    const int fd = temp.fd;
    auto fail = [&](RewriteFailure::Step step) {
        const int error = errno;
        ::close(fd);
        if (!temp.name.empty()) ::unlink(temp.name.c_str());
        return RewriteFailure{step, error};
    };

    int writeError = 0;
    off_t written = 0;
    off_t flushed = 0;
    const Put put = [&](std::string_view bytes) {
        if (!writeAll(fs, fd, bytes)) {
            writeError = errno;
            return false;
        }
        written += static_cast<off_t>(bytes.size());
        startWriteBack(fd, flushed, written);
        return true;
    };
    if (!fill(put)) {
        errno = writeError != 0 ? writeError : ECANCELED;
        return fail(RewriteFailure::Step::Write);
    }
    // The owner first: changing it can clear set-id bits, which fchmod then restores.
    if (original.st_uid != ::geteuid() || original.st_gid != ::getegid()) {
        (void)::fchown(fd, original.st_uid, original.st_gid);  // only root may give files away
    }
    if (::fchmod(fd, original.st_mode & 07777) != 0) return fail(RewriteFailure::Step::Write);
    if (fs.fsync(fd) != 0) return fail(RewriteFailure::Step::Sync);
    // The name and the rename back to back: only between these two calls can a killed tool
    // leave the new content beside the file.
    if (temp.name.empty() && !nameTemp(fs, folder, path, temp)) {
        return fail(RewriteFailure::Step::Name);
    }
    if (fs.rename(temp.name.c_str(), path.c_str()) != 0) return fail(RewriteFailure::Step::Rename);
    ::close(fd);  // nothing left to report: the content reached the disk with the fsync
    syncFolder(folder);
    return std::nullopt;
}

}  // namespace kestrom::cipher
