// Shifting the first line of a file in place: read it, shift it, prove the other tool would give
// it back, and rewrite the file safely. Every byte after the first line stays as it was.
#pragma once

#include <optional>
#include <string>

#include "cipher/file_system.h"
#include "cipher/shift.h"

namespace kestrom::cipher {

enum class Problem {
    None,
    NotFound,
    Folder,
    NotRegularFile,
    Empty,
    ReadOnly,
    CannotRead,
    FolderRefusesTemp,
    CannotWrite,
    Overflow,
    NotReversible,
};

struct FileOutcome {
    Problem problem = Problem::None;
    int error = 0;               // errno, for the problems that come from a system call
    std::optional<Fault> fault;  // for Overflow and NotReversible
    std::string character;       // the bytes of the faulty character
};

// Shifts the first line of the file at `path` (taken exactly as given). On any problem the file
// is left byte for byte as it was, with its permission bits.
FileOutcome shiftFile(const std::string& path, Direction d, FileSystem& fs = systemFileSystem());

}  // namespace kestrom::cipher
