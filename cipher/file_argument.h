// What names a file for a tool, on its command line or typed into its input box: a path, taken
// exactly as given, or a file:// address of a file on this computer, as file managers hand files
// over, with its percent-escapes decoded. Addresses of other kinds name no file the tools can
// rewrite, and are told apart so that the user hears why.
#pragma once

#include <string>
#include <string_view>

namespace kestrom::cipher {

struct FileArgument {
    enum class Kind {
        Path,         // `path` is the file's path
        OtherScheme,  // an address of another kind, such as http:// or sftp://
        OtherHost,    // a file:// address of a file on another computer, `host`
        Unreadable,   // a file:// address that holds no path: a broken or NUL escape, a query or
                      // fragment, or no absolute path
    };
    Kind kind = Kind::Path;
    std::string path;  // for Path: the bytes the file system takes, escapes decoded
    std::string host;  // for OtherHost: the host as written
};

// Reads `given` (not empty). Only a text that starts with "file:" or with a scheme and "://" is an
// address; anything else is a path, '%' and all, so that a file named "notes:draft.txt" or
// "100%.txt" is still found. Scheme and host compare without regard to case.
FileArgument readFileArgument(std::string_view given);

}  // namespace kestrom::cipher
