#pragma once
// The standard buttons of message boxes (OK) in Chinese, like every other text of the
// program. Call once the QApplication exists.

namespace kestrom {

void translateStandardButtons();

}  // namespace kestrom
