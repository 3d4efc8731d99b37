// The real file-system calls behind the seam that tests replace to simulate failing disks.

#include "cipher/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

namespace kestrom::cipher {

ssize_t FileSystem::read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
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
