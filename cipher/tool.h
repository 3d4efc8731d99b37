// The steps of 加密 and 解密: ask for a path, shift the file's first line, say how it went.
#pragma once

#include <string>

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

}  // namespace kestrom::cipher
