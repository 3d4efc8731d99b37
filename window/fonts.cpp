#include "fonts.h"

#include <QFont>
#include <QStringList>

namespace kestrom {

void InstallFontSubstitutions() {
    QFont::insertSubstitutions(
        QString::fromUtf8(kSongFamily),
        {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
         QStringLiteral("WenQuanYi Zen Hei")});
}

}  // namespace kestrom
