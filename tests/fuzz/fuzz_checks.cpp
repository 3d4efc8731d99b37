// The fuzz target's checks: the in-memory shift whole and in parts, and the shift of a real file.

#include "fuzz_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cipher/read_back.h"
#include "cipher/shift_file.h"
#include "cipher/tool.h"

namespace kestrom::cipher::fuzz {

namespace {

[[noreturn]] void broken(const char* promise) {
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

void expect(bool holds, const char* promise) {
    if (!holds) broken(promise);
}

bool same(const std::optional<Fault>& a, const std::optional<Fault>& b) {
    if (!a || !b) return !a && !b;
    return a->kind == b->kind && a->character == b->character && a->offset == b->offset &&
           a->width == b->width && a->code == b->code;
}

// What stays after the first line: its carriage return and a line feed right after it go.
std::string_view restAfter(std::string_view content, std::size_t lineLength) {
    // Skips the first line and then whatever single byte follows it, then one line feed if one
    // comes next. For example, "ab\r\ncd" with lineLength 2 moves at from 2 to 3 and then to 4,
    // giving "cd". A line that runs to the end gives an empty rest.
    std::size_t at = lineLength;
    if (at < content.size()) ++at;
    if (at < content.size() && content[at] == '\n') ++at;
    return content.substr(at);
}

// A refusal names a character of the line, where it starts, and its code.
void expectRealCharacter(std::string_view line, const Fault& f, Direction d) {
    expect(f.offset < line.size() && f.offset + f.width <= line.size(), "fault inside the line");
    // Walks the line one character at a time by width. If a width jumps past the offset, the
    // offset fell inside a character. For example, with widths 1 and 3, at goes 0, 1, 4, so offset
    // 2 fails the next check.
    std::size_t character = 0, at = 0;
    while (at < f.offset) at += characterAt(line, at).width, ++character;
    expect(at == f.offset, "fault at the start of a character");
    expect(character == f.character, "fault counts the characters before it");
    const Character c = characterAt(line, at);
    expect(c.width == f.width && c.code == f.code, "fault names that character's code");
    // An overflow must name a code that shiftCode cannot shift in this direction.
    if (f.kind == Fault::Kind::Overflow) expect(!shiftCode(f.code, d), "overflow overflows");
}

// The shift in parts of `partSize`, as a long line is shifted on disk.
LineOutcome shiftInParts(std::string_view line, Direction d, std::size_t partSize) {
    LineOutcome out;
    std::vector<char> buffer(shiftedSizeLimit(partSize + kPartOverrun, d));
    for (std::size_t at = 0; at < line.size();) {
        // Asks shiftPart to stop near at + partSize. It may read a little further, at most
        // kPartOverrun bytes, to finish a character.
        const Progress p = shiftPart(line, at, at + partSize, d, buffer.data());
        if (p.fault) {
            out.fault = p.fault;
            return out;
        }
        // Because read always moves past at, the loop ends.
        expect(p.read > at && p.read <= line.size(), "a part moves on within the line");
        expect(p.read <= at + partSize + kPartOverrun, "a part overruns its end by little");
        out.shifted.append(buffer.data(), p.written);
        at = p.read;
    }
    return out;
}

// The read-back check fed parts of varying size, empty ones too.
std::optional<Fault> readBackInParts(std::string_view line, std::string_view shifted, Direction d,
                                     std::size_t partSize) {
    ReadBackCheck check(line, d);
    std::size_t at = 0, step = partSize;
    while (at < shifted.size()) {
        // The step cycles through sizes below 2 * partSize + 2, and zero is among them. With
        // partSize 1, the steps run 0, 3, 2, 1, 0. A zero step feeds an empty part without moving
        // at.
        step = (step * 5 + 3) % (2 * partSize + 2);
        const std::size_t n = std::min(step, shifted.size() - at);
        // When take returns false, the rest is not fed. The verdict then comes from finish.
        if (!check.take(std::string(shifted.substr(at, n)))) break;
        at += n;
    }
    return check.finish();
}

}  // namespace

void checkInMemory(std::string_view content, Direction d, std::size_t partSize) {
    const std::string_view line = firstLine(content);
    expect(line.find('\r') == std::string_view::npos, "the first line holds no carriage return");
    const LineOutcome whole = shiftLine(line, d);
    const LineOutcome parts = shiftInParts(line, d, partSize);
    // Only an overflow stops the parts early, and it must stop them with the identical fault.
    // Every other fault has to surface from reading back, while the parts still yield the whole
    // line's bytes.
    if (whole.fault && whole.fault->kind == Fault::Kind::Overflow) {
        expect(same(parts.fault, whole.fault), "parts overflow where the whole line does");
    } else {
        expect(!parts.fault && parts.shifted == whole.shifted, "parts give the whole line's bytes");
        expect(same(readBackInParts(line, whole.shifted, d, partSize), whole.fault),
               "reading back in parts judges as reading back whole");
    }
    // A refused line is not round-tripped. Its fault only has to name a real character.
    if (whole.fault) {
        expectRealCharacter(line, *whole.fault, d);
        return;
    }
    // The new content as the tool writes it, and what the other tool makes of it.
    const std::string_view rest = restAfter(content, line.size());
    // The line is always ended with "\r\n", whatever ended it before.
    const std::string written = whole.shifted + "\r\n" + std::string(rest);
    const std::string_view readLine = firstLine(written);
    // If the shifted bytes held a line break, firstLine would cut them short here.
    expect(readLine == whole.shifted, "the other tool reads the shifted line whole");
    const LineOutcome back = shiftLine(readLine, opposite(d));
    expect(!back.fault, "the other tool does not refuse what this one wrote");
    expect(back.shifted == line, "the other tool gives the first line back exactly");
    expect(restAfter(written, readLine.size()) == rest, "the further lines stay byte for byte");
}

namespace {

// A scratch folder for the whole run, in memory where the system has one; removed at exit,
// after everything else, so it lives on the heap for good.
const std::string& scratchFolder() {
    // The folder is made once, on the first call. The exit handler reads folder only at exit, and
    // by then the initializer has stored it.
    static const std::string* folder = [] {
        std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/fuzz-shift-XXXXXX";
        // mkdtemp rewrites the XXXXXX in place, so afterwards pattern names the folder it made.
        if (::mkdtemp(pattern.data()) == nullptr) broken("a scratch folder can be made");
        std::atexit([] { std::filesystem::remove_all(*folder); });
        return new std::string(pattern);
    }();
    return *folder;
}

void writeFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    expect(fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()),
           "the scratch file can be written");
    ::fchmod(fd, 0640);
    ::close(fd);
}

std::string readFile(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

void expectAloneAndKept(const std::string& path) {
    struct stat status {};
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    expect(::stat(path.c_str(), &status) == 0 && (status.st_mode & 07777) == 0640,
           "the file keeps its permission bits");
    // The folder is shared by every call. An extra entry, such as a temporary file left by
    // shiftFile, makes the count exceed 1.
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratchFolder()))
        ++names;
    expect(names == 1, "nothing is left beside the file");
}

}  // namespace

