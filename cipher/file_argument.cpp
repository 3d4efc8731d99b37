// Telling a path from a file:// address, and an address of a file here from any other.

#include "cipher/file_argument.h"

#include <optional>

namespace kestrom::cipher {
namespace {

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowered(a[i]) != lowered(b[i])) return false;
    return true;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A scheme followed by "://": a letter, then letters, digits, '+', '-' or '.'.
bool isAddress(std::string_view given) {
    const std::size_t end = given.find("://");
    if (end == std::string_view::npos || end == 0 || !isLetter(given[0])) return false;
    for (const char c : given.substr(1, end - 1))
        if (!isLetter(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (lowered(c) >= 'a' && lowered(c) <= 'f') return lowered(c) - 'a' + 10;
    return -1;
}

// The bytes `text` stands for, each "%XX" turned into its byte and every other character kept as
// it is (file managers leave spaces and Chinese unescaped at times). Nothing for a '%' without two
// hex digits after it, or for an escaped NUL, which no file name can hold.
std::optional<std::string> decodeEscapes(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

}  // namespace

FileArgument readFileArgument(std::string_view given) {
    constexpr std::string_view kFileScheme = "file:";
    if (!sameNoCase(given.substr(0, kFileScheme.size()), kFileScheme)) {
        if (isAddress(given)) return {FileArgument::Kind::OtherScheme, {}, {}};
        return {FileArgument::Kind::Path, std::string(given), {}};
    }
    std::string_view rest = given.substr(kFileScheme.size());
    const FileArgument unreadable{FileArgument::Kind::Unreadable, {}, {}};
    // file://host/path, or file:/path without a host.
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !sameNoCase(host, "localhost"))
            return {FileArgument::Kind::OtherHost, {}, std::string(host)};
        if (slash == std::string_view::npos) return unreadable;
        rest.remove_prefix(slash);
    }
    // A query or fragment is no part of a file's name: file managers escape '?' and '#'.
    if (!rest.starts_with('/') || rest.find_first_of("?#") != std::string_view::npos)
        return unreadable;
    std::optional<std::string> path = decodeEscapes(rest);
    if (!path) return unreadable;
    return {FileArgument::Kind::Path, std::move(*path), {}};
}

}  // namespace kestrom::cipher
