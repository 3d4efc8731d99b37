// Registers the Song-face substitution before any font is resolved, and the board's two faces.

#include "fonts.h"

#include <QApplication>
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

QFont songFont(qreal points, bool bold) {
    QFont font(QString::fromUtf8(kSongFamily));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont logBoxFont(qreal points) {
    QFont font = songFont(points, false);
    font.setFamilies({QString::fromUtf8(kLogBoxFamily), QString::fromUtf8(kSongFamily)});
    return font;
}

}  // namespace kestrom
