// Stepping the text size, and reading remembered settings back one by one.

#include "view_settings.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace kestrom {

namespace {

// A flag written as "true" or "false", or nothing.
std::optional<bool> plainFlag(const std::optional<std::string>& text) {
    if (text == "true" || text == "false") return *text == "true";
    return std::nullopt;
}

// A whole number written in plain decimal digits and nothing else, or nothing.
std::optional<int> plainNumber(const std::optional<std::string>& text) {
    if (!text || text->empty() || text->size() > 9) return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc{} || stop != end || (*text)[0] == '-') return std::nullopt;
    return value;
}

}  // namespace

int largerTextSize(int percent) {
    const auto* next = std::upper_bound(std::begin(kTextSizes), std::end(kTextSizes), percent);
    return next == std::end(kTextSizes) ? percent : *next;
}

int smallerTextSize(int percent) {
    const auto* next = std::lower_bound(std::begin(kTextSizes), std::end(kTextSizes), percent);
    return next == std::begin(kTextSizes) ? percent : *(next - 1);
}

ViewSettings readViewSettings(
    const std::function<std::optional<std::string>(std::string_view key)>& stored) {
    ViewSettings settings;
    if (const auto size = plainNumber(stored(kTextSizeKey));
        size &&
        std::find(std::begin(kTextSizes), std::end(kTextSizes), *size) != std::end(kTextSizes))
        settings.textSize = *size;
    if (const auto glides = plainFlag(stored(kGlidesKey))) settings.glides = *glides;
    if (const auto picture = plainFlag(stored(kCallPictureKey))) settings.callPicture = *picture;
    if (const auto own = plainFlag(stored(kCallPictureWindowKey)))
        settings.callPictureWindow = *own;
    if (const auto share = plainNumber(stored(kCallPictureShareKey));
        share && *share >= kLeastCallPictureShare && *share <= kMostCallPictureShare)
        settings.callPictureShare = *share;
    if (const auto interval = plainNumber(stored(kRunSpeedKey))) {
        for (int k = 0; k < int(std::size(kRunSpeeds)); ++k)
            if (kRunSpeeds[k].milliseconds == *interval) settings.runSpeed = k;
    }
    return settings;
}

std::string textSizeText(const ViewSettings& settings) {
    return std::to_string(settings.textSize);
}

std::string glidesText(const ViewSettings& settings) {
    return settings.glides ? "true" : "false";
}

std::string callPictureText(const ViewSettings& settings) {
    return settings.callPicture ? "true" : "false";
}

std::string callPictureShareText(const ViewSettings& settings) {
    return std::to_string(settings.callPictureShare);
}

std::string callPictureWindowText(const ViewSettings& settings) {
    return settings.callPictureWindow ? "true" : "false";
}

std::string runSpeedText(const ViewSettings& settings) {
    const bool known = settings.runSpeed >= 0 && settings.runSpeed < int(std::size(kRunSpeeds));
    const int k = known ? settings.runSpeed : kDefaultRunSpeed;
    return std::to_string(kRunSpeeds[k].milliseconds);
}

}  // namespace kestrom
