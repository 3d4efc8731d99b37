// The source language and the filling of patterns.

#include "catalogue.h"

#include <optional>

namespace kestrom {

namespace {

// The pattern with each placeholder "%c" for which `value(c)` gives a text replaced by it, in one
// pass, so that what a value holds is never taken for a placeholder. Any other '%' stays.
template <typename Value>
std::string substitute(std::string_view pattern, Value value) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t copied = 0;  // the pattern up to here is in `out`
    for (std::size_t i = pattern.find('%'); i != std::string_view::npos && i + 1 < pattern.size();
         i = pattern.find('%', i + 1)) {
        if (const std::optional<std::string_view> v = value(pattern[i + 1])) {
            // The text between placeholders goes across in one piece, not byte by byte.
            out.append(pattern.data() + copied, i - copied);
            out.append(v->data(), v->size());
            copied = i + 2;
            ++i;
        }
    }
    out.append(pattern.data() + copied, pattern.size() - copied);
    return out;
}

}  // namespace

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    return substitute(pattern, [&](char c) -> std::optional<std::string_view> {
        if (c >= '1' && c <= '9' && std::size_t(c - '1') < values.size())
            return values.begin()[c - '1'];
        return std::nullopt;
    });
}

std::string fillCount(std::string_view pattern, long count) {
    const std::string digits = std::to_string(count);
    return substitute(pattern, [&](char c) -> std::optional<std::string_view> {
        if (c == 'n') return digits;
        return std::nullopt;
    });
}

const Language& sourceLanguage() {
    static const Language chinese{
        [](const CatalogueText& t) { return std::string(t.source); },
        [](const CatalogueText& t, long count) { return fillCount(t.source, count); }};
    return chinese;
}

}  // namespace kestrom
