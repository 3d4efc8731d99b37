#pragma once
// The language a program speaks, chosen from the user's locale the usual way (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG, as Qt reads them): English when the first language asked for is
// English, Chinese, the language the texts are written in, otherwise (the C and POSIX locales
// too). Qt's own texts, such as the OK and Cancel buttons, follow.

#include "catalogue.h"

namespace kestrom {

// Whether the user's first language is English.
bool englishAsked();

// Installs the translations for the chosen language: for English the program's catalogue
// `name` (kestrom, tools), built into it; for Chinese Qt's own Chinese texts. Call once the
// QApplication exists.
void installTranslations(const char* name);

// The installed translations as the toolkit-free code takes them.
const Language& installedLanguage();

}  // namespace kestrom
