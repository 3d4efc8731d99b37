// Registers the Song-face substitution before any font is resolved.

#include "fonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace kestrom {

void setUpFonts() {
    const QString song = QString::fromUtf8(kSongFamily);
    QFont::insertSubstitutions(
        song, {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
               QStringLiteral("WenQuanYi Zen Hei")});
    // Menus and message boxes at the desktop's usual size.
    QApplication::setFont(QFont(song, 9));
}

}  // namespace kestrom
