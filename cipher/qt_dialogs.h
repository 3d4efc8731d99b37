// The tools' boxes: a one-line input box and a message box with only an OK button. Neither has a
// title of its own, so both show the application's name. A file dragged from a file manager onto
// the input box puts its path there.
#pragma once

#include "cipher/dialogs.h"

namespace kestrom::cipher {

class QtDialogs : public Dialogs {
  public:
    std::optional<std::string> ask(const std::string& prompt) override;
    void tell(const std::string& text) override;
};

}  // namespace kestrom::cipher
