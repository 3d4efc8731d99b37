#pragma once
// The English catalogue compiled into the page: one row per text of translations/kestrom_en.ts,
// generated at build time by catalogue_table.py.

#include <cstddef>

namespace kestrom {

struct TranslatedText {
    const char* context;
    const char* source;       // the Chinese text, as marked in the code
    const char* translation;  // for a counted text, its form for one
    const char* plural;       // for a counted text, its form for any other count; else nullptr
};

extern const TranslatedText kEnglishTexts[];
extern const std::size_t kEnglishTextCount;

}  // namespace kestrom
