#pragma once
// Texts of the recursion picture laid out once and kept: the picture draws the same few names and
// steps again and again, and laying a text out costs far more than drawing it.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

namespace kestrom {

// The value kept for `key`, worked out by `make` the first time it is asked for. Past `most`
// kept, all go and are worked out again as they are asked for: a new text size or width brings
// new keys, and the old ones are not asked for again.
template <typename T, typename Make>
const T& keptFor(QHash<QString, T>& kept, const QString& key, qsizetype most, Make make) {
    auto at = kept.constFind(key);
    if (at != kept.constEnd()) return *at;
    if (kept.size() >= most) kept.clear();
    return *kept.insert(key, make());
}

// `text` laid out in `font`, wrapped at `width` pixels (-1: one line however long), kept in
// `kept`. A later call may move the texts kept: take what is needed of one before the next.
inline const QStaticText& laidOut(QHash<QString, QStaticText>& kept, const QString& text,
                                  const QFont& font, int width = -1) {
    const QString key =
        font.key() + QLatin1Char('\n') + QString::number(width) + QLatin1Char('\n') + text;
    return keptFor(kept, key, 2000, [&] {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setTextWidth(width);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        return laid;
    });
}

}  // namespace kestrom
