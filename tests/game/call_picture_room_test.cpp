// The recursion picture's room and its tree's size in it: the boxes at the text size's own scale
// where the tree fits, smaller where it does not but never below 100%'s text, the tree's places,
// the scrolling that keeps the call at work in view, and the panel's default room beside the
// board.

#include "call_picture_room.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board_fixture.h"
#include "call_picture.h"
#include "trace.h"

namespace kestrom::test {
namespace {

// A box as the window measures it at 100%: "(10,1,2,3)" in the boxes' font, three lines high.
constexpr CallBoxSize kBox100{90, 62, 18};

CallBoxSize scaled(CallBoxSize box, double s) {
    return {box.width * s, box.height * s, box.line * s};
}

TEST(CallTreeScale, TheTextSizesOwnWhereItFitsSmallerWhereNotNeverBelow100Percent) {
    struct Case {
        const char* what;
        float width;
        int levels;
        int percent;
        CallTreeSize view;
    };
    const Case cases[] = {
        {"four discs at 100%, room to spare", 8, 4, 100, {900, 700}},
        {"four discs at 300%, narrower than the tree", 8, 4, 300, {850, 600}},
        {"four discs at 300%, lower than the tree", 8, 4, 300, {2000, 380}},
        {"ten discs folded at 200%", 6, 10, 200, {900, 800}},
        {"ten discs at 300% on a laptop: too low even at 100%'s text", 6, 10, 300, {300, 300}},
        {"one disc at 250%", 1, 1, 250, {300, 200}},
        {"a view with no room yet", 8, 4, 200, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CallBoxSize box = scaled(kBox100, c.percent / 100.0);
        const double least = 100.0 / c.percent;
        const double s = callTreeScale(c.width, c.levels, box, c.view, least);
        EXPECT_LE(s, 1.0);
        EXPECT_GE(s, least - 1e-9) << "the boxes' text is never smaller than at 100%";
        const CallTreeSize drawn = callTreeSize(c.width, c.levels, scaled(box, s));
        const bool fitsAtLeast = callTreeSize(c.width, c.levels, kBox100).width <= c.view.width &&
                                 callTreeSize(c.width, c.levels, kBox100).height <= c.view.height;
        if (fitsAtLeast) {
            EXPECT_LE(drawn.width, c.view.width + 1e-6);
            EXPECT_LE(drawn.height, c.view.height + 1e-6);
        } else {
            EXPECT_DOUBLE_EQ(s, least) << "as small as readable, and the tree scrolls";
        }
        // No larger than it needs: either it is at the text size's own, or it fills the view
        // one way.
        if (s < 1 && s > least) {
            EXPECT_TRUE(std::abs(drawn.width - c.view.width) < 1e-6 ||
                        std::abs(drawn.height - c.view.height) < 1e-6)
                << drawn.width << " x " << drawn.height;
        }
    }
}

TEST(CallTreeLayout, BoxesSideBySideAndLevelsApartLeaveTheEdgeRoomForTheRing) {
    const CallBoxSize box = kBox100;
    const CallTreeSize tree = callTreeSize(8, 4, box);
    // The leftmost box (centre 0.5) and the rightmost (centre 7.5) at the bottom level.
    const CallBoxPlace left = callBoxPlace(0.5f, 3, box), right = callBoxPlace(7.5f, 3, box);
    const double ring = kCallTreeRingOffset + kCallTreeRingWidth / 2;
    EXPECT_GE(left.left - ring, 0);
    EXPECT_LE(right.left + box.width + ring, tree.width);
    EXPECT_LE(left.top + box.height + ring, tree.height);
    EXPECT_GE(callBoxPlace(4, 0, box).top - ring, 0);
    // Neighbours do not touch, nor do levels.
    EXPECT_GT(callBoxPlace(1.5f, 3, box).left, left.left + box.width);
    EXPECT_GT(callBoxPlace(0.5f, 1, box).top, callBoxPlace(0.5f, 0, box).top + box.height);
}

TEST(CallTreeLayout, TheWholeTreeIsTheExtentOfAFourDiscDecomposition) {
    Board b(9000, 7500, kWholeTreeDiscs);
    decompositionStep(b.s, b.view);
    const CallPicture picture = callPicture(b.s, b.view.words());
    EXPECT_EQ(picture.width, wholeCallTreeWidth());
    EXPECT_EQ(picture.levels, wholeCallTreeLevels());
}

TEST(CallTreeScroll, BringsTheStretchIntoViewOrElseTheCallAtWork) {
    struct Case {
        const char* what;
        double scroll, view, from, to, keepFrom, keepTo, expected;
    };
    const Case cases[] = {
        {"in view already", 100, 500, 150, 400, 300, 400, 100},
        {"above the view", 300, 500, 150, 400, 300, 400, 150},
        {"below the view", 0, 500, 150, 700, 600, 700, 200},
        {"longer than the view: its kept end in view, the rest above it", 0, 500, 0, 900, 800, 900,
         400},
        {"longer than the view, kept end at its start", 800, 500, 0, 900, 0, 100, 0},
        {"even the kept part longer: its start", 0, 50, 0, 900, 800, 900, 800},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(callTreeScroll(c.scroll, c.view, c.from, c.to, c.keepFrom, c.keepTo),
                         c.expected)
            << c.what;
}

TEST(CallPictureRoom, TheTextsRoomOrTheWholeTreesWhereTheWindowHasSpace) {
    struct Case {
        const char* what;
        double client, boardLeast, textRoom, treeRoom, leastRoom, expected;
    };
    const Case cases[] = {
        {"full screen at 1920, 100%: the whole tree's room", 1920, 982, 330, 760, 200, 760},
        {"full screen at 1920, 300%: what the board leaves", 1920, 1050, 990, 760, 200, 870},
        {"a window wider than both", 2600, 982, 330, 760, 200, 760},
        {"a laptop: what the board leaves", 1280, 982, 330, 760, 200, 298},
        {"a narrow window: at least the least room", 1000, 982, 330, 760, 200, 200},
        {"the text asks more than the tree", 3000, 1000, 990, 760, 200, 990},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(
            defaultCallPictureRoom(c.client, c.boardLeast, c.textRoom, c.treeRoom, c.leastRoom),
            c.expected)
            << c.what;
}

}  // namespace
}  // namespace kestrom::test
