// The real file-system calls behind the seam that tests replace to simulate failing disks.

#include "cipher/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace kestrom::cipher {

ssize_t FileSystem::read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

int FileSystem::makeUnnamedTemp(const char* folder) {
#if defined(O_TMPFILE)
    // Naming it later goes through /proc; without /proc it could not be given a name at all.
    if (::access("/proc/self/fd", X_OK) != 0) return -1;
    return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
#else
    (void)folder;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

int FileSystem::nameTemp(int fd, const char* path) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, link, AT_FDCWD, path, AT_SYMLINK_FOLLOW);
}

int FileSystem::makeTemp(char* pathTemplate) {
    return ::mkostemp(pathTemplate, O_CLOEXEC);
}

ssize_t FileSystem::write(int fd, const void* buffer, std::size_t size) {
    return ::write(fd, buffer, size);
}

int FileSystem::fsync(int fd) {
    return ::fsync(fd);
}

int FileSystem::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

FileSystem& systemFileSystem() {
    static FileSystem real;
    return real;
}

}  // namespace kestrom::cipher
