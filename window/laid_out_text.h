#pragma once
// Texts of the recursion picture laid out once and kept: the picture draws the same few names and
// steps again and again, and laying a text out costs far more than drawing it.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <unordered_map>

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

// Texts laid out in a font, wrapped at a width, and kept by font and width. A step asks for the
// same font and width many times over, so the last ones asked for are remembered with their
// texts: a text already laid out is then found by the text alone.
class LaidOutTexts {
  public:
    // `text` laid out in `font`, wrapped at `width` pixels (-1: one line however long). A later
    // call may move the texts kept: take what is needed of one before the next.
    const QStaticText& operator()(const QString& text, const QFont& font, int width = -1) {
        QHash<QString, QStaticText>& texts = textsFor(font, width);
        auto at = texts.constFind(text);
        if (at != texts.constEnd()) return *at;
        if (++count_ <= kMost) return laidOut(texts, text, font, width);
        // Past the most kept, all go: a new text size or width has come, and the texts of the
        // old ones are not asked for again.
        kept_.clear();
        for (Recent& r : recent_) r = Recent{};
        count_ = 1;
        return laidOut(textsFor(font, width), text, font, width);
    }

  private:
    static constexpr qsizetype kMost = 2000;

    static const QStaticText& laidOut(QHash<QString, QStaticText>& texts, const QString& text,
                                      const QFont& font, int width) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setTextWidth(width);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        return *texts.insert(text, laid);
    }

    QHash<QString, QStaticText>& textsFor(const QFont& font, int width) {
        for (Recent& r : recent_)
            if (r.texts && r.width == width && r.font == font) return *r.texts;
        Recent& r = recent_[next_];
        next_ = (next_ + 1) % kRecent;
        r.font = font;
        r.width = width;
        // The sets of texts stay where they are as sets for other fonts and widths are added.
        r.texts = &kept_[font.key() + QLatin1Char('\n') + QString::number(width)];
        return *r.texts;
    }

    struct Recent {
        QFont font;
        int width = 0;
        QHash<QString, QStaticText>* texts = nullptr;
    };
    static constexpr int kRecent = 6;  // the faces and widths one frame or box asks for

    std::unordered_map<QString, QHash<QString, QStaticText>> kept_;
    Recent recent_[kRecent];
    int next_ = 0;
    qsizetype count_ = 0;
};

}  // namespace kestrom