void checkThroughFile(std::string_view content, Direction d) {
    // Every call reuses this one path, and writeFile overwrites it.
    const std::string path = scratchFolder() + "/note.txt";
    writeFile(path, content);
    const FileOutcome outcome = shiftFile(path, d);
    expect(!messageFor(outcome, path, d, toolWordsIn(sourceLanguage(), d)).empty(),
           "every outcome has a message");
    const std::string_view line = firstLine(content);
    const LineOutcome expected = shiftLine(line, d);
    // Empty content is checked first, since an empty file is refused as Empty rather than by a
    // fault.
    if (content.empty()) {
        expect(outcome.problem == Problem::Empty, "an empty file is refused as empty");
    } else if (expected.fault) {
        expect(outcome.fault && same(outcome.fault, expected.fault), "the file refuses as memory");
    } else {
        expect(outcome.problem == Problem::None, "the file shifts as memory does");
    }
    // After any problem, whether Empty or a fault, the bytes must be untouched.
    if (outcome.problem != Problem::None) {
        expect(readFile(path) == content, "a refused file is left as it was");
        expectAloneAndKept(path);
        return;
    }
    const std::string rest(restAfter(content, line.size()));
    expect(readFile(path) == expected.shifted + "\r\n" + rest, "the file holds the new content");
    expectAloneAndKept(path);
    expect(shiftFile(path, opposite(d)).problem == Problem::None, "the other tool shifts it back");
    // The original line ending is replaced by "\r\n". So the file is compared with the line,
    // "\r\n" and rest, not with content.
    expect(readFile(path) == std::string(line) + "\r\n" + rest, "and gives the first line back");
    expectAloneAndKept(path);
}

}  // namespace kestrom::cipher::fuzz
