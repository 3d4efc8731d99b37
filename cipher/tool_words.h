// Every text the tools show, in the user's language. The Qt entry point builds them from its
// catalogue; the tests build them in Chinese, the source language. Patterns take their values
// as %1, %2, ... (filled with fill()).
#pragma once

#include <string>

#include "catalogue.h"
#include "cipher/shift.h"

namespace kestrom::cipher {

struct ToolWords {
    // The texts in which 加密 and 解密 differ.
    std::string name;       // the tool's name, the title of its boxes
    std::string prompt;     // asked in the input box
    std::string done;       // shown when the file has been rewritten
    std::string cancelled;  // the input box was cancelled
    std::string emptyPath;  // the input box was answered with nothing
    std::string emptyFile;  // %1 path
    // A character the shift cannot carry: %1 the character, then for overflow %2 its code,
    // %3 the shift, %4 `unchanged`, %5 path; for the others %2 `unchanged`, %3 path.
    std::string overflow;
    std::string becomesReturn;
    std::string readAsAnother;
    std::string usage;  // --help: %1 the command, %2 the shift

    // The texts both tools share.
    std::string unchanged;          // the file has not been changed
    std::string systemReason;       // %1 the system's own words for an error
    std::string notFound;           // %1 path, %2 reason
    std::string folder;             // %1 path
    std::string notRegularFile;     // %1 path
    std::string readOnly;           // %1 path, %2 `unchanged`
    std::string cannotRead;         // %1 path, %2 reason
    std::string folderRefusesTemp;  // %1 path, %2 reason, %3 `unchanged`
    std::string cannotWrite;        // %1 path, %2 reason, %3 `unchanged`
    std::string cannotProcess;      // %1 path
    // A file named by an address that is no file of this computer: %1 the address as given.
    std::string otherScheme;
    std::string otherHost;          // %2 the other computer
    std::string unreadableAddress;  // a file:// address from which no path can be read
    std::string unknownOption;      // %1 the command, %2 the option
    // Where a character stands: %1 its number, %2 its glyph, %3 its first byte's number, %4 its
    // bytes in hex, each after a space; without a glyph the numbers move up by one.
    std::string character;
    std::string characterWithoutGlyph;
};

// The words of the tool that shifts in direction `d`, in `language`.
ToolWords toolWordsIn(const Language& language, Direction d);

}  // namespace kestrom::cipher
