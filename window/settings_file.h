#pragma once
// The desktop keeps how the user likes the board shown (text size, glides, the runs' pace, the
// recursion picture) in the freedesktop place, ~/.config/Kestrom/Kestrom.conf (under
// $XDG_CONFIG_HOME when set), as QSettings writes an INI file. Nothing in it can stop the program
// or trouble a pupil: a file that is missing, empty, unreadable, not a file or damaged gives each
// bad value its default, and the next change writes the file afresh.

#include <QString>

#include "view_settings.h"

namespace kestrom {

QString settingsFilePath();

// The settings kept at `path`, each bad or missing value its default.
ViewSettings readSettingsFile(const QString& path);

// Writes `settings` to `path` as a whole new file; says whether it could.
bool writeSettingsFile(const QString& path, const ViewSettings& settings);

}  // namespace kestrom
