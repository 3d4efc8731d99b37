// The source language and the filling of patterns.

#include "catalogue.h"

#include <vector>

namespace kestrom {

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> args(values);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = std::size_t(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

namespace {

// %n as Qt fills it for a text that counts: the count in plain decimal digits.
std::string fillCount(std::string_view pattern, long count) {
    const std::string digits = std::to_string(count);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'n') {
            out += digits;
            ++i;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace

const Language& sourceLanguage() {
    static const Language chinese{
        [](const CatalogueText& t) { return std::string(t.source); },
        [](const CatalogueText& t, long count) { return fillCount(t.source, count); }};
    return chinese;
}

}  // namespace kestrom
