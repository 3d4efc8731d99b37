// The few file-system calls the tools make, behind one class so that tests can make any of them
// fail the way a full disk or a broken device would, which no permission setting can do for root.
// Each call behaves like the POSIX call of the same name: -1 and errno on failure.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace kestrom::cipher {

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    virtual ssize_t read(int fd, void* buffer, std::size_t size);
    // Creates a file in `folder` that has no name, open for writing: it vanishes with the last
    // descriptor, whatever ends the program, unless nameTemp gives it one (O_TMPFILE). Fails
    // where the file system or the kernel has no such files.
    virtual int makeUnnamedTemp(const char* folder);
    // Gives the unnamed file open as `fd` the name `path`, which must not exist yet.
    virtual int nameTemp(int fd, const char* path);
    // Creates and opens a new file from a template ending in XXXXXX, as mkstemp does.
    virtual int makeTemp(char* pathTemplate);
    virtual ssize_t write(int fd, const void* buffer, std::size_t size);
    virtual int fsync(int fd);
    virtual int rename(const char* from, const char* to);
};

// The real file system.
FileSystem& systemFileSystem();

}  // namespace kestrom::cipher
