// The call tree seen whole in front of a class: at every text size, for every disc count, what a
// teacher points at lies inside the tree's view, the keyboard's ring round a box included, and
// its text is never smaller than at 100%. Up to four discs that is every call; with more, the
// path from the top call to the call at work, and the whole folded tree once the panel has half
// the window. CTest runs this program on a projector's screen (1920 x 1080, in full screen),
// where all of it must hold, and on a laptop's (1280 x 800), which has room beside the board for
// less: there the call at work is always in view, and what must be seen is whenever the view is
// large enough to hold it.

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <sstream>

#include "call_picture.h"
#include "call_picture_room.h"
#include "call_tree_view.h"
#include "text_size.h"
#include "window_fixture.h"

namespace kestrom::test {
namespace {

class TreeFitTest : public WindowTest {
  protected:
    TreeFitTest() { startSettings.callPicture = true; }

    CallTreeView* tree() { return form().findChild<CallTreeView*>(QStringLiteral("callTree")); }
    QWidget* panel() { return form().findChild<QWidget*>(QStringLiteral("callPicture")); }
    static bool projector() { return QGuiApplication::primaryScreen()->size().width() >= 1920; }

    // The boxes a teacher must see now: every call up to four discs, otherwise the path from
    // the top call down to the call at work, or the whole folded tree (`whole`).
    std::vector<int> mustSee(int discs, bool whole) {
        if (discs <= kWholeTreeDiscs || whole) return tree()->rows();
        std::vector<int> path;
        for (int row = tree()->atWorkRow(); row; row = tree()->node(row)->parentRow) {
            path.push_back(row);
            if (tree()->node(row)->parentRow == row) break;
        }
        return path;
    }

    // Where box `row` stands with the keyboard's ring round it, in the view's pixels.
    QRect ringed(int row) {
        const int ring = int(std::ceil(kCallTreeRingOffset + kCallTreeRingWidth));
        return tree()->placedBox(row).translated(tree()->pos()).adjusted(-ring, -ring, ring, ring);
    }

    // Checks that the boxes `rows` are in the tree's view (on the laptop: whenever they would
    // fit it, and the call at work always) and the tree's text no smaller than at 100%.
    void expectSeen(const std::string& what, const std::vector<int>& rows) {
        // A new room is laid out in turns: the panel, the stack's height, the tree's room, then
        // the tree scrolled in it.
        for (int turn = 0; turn < 4; ++turn) QApplication::processEvents();
        const QRect view = tree()->parentWidget()->rect();
        ASSERT_FALSE(rows.empty()) << what;
        QRect all;
        std::ostringstream out;
        for (int row : rows) {
            all |= ringed(row);
            if (!view.contains(ringed(row)))
                out << tree()->node(row)->name << " at " << ringed(row).x() << ","
                    << ringed(row).y() << " " << ringed(row).width() << "x" << ringed(row).height()
                    << "; ";
        }
        const bool fits = all.width() <= view.width() && all.height() <= view.height();
        if (projector() || fits) {
            EXPECT_EQ(out.str(), "")
                << what << ": out of the view " << view.width() << "x" << view.height()
                << " (all of them " << all.width() << "x" << all.height() << ")";
        }
        if (const int atWork = tree()->atWorkRow()) {
            EXPECT_TRUE(view.contains(ringed(atWork)))
                << what << ": the call at work at " << ringed(atWork).x() << ","
                << ringed(atWork).y() << " " << ringed(atWork).width() << "x"
                << ringed(atWork).height() << ", out of the view " << view.width() << "x"
                << view.height();
        }
        EXPECT_GE(tree()->font().pointSizeF(), kCaptionPoints - 1e-6)
            << what << ": the boxes' text is smaller than at 100%";
    }

    void setTextSize(int percent) {
        action("normalSize")->trigger();
        while (form().viewSettings().textSize < percent) action("largerText")->trigger();
        ASSERT_EQ(form().viewSettings().textSize, percent);
    }
};

// Every text size at each moment of each disc count: the first call at the bottom of the tree
// (the path its deepest, at the left), and one deep in the second half (the path at the right).
TEST_F(TreeFitTest, WhatATeacherPointsAtIsInViewAtEveryTextSize) {
    if (projector()) {
        press(Qt::Key_F11);
        ASSERT_TRUE(waitUntil([&] { return form().isFullScreen(); }));
    }
    for (int discs = 1; discs <= 10; ++discs) {
        chooseDiscs(discs);
        const int events = (1 << (discs + 1)) - 2;
        int done = 0;
        for (const int moment : {discs, events / 2 + discs}) {
            if (moment >= events) continue;
            for (; done < moment; ++done) action("decompositionStep")->trigger();
            for (const int percent : kTextSizes) {
                setTextSize(percent);
                const std::string what = std::to_string(discs) + " discs, " +
                                         std::to_string(moment) + " steps, at " +
                                         std::to_string(percent) + "%";
                expectSeen(what, mustSee(discs, false));
                if (percent == kNormalTextSize && projector()) {
                    EXPECT_EQ(tree()->font().pointSizeF(), kCaptionPoints)
                        << what << ": the boxes at 100% need no shrinking";
                }
                if (discs <= kWholeTreeDiscs) continue;
                // The panel given half the window: the whole folded tree.
                const QWidget* client = panel()->parentWidget();
                const int half = client->width() / 2;
                panel()->setGeometry(client->width() - half, 0, half, client->height());
                QApplication::processEvents();
                expectSeen(what + ", the panel at half the window", mustSee(discs, true));
            }
        }
    }
}

}  // namespace
}  // namespace kestrom::test
