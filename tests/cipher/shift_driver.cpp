// cipher_shift_driver encrypt|decrypt PATH [MARKER_FD]: the file shift of 加密 and 解密 without
// their boxes, for the test that kills it. With MARKER_FD it writes one byte there at each step
// of the rewrite that matters to a kill: T once the temporary file exists, N just before it is
// given a name, R once it has taken the file's place.

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "cipher/shift_file.h"

namespace {

using kestrom::cipher::FileSystem;

class MarkingFileSystem : public FileSystem {
  public:
    explicit MarkingFileSystem(int fd) : fd_(fd) {}
    int makeUnnamedTemp(const char* folder) override {
        return marked(FileSystem::makeUnnamedTemp(folder), 'T');
    }
    int makeTemp(char* pathTemplate) override {
        return marked(FileSystem::makeTemp(pathTemplate), 'T');
    }
    int nameTemp(int fd, const char* path) override {
        mark('N');
        return FileSystem::nameTemp(fd, path);
    }
    int rename(const char* from, const char* to) override {
        return marked(FileSystem::rename(from, to), 'R');
    }

  private:
    void mark(char step) {
        if (fd_ >= 0) (void)::write(fd_, &step, 1);
    }
    int marked(int result, char step) {
        if (result >= 0) mark(step);
        return result;
    }
    int fd_;
};

}  // namespace

int main(int argc, char** argv) {
    using kestrom::cipher::Direction;
    if (argc < 3 || (std::strcmp(argv[1], "encrypt") != 0 && std::strcmp(argv[1], "decrypt") != 0))
        return 2;
    const Direction d =
        std::strcmp(argv[1], "encrypt") == 0 ? Direction::Encrypt : Direction::Decrypt;
    MarkingFileSystem fs(argc > 3 ? std::atoi(argv[3]) : -1);
    const auto outcome = kestrom::cipher::shiftFile(argv[2], d, fs);
    return outcome.problem == kestrom::cipher::Problem::None ? 0 : 1;
}
