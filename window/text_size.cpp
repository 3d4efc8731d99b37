// Fonts of the board's texts at the chosen size, and the room those texts need.

#include "text_size.h"

#include <QApplication>
#include <QFontMetricsF>
#include <algorithm>

#include "fonts.h"
#include "geometry.h"
#include "view_settings.h"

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
    // Larger, the number grows from the window's right edge towards the pegs rather than from
    // its label's middle, so that it keeps clear of peg 3.
    c.moveCounter->setAlignment(percent == kNormalTextSize ? Qt::AlignCenter
                                                           : Qt::AlignRight | Qt::AlignVCenter);
}

QFont messageFont(int percent) {
    QFont font = QApplication::font();
    if (percent != kNormalTextSize) font.setPointSizeF(scaledPoints(font.pointSizeF(), percent));
    return font;
}

QSizeF smallestWindowForText(const QtBoardView& view, const Controls& c, int percent) {
    if (percent <= kNormalTextSize) return {0, 0};
    const Twips& t = view.twips();
    // A small clearance between texts and what they must not touch.
    const double clear = t.fromPixelsX(3);

    // The counter's text stands at the right of its label, which ends 200 twips before the
    // window's right edge. Its ink, for any count up to four digits (a ten-disc game solved
    // takes 1023 moves), stays right of peg 3 and of the narrowest disc, 500 twips wide, on top
    // of a full peg: the peg is centred at 5W/6.
    const QFontMetricsF counter(c.moveCounter->font());
    qreal digit = 0;
    for (QChar d = u'0'; d <= u'9'; d = QChar(d.unicode() + 1))
        digit = std::max(digit, counter.horizontalAdvance(d));
    const double besidePeg = 6 * (200 + t.fromPixelsX(4 * digit) + clear + 500.0 / 2);

    // The three captions, centred under pegs W/3 apart, side by side.
    const double captions = 3 * (view.width(Control::PegCaption, 1) + clear);

    // The boxes start under the captions, 8H/15 + 200 down, and end 1100 above the bottom: room
    // for two lines of their text, inside their frame and margins. While a run follows a box's
    // end, its newest line shows above the empty one that ends the log.
    const QFontMetricsF box(c.moveLogBox->font());
    const double frame =
        2 * (c.moveLogBox->frameWidth() + c.moveLogBox->document()->documentMargin());
    const double twoLines = t.fromPixelsY(2 * box.lineSpacing() + frame);
    const double width = std::max(besidePeg, captions);
    // Where the peg roles have no room beside the captions they stand under them, above the boxes.
    const double captionHeight = view.height(Control::PegCaption, 1) + pegRolesRoom(view, width);
    const double boxes = 15.0 / 7 * (200 + captionHeight + 1100 + twoLines);

    return {width, boxes};
}

}  // namespace kestrom
