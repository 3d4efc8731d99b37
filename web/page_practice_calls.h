#pragma once
// What the practice asks of the page script: the practice line, the address's prepared moment
// and seed, and copying the board's link.

#include <optional>
#include <string>

namespace kestrom::page {

// The practice line below the board: its text (read by a screen reader when it changes), and
// whether it holds its room, the board laid out in what is left. Without practice it holds none.
void setPracticeLine(const std::string& line);
void reservePracticeLine(bool reserved);

// The page's address: its fragment after '#' (the prepared moment of a lesson, "" for none), and
// the address without it.
std::string addressFragment();
std::string addressWithoutFragment();
// Puts `fields` after the address's '#' in place of what was there, without reloading the page.
void setAddressFragment(const std::string& fields);
// Takes the fragment out of the address bar, keeping the rest of the address (?lang= and the
// like), without reloading the page or adding a step to the history: a reload then opens the
// page as a plain visit does.
void forgetAddressFragment();
// The seed of random positions the address asks for (?seed=), for tests and for a lesson that
// wants every pupil to meet the same positions.
std::optional<unsigned> randomSeed();

// Puts `text` on the browser's clipboard; false where the browser refuses. The game waits for
// the browser's answer, and nothing else reaches it meanwhile.
bool copyToClipboard(const std::string& text);

// The board is built and the address's prepared moment is opened next, once the page has started.
void openAddressMomentSoon();

}  // namespace kestrom::page
