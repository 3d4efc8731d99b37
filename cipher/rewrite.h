// Replacing a file's content so that it is never left empty or half written: the new content goes
// to a temporary file in the same folder, reaches the disk, and only then takes the file's place.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cipher/file_system.h"

namespace kestrom::cipher {

struct RewriteFailure {
    enum class Step {
        CreateTemp,  // the folder did not let us make the temporary file
        Write,
        Sync,
        Rename,
    };
    Step step;
    int error;  // errno
};

// Appends bytes to the new content; false once a write has failed.
using Put = std::function<bool(std::string_view)>;

// Replaces the file at `path` (no symbolic link: resolve it first) with what `fill` puts, in
// order; `fill` returns false to give up, which it must do when a put fails. The new file gets
// the permission bits of `original`, and its owner where we may set it. On failure the file at
// `path` is untouched and no temporary file remains.
std::optional<RewriteFailure> rewriteFile(const std::string& path,
                                          const std::function<bool(const Put&)>& fill,
                                          const struct stat& original, FileSystem& fs);

}  // namespace kestrom::cipher
