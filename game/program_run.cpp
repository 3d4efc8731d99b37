// Reading a pupil's run from the lines its harness writes.

#include "program_run.h"

#include <charconv>

namespace kestrom {

namespace {

// The length of the valid UTF-8 sequence at the start of `bytes`, 0 when there is none.
std::size_t sequenceLength(std::string_view bytes) {
    // Every caller passes a non-empty view, so reading byte 0 is in range; bytes are read as
    // unsigned so that the comparisons with 0x80 and above work.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Most multi-byte leads allow any continuation byte second; the leads checked below narrow
    // this range for the second byte only.
    unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // A second byte of at least 0xA0 after 0xE0 rules out overlong three-byte forms, just as
        // 0x90 after 0xF0 rules out overlong four-byte ones.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        // Capping the second byte after 0xF4 at 0x8F keeps code points at or below U+10FFFF.
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Lead bytes 0xC0, 0xC1 and 0xF5 to 0xFF, and any continuation byte found where a lead
        // should be, start no sequence.
        return 0;
    }
    // A sequence cut off by the end of the view is invalid: "\xE2\x82" alone gives 0.
    if (bytes.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

std::string unescape(std::string_view field) {
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // A backslash that is the field's last character is kept as it is.
        if (c != '\\' || i + 1 == field.size()) {
            text += c;
            continue;
        }
        const char next = field[++i];
        switch (next) {
            case 't':
                text += '\t';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            // Any other escaped character stands for itself, so an escaped backslash gives one
            // backslash.
            default:
                text += next;
                break;
        }
    }
    return text;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // A count of npos takes the rest of the line. An empty line gives one empty field and
        // "a\t" gives "a" and "", so the result is never empty.
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return fields;
}

// A line or column number: plain decimal digits, at most a million.
bool numberOf(std::string_view field, int& value) {
    // With seven digits at most and every character checked to be a digit, the value is at most
    // 9,999,999 and from_chars reads the whole field into an int.
    if (field.empty() || field.size() > 7) return false;
    for (const char c : field)
        if (c < '0' || c > '9') return false;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return true;
}

bool faultOf(std::string_view kind, RunFault& fault) {
    struct Named {
        std::string_view name;
        RunFault fault;
    };
    // Only these six faults come from the harness; the others are never read from a line.
    static constexpr Named kFaults[] = {{"syntax", RunFault::Syntax}, {"error", RunFault::Error},
                                        {"depth", RunFault::Depth},   {"moves", RunFault::Moves},
                                        {"calls", RunFault::Calls},   {"time", RunFault::Time}};
    for (const Named& named : kFaults) {
        if (named.name == kind) {
            fault = named.fault;
            return true;
        }
    }
    return false;
}

bool readFault(const std::vector<std::string_view>& f, RunEvent& event) {
    // The kind is set before the checks, but a false return drops the event anyway.
    event.kind = RunEvent::Kind::Fault;
    if (f.size() < 3 || !faultOf(f[1], event.fault) || !numberOf(f[2], event.line)) return false;
    switch (event.fault) {
        case RunFault::Syntax:
            if (f.size() != 6 || !numberOf(f[3], event.column)) return false;
            // The cause is kept unescaped, as none of these five words holds a backslash.
            if (f[4] != "colon" && f[4] != "bracket" && f[4] != "quote" && f[4] != "indent" &&
                f[4] != "other")
                return false;
            event.name = f[4];
            event.text = unescape(f[5]);
            return true;
        case RunFault::Error:
            if (f.size() != 5 || f[3].empty()) return false;
            event.name = unescape(f[3]);
            event.text = unescape(f[4]);
            return true;
        default:
            // Depth, moves, calls and time carry only their line: "fault\tdepth\t12" is read, any
            // extra field drops it.
            return f.size() == 3;
    }
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        // The loop runs only while i is below the size, so each substring is non-empty.
        const std::size_t length = sequenceLength(bytes.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string validUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequenceLength(bytes.substr(i));
        // One replacement per bad byte, then one byte on: a truncated "\xE2\x82" gives two
        // replacements.
        if (length == 0) {
            text += "\xEF\xBF\xBD";
            ++i;
        } else {
            text.append(bytes.substr(i, length));
            i += length;
        }
    }
    return text;
}

bool readRunLine(std::string_view line, RunEvent& event) {
    // Reset first, so that no field of the event the caller passes in survives into this one.
    event = RunEvent{};
    const std::vector<std::string_view> f = fieldsOf(line);
    // fieldsOf always returns at least one field, so f[0] exists even for an empty line, which
    // matches no kind.
    const std::string_view kind = f[0];
    if (kind == "start") {
        event.kind = RunEvent::Kind::Start;
        // The protocol number is kept in line and the disc count in column.
        return f.size() == 3 && numberOf(f[1], event.line) && numberOf(f[2], event.column);
    }
    if (kind == "call") {
        event.kind = RunEvent::Kind::Call;
        if (f.size() < 4 || !numberOf(f[1], event.line) || !numberOf(f[2], event.defLine) ||
            f[3].empty())
            return false;
        event.name = unescape(f[3]);
        // A call with no arguments is allowed: "call\t5\t2\tf" has four fields and no values.
        for (std::size_t i = 4; i < f.size(); ++i) event.values.push_back(unescape(f[i]));
        return true;
    }
    if (kind == "return") {
        event.kind = RunEvent::Kind::Return;
        if (f.size() != 4 || !numberOf(f[1], event.line)) return false;
        if (f[2] != "value" && f[2] != "raise") return false;
        event.raised = f[2] == "raise";
        event.text = unescape(f[3]);
        return true;
    }
    if (kind == "move") {
        event.kind = RunEvent::Kind::Move;
        if (f.size() != 4 || !numberOf(f[1], event.line)) return false;
        event.values = {unescape(f[2]), unescape(f[3])};
        return true;
    }
    if (kind == "line") {
        event.kind = RunEvent::Kind::Line;
        return f.size() == 2 && numberOf(f[1], event.line);
    }
    if (kind == "output") {
        event.kind = RunEvent::Kind::Output;
        if (f.size() != 2) return false;
        event.text = unescape(f[1]);
        return true;
    }
    if (kind == "output-cut") {
        event.kind = RunEvent::Kind::OutputCut;
        return f.size() == 1;
    }
    if (kind == "fault") return readFault(f, event);
    if (kind == "end") {
        event.kind = RunEvent::Kind::End;
        return f.size() == 1;
    }
    return false;
}

void RunRecordReader::feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        // Without a newline the piece is all the bytes left.
        const std::string_view piece = bytes.substr(0, newline);
        if (!dropping_) {
            // A line whose parts together pass the limit is dropped even when each piece fits:
            // 35,000 bytes and then 35,000 more give 70,000, above 66,560, so the whole line goes.
            if (pending_.size() + piece.size() > kMaxRunLineBytes) {
                dropping_ = true;
                pending_.clear();
            } else {
                pending_.append(piece);
            }
        }
        // A line without its newline stays in pending_ and is completed by the next feed or by
        // finish.
        if (newline == std::string_view::npos) return;
        if (!dropping_) readLine(pending_);
        pending_.clear();
        // Dropping lasts only to the newline; the next line starts afresh.
        dropping_ = false;
        bytes.remove_prefix(newline + 1);
    }
}

void RunRecordReader::finish() {
    if (!dropping_ && !pending_.empty()) readLine(pending_);
    pending_.clear();
    dropping_ = false;
}

void RunRecordReader::readLine(std::string_view line) {
    // Lines after a fault or end, or once 400,000 events are held, are still consumed by feed but
    // not read.
    if (ended_ || events_.size() >= kMaxRunEvents) return;
    RunEvent event;
    // The line is made valid UTF-8 before parsing, so every stored text is valid; a line that is
    // no event is left out of the record.
    if (!readRunLine(validUtf8(line), event)) return;
    // Only accepted move lines are counted.
    if (event.kind == RunEvent::Kind::Move) ++moves_;
    if (event.kind == RunEvent::Kind::Fault || event.kind == RunEvent::Kind::End) ended_ = true;
    events_.push_back(std::move(event));
}

}  // namespace kestrom
