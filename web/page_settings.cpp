// Reading and keeping the page's view settings in the browser's storage.

#include "page_settings.h"

#include "page_calls.h"

namespace kestrom {

ViewSettings rememberedViewSettings() {
    ViewSettings settings = readViewSettings(page::storedSetting);
    const std::optional<std::string> glides = page::storedSetting(kGlidesKey);
    // Moves count as chosen only when the stored text is exactly one of the two texts glidesText
    // writes; a missing or unreadable value falls through to the browser's motion preference.
    const bool chosen = glides == glidesText(ViewSettings{.glides = true}) ||
                        glides == glidesText(ViewSettings{.glides = false});
    // With no choice stored and the browser asking for reduced motion, glides becomes false.
    if (!chosen) settings.glides = !page::prefersReducedMotion();
    return settings;
}

// Writes all five settings, each under its own key, on every call.
void rememberViewSettings(const ViewSettings& settings) {
    page::storeSetting(kTextSizeKey, textSizeText(settings));
    page::storeSetting(kGlidesKey, glidesText(settings));
    page::storeSetting(kRunSpeedKey, runSpeedText(settings));
    page::storeSetting(kCallPictureKey, callPictureText(settings));
    page::storeSetting(kCallPictureShareKey, callPictureShareText(settings));
}

}  // namespace kestrom
