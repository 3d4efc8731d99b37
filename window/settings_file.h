#pragma once
// The desktop keeps how the user likes the board shown (text size, glides, the runs' pace, the
// recursion picture, its share of the window and its own window) in the freedesktop place,
// ~/.config/Kestrom/Kestrom.conf (under $XDG_CONFIG_HOME when set), as QSettings writes an INI
// file. Nothing in it can stop the program or trouble a pupil: a file that is missing, empty,
// unreadable, not a file or damaged gives each bad value its default, and the next change writes
// the file afresh.

#include <QByteArray>
#include <QString>
#include <string_view>

#include "view_settings.h"

namespace kestrom {

QString settingsFilePath();

// The settings kept at `path`, each bad or missing value its default.
ViewSettings readSettingsFile(const QString& path);

// The key of where the recursion picture's own window stood (QWidget::saveGeometry), which only
// the desktop keeps.
inline constexpr std::string_view kCallPictureGeometryKey = "window/callPictureGeometry";

// Where the recursion picture's own window last stood, as saved, or nothing: a value of another
// kind is no geometry, and one that does not restore is the window's own default place.
QByteArray readCallPictureGeometry(const QString& path);

// Writes `settings` (and, where there is one, the picture's own window's `callPictureGeometry`)
// to `path` as a whole new file; says whether it could.
bool writeSettingsFile(const QString& path, const ViewSettings& settings,
                       const QByteArray& callPictureGeometry = {});

}  // namespace kestrom
