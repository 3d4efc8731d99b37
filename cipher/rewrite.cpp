// The safe rewrite: new content in a temporary file beside the original, synced, then renamed over
// it.

#include "cipher/rewrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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
    std::string temp = folder + "/." + nameOf(path) + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = fs.makeTemp(name.data());
    if (fd < 0) return RewriteFailure{RewriteFailure::Step::CreateTemp, errno};
    temp.assign(name.data());

    auto fail = [&](RewriteFailure::Step step, bool open) {
        const int error = errno;
        if (open) ::close(fd);
        ::unlink(temp.c_str());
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
        return fail(RewriteFailure::Step::Write, true);
    }
    // The owner first: changing it can clear set-id bits, which fchmod then restores.
    if (original.st_uid != ::geteuid() || original.st_gid != ::getegid()) {
        (void)::fchown(fd, original.st_uid, original.st_gid);  // only root may give files away
    }
    if (::fchmod(fd, original.st_mode & 07777) != 0) return fail(RewriteFailure::Step::Write, true);
    if (fs.fsync(fd) != 0) return fail(RewriteFailure::Step::Sync, true);
    if (::close(fd) != 0) return fail(RewriteFailure::Step::Write, false);
    if (fs.rename(temp.c_str(), path.c_str()) != 0) {
        return fail(RewriteFailure::Step::Rename, false);
    }
    syncFolder(folder);
    return std::nullopt;
}

}  // namespace kestrom::cipher
