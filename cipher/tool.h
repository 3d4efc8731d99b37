// The steps of 加密 and 解密: ask for a path, shift the file's first line, say how it went.
#pragma once

#include <string>

#include "cipher/dialogs.h"
#include "cipher/file_system.h"
#include "cipher/shift.h"
#include "cipher/shift_file.h"

namespace kestrom::cipher {

// The three texts in which the two tools differ.
struct ToolWords {
    const char* name;    // 加密 or 解密
    const char* prompt;  // asked in the input box
    const char* done;    // shown when the file has been rewritten
};

const ToolWords& wordsFor(Direction d);

// The message shown when shifting `path` ended with `outcome`, the completion text included.
std::string messageFor(const FileOutcome& outcome, const std::string& path, Direction d);
std::string cancelledMessage(Direction d);
std::string emptyPathMessage(Direction d);

// Runs one tool from the prompt to the final message; returns the process exit status, 0 only
// when the file was rewritten.
int runTool(Direction d, Dialogs& dialogs, FileSystem& fs = systemFileSystem());

}  // namespace kestrom::cipher
