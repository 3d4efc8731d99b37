// Replacing a file's content so that it is never left empty or half written: the new content goes
// to a temporary file in the same folder, reaches the disk, and only then takes the file's place.
// The temporary file has no name until then (O_TMPFILE), so a tool killed at any moment before
// leaves nothing behind; where the file system has no such files it is named from the start.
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
        Name,  // the finished temporary file could not be given a name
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
// `path` is untouched and no temporary file remains; killed, the tool leaves the file exactly
// old or exactly new, and nothing beside it unless the temporary file had to be named.
std::optional<RewriteFailure> rewriteFile(const std::string& path,
                                          const std::function<bool(const Put&)>& fill,
                                          const struct stat& original, FileSystem& fs);

}  // namespace kestrom::cipher
