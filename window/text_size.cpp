// Fonts of the board's texts at the chosen size, and the room those texts need.

#include "text_size.h"

#include <QApplication>
#include <QFontMetricsF>
#include <algorithm>

#include "fonts.h"

namespace kestrom {

qreal scaledPoints(qreal points, int percent) {
    return points * percent / 100;
}

void setBoardFonts(const Controls& c, int percent) {
    const QFont box = logBoxFont(scaledPoints(kLogBoxPoints, percent));
    c.moveLogBox->setFont(box);
    c.strategyBox->setFont(box);
    const QFont caption = songFont(scaledPoints(kCaptionPoints, percent), true);
    for (QLabel* label : c.pegCaptions)
        if (label) label->setFont(caption);
    for (QLabel* label : c.pegRoles)
        if (label) label->setFont(caption);
    for (DiscLabel* disc : c.discs)
        if (disc) disc->setFont(caption);
    c.moveCounter->setFont(songFont(scaledPoints(kCounterPoints, percent), true));
}

QFont messageFont(int percent) {
    QFont font = QApplication::font();
    if (percent != 100) font.setPointSizeF(scaledPoints(font.pointSizeF(), percent));
    return font;
}

QSizeF smallestWindowForText(const QtBoardView& view, const Controls& c, int percent) {
    if (percent <= 100) return {0, 0};
    const Twips& t = view.twips();
    // A small clearance between texts and what they must not touch.
    const double clear = t.fromPixelsX(3);

    // The counter's text is centred in its label at the top right. Its ink, for any count up to
    // four digits, stays right of peg 3's bar: the bar is centred at 5W/6 and the label ends 200
    // twips before the window's right edge.
    const QFontMetricsF counter(c.moveCounter->font());
    qreal digit = 0;
    for (QChar d = u'0'; d <= u'9'; d = QChar(d.unicode() + 1))
        digit = std::max(digit, counter.horizontalAdvance(d));
    const double countHalf = t.fromPixelsX(4 * digit) / 2;
    const double counterWidth = view.width(Control::MoveCounter, 0);
    const double barHalf = view.width(Control::PegBar, 3) / 2;
    const double besideBar = 6 * (barHalf + clear + 200 + counterWidth / 2 + countHalf);

    // The three captions, centred under pegs W/3 apart, side by side.
    const double captions = 3 * (view.width(Control::PegCaption, 1) + clear);

    // A full peg of ten discs tops out H/15 + 530 twips down (the pegs start at H/15, a disc is
    // a tenth of the peg less 80 twips high and nine gaps of 30 part ten discs): below the ink
    // of the counter's digits.
    const QRectF ink = counter.tightBoundingRect(QStringLiteral("0123456789"));
    const double counterHeight = view.height(Control::MoveCounter, 0);
    const double inkBottom = 200 + (counterHeight + t.fromPixelsY(ink.height())) / 2;
    const double belowCounter = 15 * (inkBottom + clear - 530);

    // The boxes start under the captions, 8H/15 + 200 down, and end 1100 above the bottom: room
    // for one line of their text, inside their frame and margins.
    const QFontMetricsF box(c.moveLogBox->font());
    const double frame =
        2 * (c.moveLogBox->frameWidth() + c.moveLogBox->document()->documentMargin());
    const double oneLine = t.fromPixelsY(box.lineSpacing() + frame);
    const double captionHeight = view.height(Control::PegCaption, 1);
    const double boxes = 15.0 / 7 * (200 + captionHeight + 1100 + oneLine);

    return {std::max(besideBar, captions), std::max(belowCounter, boxes)};
}

}  // namespace kestrom
