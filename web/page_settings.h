#pragma once
// The view settings the page remembers between visits, in the browser's storage: the text size,
// whether moves glide, the pace of the self-running demonstrations, whether the recursion
// picture shows and its share of the window. A browser that refuses the page its storage (a private window, a page opened
// from disk in some browsers) leaves the page working with the defaults, and forgetting.

#include "view_settings.h"

namespace kestrom {

// The settings kept from an earlier visit, each bad or missing value its default. Until the user
// has chosen whether moves glide, they do unless the browser asks for less motion.
ViewSettings rememberedViewSettings();

// Keeps every setting, replacing whatever was kept before.
void rememberViewSettings(const ViewSettings& settings);

}  // namespace kestrom
