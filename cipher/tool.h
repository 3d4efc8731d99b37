// The steps of 加密 and 解密: take a file, from the input box or from the command line, shift its
// first line, say how it went.
#pragma once

#include <string>
#include <vector>

#include "cipher/dialogs.h"
#include "cipher/file_system.h"
#include "cipher/shift.h"
#include "cipher/shift_file.h"
#include "cipher/tool_words.h"

namespace kestrom::cipher {

// The message shown when shifting `path` ended with `outcome`, the completion text included.
std::string messageFor(const FileOutcome& outcome, const std::string& path, Direction d,
                       const ToolWords& words);

// Runs one tool from the prompt to the final message, speaking `language`; returns the process
// exit status, 0 only when the file was rewritten.
int runTool(Direction d, Dialogs& dialogs, FileSystem& fs = systemFileSystem(),
            const Language& language = sourceLanguage());

// Runs one tool on `files` (not empty) in turn, each treated exactly as if it had been typed into
// the input box, with a message of its own; a file refused leaves the others going. Returns 0
// when every file was rewritten, 1 otherwise.
int runToolOnFiles(const std::vector<std::string>& files, Direction d, Dialogs& dialogs,
                   FileSystem& fs = systemFileSystem(),
                   const Language& language = sourceLanguage());

}  // namespace kestrom::cipher
