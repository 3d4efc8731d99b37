// Choosing the page's language and reading English from the compiled catalogue.

#include "page_language.h"

#include <cstring>

#include "catalogue_table.h"

namespace kestrom {

namespace {

bool isEnglish(std::string_view tag) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return tag.size() >= 2 && lower(tag[0]) == 'e' && lower(tag[1]) == 'n' &&
           (tag.size() == 2 || tag[2] == '-' || tag[2] == '_');
}

const TranslatedText* find(const CatalogueText& t) {
    for (std::size_t i = 0; i < kEnglishTextCount; ++i) {
        const TranslatedText& row = kEnglishTexts[i];
        if (std::strcmp(row.context, t.context) == 0 && std::strcmp(row.source, t.source) == 0)
            return &row;
    }
    return nullptr;
}

}  // namespace

bool pageSpeaksEnglish(std::string_view requested, std::string_view firstLanguage) {
    if (requested == "en") return true;
    if (requested == "zh") return false;
    return isEnglish(firstLanguage);
}

const Language& englishLanguage() {
    static const Language english{
        [](const CatalogueText& t) {
            const TranslatedText* row = find(t);
            return std::string(row ? row->translation : t.source);
        },
        [](const CatalogueText& t, long count) {
            const TranslatedText* row = find(t);
            if (!row) return fillCount(t.source, count);
            // English has one form for a count of one and another for every other count.
            const char* form = count == 1 || !row->plural ? row->translation : row->plural;
            return fillCount(form, count);
        }};
    return english;
}

}  // namespace kestrom
