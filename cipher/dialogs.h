// What a tool asks the user and what it tells them. The Qt boxes implement it for the programs;
// tests answer it themselves.
#pragma once

#include <optional>
#include <string>

namespace kestrom::cipher {

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Shows `prompt` (UTF-8) and returns the text entered, or nothing if the user cancelled.
    virtual std::optional<std::string> ask(const std::string& prompt) = 0;
    // Shows `text` (UTF-8) until the user dismisses it.
    virtual void tell(const std::string& text) = 0;
};

}  // namespace kestrom::cipher
