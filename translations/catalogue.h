#pragma once
// The translation catalogue as the toolkit-free code sees it. Every text a user reads is marked
// here with its context and its source, the Chinese text itself; the window or the tool hands
// that code a Language at start-up, which turns a marked text into the user's language.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kestrom {

// A text of the catalogue: its context and its source, Chinese in UTF-8.
struct CatalogueText {
    const char* context;
    const char* source;
};

// Marks a text for the catalogue. `make translations` reads these calls as Qt's lupdate reads
// QT_TRANSLATE_NOOP; a countedText, whose %n stands for a count, as QT_TRANSLATE_N_NOOP, so
// that each language gets the forms its grammar needs ("1 disc", "2 discs").
constexpr CatalogueText catalogueText(const char* context, const char* source) {
    return {context, source};
}
constexpr CatalogueText countedText(const char* context, const char* source) {
    return {context, source};
}

// The user's language: what a marked text reads in it, and a counted text for a count.
struct Language {
    std::function<std::string(const CatalogueText&)> text;
    std::function<std::string(const CatalogueText&, long count)> counted;
};

// Chinese, the catalogue's source language: every text exactly as it is marked.
const Language& sourceLanguage();

// A pattern with its placeholders %1 to %9 replaced by `values`, in one pass: what a value
// holds is never taken for a placeholder. A placeholder without a value stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// A counted text's pattern with %n replaced by the count in plain decimal digits, as Qt fills it.
std::string fillCount(std::string_view pattern, long count);

}  // namespace kestrom
