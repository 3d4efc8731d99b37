// The steps of a tool as the user sees them: take the file, shift it, report the outcome.

#include "cipher/tool.h"

#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "cipher/file_argument.h"

namespace kestrom::cipher {
namespace {

std::string systemReason(int error, const ToolWords& words) {
    return error == 0 ? std::string() : fill(words.systemReason, {std::strerror(error)});
}

// A GBK character as UTF-8, or nothing if the bytes are not one.
std::string fromGbk(const std::string& gbk) {
    iconv_t convert = ::iconv_open("UTF-8", "GBK");
    if (convert == reinterpret_cast<iconv_t>(-1)) return {};
    std::string in = gbk;
    char out[16];
    char* inPtr = in.data();
    char* outPtr = out;
    std::size_t inLeft = in.size();
    std::size_t outLeft = sizeof out;
    const std::size_t done = ::iconv(convert, &inPtr, &inLeft, &outPtr, &outLeft);
    ::iconv_close(convert);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0) return {};
    return std::string(out, outPtr);
}

// The character as the user can recognise it: its glyph where it has one, where it starts, and
// its bytes, e.g. 第 5 个字符“$”（第 5 个字节，字节 0x24）.
std::string showCharacter(const Fault& fault, const std::string& bytes, const ToolWords& words) {
    std::string glyph;
    if (bytes.size() == 1 && bytes[0] > ' ' && bytes[0] < 0x7F) glyph = bytes;
    if (bytes.size() == 2) glyph = fromGbk(bytes);
    std::string hex;
    for (unsigned char b : bytes) {
        char one[8];
        std::snprintf(one, sizeof one, " 0x%02X", b);
        hex += one;
    }
    const std::string number = std::to_string(fault.character + 1);
    const std::string offset = std::to_string(fault.offset + 1);
    if (glyph.empty()) return fill(words.characterWithoutGlyph, {number, offset, hex});
    return fill(words.character, {number, glyph, offset, hex});
}

std::string irreversibleMessage(const FileOutcome& outcome, const std::string& path, Direction d,
                                const ToolWords& words) {
    const Fault& f = *outcome.fault;
    const std::string at = showCharacter(f, outcome.character, words);
    if (f.kind == Fault::Kind::Overflow) {
        return fill(words.overflow,
                    {at, std::to_string(f.code), std::to_string(kKey), words.unchanged, path});
    }
    // Say why, where it is plain: a character that becomes a carriage return ends the line.
    const auto shifted = shiftCode(f.code, d);
    const auto bits = static_cast<std::uint16_t>(shifted.value_or(0));
    const bool oneByte = shifted && *shifted >= 0 && *shifted <= 0xFF;
    const bool becomesReturn =
        shifted && (oneByte ? bits == '\r' : (bits >> 8) == '\r' || (bits & 0xFF) == '\r');
    return fill(becomesReturn ? words.becomesReturn : words.readAsAnother,
                {at, words.unchanged, path});
}

// What the user is told about an address that names no file here.
std::string refusalFor(const FileArgument& file, const std::string& given, const ToolWords& words) {
    if (file.kind == FileArgument::Kind::OtherScheme) return fill(words.otherScheme, {given});
    if (file.kind == FileArgument::Kind::OtherHost)
        return fill(words.otherHost, {given, file.host});
    return fill(words.unreadableAddress, {given});
}

// One file as the user named it, a path or a file:// address: shifts it and says how it went.
// Returns the exit status for it.
int shiftNamedFile(const std::string& given, Direction d, Dialogs& dialogs, FileSystem& fs,
                   const ToolWords& words) {
    if (given.empty()) {
        dialogs.tell(words.emptyPath);
        return 1;
    }
    const FileArgument file = readFileArgument(given);
    if (file.kind != FileArgument::Kind::Path) {
        dialogs.tell(refusalFor(file, given, words));
        return 1;
    }
    const FileOutcome outcome = shiftFile(file.path, d, fs);
    dialogs.tell(messageFor(outcome, file.path, d, words));
    return outcome.problem == Problem::None ? 0 : 1;
}

}  // namespace

std::string messageFor(const FileOutcome& outcome, const std::string& path, Direction d,
                       const ToolWords& words) {
    const std::string reason = systemReason(outcome.error, words);
    switch (outcome.problem) {
        case Problem::None:
            return words.done;
        case Problem::NotFound:
            return fill(words.notFound, {path, reason});
        case Problem::Folder:
            return fill(words.folder, {path});
        case Problem::NotRegularFile:
            return fill(words.notRegularFile, {path});
        case Problem::Empty:
            return fill(words.emptyFile, {path});
        case Problem::ReadOnly:
            return fill(words.readOnly, {path, words.unchanged});
        case Problem::CannotRead:
            return fill(words.cannotRead, {path, reason});
        case Problem::FolderRefusesTemp:
            return fill(words.folderRefusesTemp, {path, reason, words.unchanged});
        case Problem::CannotWrite:
            return fill(words.cannotWrite, {path, reason, words.unchanged});
        case Problem::Overflow:
        case Problem::NotReversible:
            return irreversibleMessage(outcome, path, d, words);
    }
    return fill(words.cannotProcess, {path});
}

int runTool(Direction d, Dialogs& dialogs, FileSystem& fs, const Language& language) {
    const ToolWords words = toolWordsIn(language, d);
    const std::optional<std::string> path = dialogs.ask(words.prompt);
    if (!path) {
        dialogs.tell(words.cancelled);
        return 1;
    }
    return shiftNamedFile(*path, d, dialogs, fs, words);
}

int runToolOnFiles(const std::vector<std::string>& files, Direction d, Dialogs& dialogs,
                   FileSystem& fs, const Language& language) {
    const ToolWords words = toolWordsIn(language, d);
    int status = 0;
    for (const std::string& file : files)
        if (shiftNamedFile(file, d, dialogs, fs, words) != 0) status = 1;
    return status;
}

}  // namespace kestrom::cipher
