#pragma once
// The language the page speaks: English when the address asks for it (?lang=en) or, when it asks
// for neither language, when the browser's first language is English; Chinese, the language the
// texts are written in, otherwise.

#include <string_view>

#include "catalogue.h"

namespace kestrom {

// `requested` is the address's lang parameter (empty when there is none), `firstLanguage` the
// first of the browser's languages, such as "en-GB" or "zh-CN".
bool pageSpeaksEnglish(std::string_view requested, std::string_view firstLanguage);

// English from the catalogue compiled into the page; a text it lacks stays Chinese.
const Language& englishLanguage();

}  // namespace kestrom
