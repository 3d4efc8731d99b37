#pragma once
// Makes a running program look like its desktop entry: the entry's icon on every window (title
// bar, task bar) and the entry's name, by which Wayland desktops match the windows to the entry.

namespace kestrom {

// `id` is the entry's file name without ".desktop"; its icon comes from the resources under
// ":/icons/<id>/", one PNG per size, built from the same drawing as the installed theme icon.
void presentAsDesktopEntry(const char* id);

}  // namespace kestrom
