// Which moves glide, the way a gliding disc takes, how long it takes, and the remembered view
// settings read back value by value.

#include "glide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "board_fixture.h"
#include "demo.h"
#include "dragging.h"
#include "geometry.h"
#include "history.h"
#include "keyboard.h"
#include "resize.h"
#include "trace.h"
#include "view_settings.h"

namespace kestrom::test {
namespace {

using Action = std::function<void(Board&)>;

// Drags the top disc of `fromPeg` with the left button and lets it go over the middle of
// `toPeg`, as a hand does.
void dragTo(Board& b, int fromPeg, int toPeg) {
    const Int16 label = b.s.pegStack[fromPeg][b.s.pegStack[fromPeg][0]];
    const float grabX = b.view.width(Control::Disc, label) / 2;
    const float grabY = b.view.height(Control::Disc, label) / 2;
    pressDisc(b.s, b.view, label, kLeftButton, 0, grabX, grabY);
    const float overPegX = b.view.windowWidth() * float(2 * toPeg - 1) / 6;
    const float dx = overPegX - (b.view.left(Control::Disc, label) + grabX);
    const float dy = 1000 - (b.view.top(Control::Disc, label) + grabY);
    dragDisc(b.s, b.view, label, kLeftButton, 0, grabX + dx, grabY + dy);
    releaseDisc(b.s, b.view, label, kLeftButton, 0, grabX, grabY);
}

struct GlideCase {
    const char* name;
    Action before;  // brings a 3-disc game to where the action is taken, glides forgotten after
    Action action;
    int glidingDisc;  // the disc number that glides, 0 = no glide at all
};

const GlideCase kGlideCases[] = {
    {"MouseDropLandsWithoutGlide", [](Board&) {}, [](Board& b) { dragTo(b, 1, 3); }, 0},
    {"MouseDropOnNarrowerDiscGlidesBack", [](Board& b) { b.drop(3, 3); },
     [](Board& b) { dragTo(b, 1, 3); }, 2},
    {"MouseDropOnItsOwnPegGlidesBack", [](Board&) {}, [](Board& b) { dragTo(b, 1, 1); }, 1},
    {"PegKeyMoveGlides", [](Board& b) { pegKey(b.s, b.view, 1); },
     [](Board& b) { pegKey(b.s, b.view, 3); }, 1},
    {"PegKeyLiftDoesNotGlide", [](Board&) {}, [](Board& b) { pegKey(b.s, b.view, 1); }, 0},
    {"DemonstrationStepGlides", [](Board& b) { demonstrationStep(b.s, b.view); },
     [](Board& b) { demonstrationStep(b.s, b.view); }, 2},
    {"DecompositionCallLineDoesNotGlide", [](Board&) {},
     [](Board& b) { decompositionStep(b.s, b.view); }, 0},
    {"DecompositionMoveGlides",
     [](Board& b) {
         for (int k = 0; k < 3; ++k) decompositionStep(b.s, b.view);
     },
     [](Board& b) { decompositionStep(b.s, b.view); }, 1},
    {"UndoGlides", [](Board& b) { b.drop(3, 3); }, [](Board& b) { undoStep(b.s, b.view); }, 1},
    {"RedoGlides",
     [](Board& b) {
         dragTo(b, 1, 3);
         undoStep(b.s, b.view);
     },
     [](Board& b) { redoStep(b.s, b.view); }, 1},
    {"NewGameDoesNotGlide", [](Board& b) { b.drop(3, 3); },
     [](Board& b) { chooseDiscCount(b.s, b.view, 3); }, 0},
};

class MovesThatGlide : public ::testing::TestWithParam<GlideCase> {};

TEST_P(MovesThatGlide, GlideExactlyWhenTheProgramMovesTheDisc) {
    const GlideCase& c = GetParam();
    Board b(9000, 7500, 3);
    c.before(b);
    b.view.glides.clear();
    c.action(b);
    if (c.glidingDisc == 0) {
        EXPECT_TRUE(b.view.glides.empty()) << b.view.glides.size() << " glides";
        return;
    }
    ASSERT_EQ(b.view.glides.size(), 1u);
    const Glide& g = b.view.glides.front();
    EXPECT_EQ(b.s.discCount + 1 - g.label, c.glidingDisc);
    // The glide ends where the disc now stands, which the game has already set.
    EXPECT_EQ(g.toLeft, b.view.left(Control::Disc, g.label));
    EXPECT_EQ(g.toTop, b.view.top(Control::Disc, g.label));
    EXPECT_TRUE(g.fromLeft != g.toLeft || g.fromTop != g.toTop);
}

INSTANTIATE_TEST_SUITE_P(Glides, MovesThatGlide, ::testing::ValuesIn(kGlideCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A glide of the smallest of three discs from one peg to another, sampled along its way: up its
// peg, over every peg's top, across towards the other peg and never back, and down onto its new
// place. Every ordered pair of pegs, leftward as well as rightward: an undo glides the disc back
// along the move it takes back.
struct WayCase {
    const char* name;
    Action before;  // brings a 3-disc game to where the glide's move is made
    Action move;    // the program's move that glides
    int fromPeg, toPeg;
    friend void PrintTo(const WayCase& c, std::ostream* out) { *out << c.name; }
};

// The move a drop made, taken back by an undo: the disc glides from peg `from` back to `to`.
Action undoOfDrop(int to, int from) {
    return [to, from](Board& b) {
        if (to != 1) b.drop(3, to);
        b.drop(3, from);
    };
}
const Action kUndo = [](Board& b) { undoStep(b.s, b.view); };

const WayCase kWayCases[] = {
    {"DemonstrationFirstMovePeg1ToPeg3", [](Board&) {},
     [](Board& b) { demonstrationStep(b.s, b.view); }, 1, 3},
    {"UndoPeg1ToPeg2", undoOfDrop(2, 1), kUndo, 1, 2},
    {"UndoPeg1ToPeg3", undoOfDrop(3, 1), kUndo, 1, 3},
    {"UndoPeg2ToPeg1", undoOfDrop(1, 2), kUndo, 2, 1},
    {"UndoPeg2ToPeg3", undoOfDrop(3, 2), kUndo, 2, 3},
    {"UndoPeg3ToPeg1", undoOfDrop(1, 3), kUndo, 3, 1},
    {"UndoPeg3ToPeg2", undoOfDrop(2, 3), kUndo, 3, 2},
};

class GlideWay : public ::testing::TestWithParam<WayCase> {};

TEST_P(GlideWay, LeavesUpwardPassesAbovePegsTowardsItsPegAndEndsOnItsPlace) {
    const WayCase& c = GetParam();
    Board b(9000, 7500, 3);
    c.before(b);
    b.view.glides.clear();
    c.move(b);
    ASSERT_EQ(b.view.glides.size(), 1u);
    const Glide g = b.view.glides.front();
    ASSERT_EQ(g.label, 3) << "the smallest disc glides";
    ASSERT_EQ(b.s.discPeg[g.label], c.toPeg);
    const float pegTop = b.view.top(Control::PegBar, 1);
    const float discWidth = b.view.width(Control::Disc, g.label);
    const float discHeight = b.view.height(Control::Disc, g.label);
    const auto pegMiddle = [&](int p) {
        return b.view.left(Control::PegBar, p) + b.view.width(Control::PegBar, p) / 2;
    };
    EXPECT_NEAR(g.fromLeft + discWidth / 2, pegMiddle(c.fromPeg), 1) << "it leaves its peg";
    EXPECT_NEAR(g.toLeft + discWidth / 2, pegMiddle(c.toPeg), 1) << "it lands on the other";
    const float low = std::min(g.fromLeft, g.toLeft), high = std::max(g.fromLeft, g.toLeft);
    const float over = std::min({g.overTop, g.fromTop, g.toTop});  // the crossing height

    DiscPlace previous = glidePlace(g, 0);
    EXPECT_EQ(previous.left, g.fromLeft);
    EXPECT_EQ(previous.top, g.fromTop);
    bool crossedAbovePegs = true;
    for (int k = 1; k <= 100; ++k) {
        const DiscPlace p = glidePlace(g, k / 100.0);
        SCOPED_TRACE(testing::Message()
                     << "at " << k << "% of the time: (" << p.left << ", " << p.top << ")");
        EXPECT_GE(p.left, low) << "beyond the pegs it glides between";
        EXPECT_LE(p.left, high) << "beyond the pegs it glides between";
        EXPECT_LE(std::abs(g.toLeft - p.left), std::abs(g.toLeft - previous.left))
            << "back away from its new peg";
        if (p.left != g.fromLeft && p.left != g.toLeft) {
            crossedAbovePegs &= p.top + discHeight < pegTop;
            EXPECT_EQ(p.top, over) << "level while crossing";
        }
        if (p.left == g.fromLeft) {
            EXPECT_LE(p.top, previous.top);  // straight up its peg
            EXPECT_GE(p.top, over);
        }
        if (p.left == g.toLeft && previous.left == g.toLeft) {
            EXPECT_GE(p.top, previous.top);  // straight down onto its place
        }
        previous = p;
    }
    EXPECT_TRUE(crossedAbovePegs);
    // Half-way through its time it is on its way across, strictly between the two pegs.
    const DiscPlace half = glidePlace(g, 0.5);
    EXPECT_GT(half.left, low);
    EXPECT_LT(half.left, high);
    EXPECT_EQ(glidePlace(g, 1).left, g.toLeft);
    EXPECT_EQ(glidePlace(g, 1).top, g.toTop);
    // Eased: the first and last hundredths of the time cover far less than a hundredth of the
    // way each.
    const double way = (g.fromTop - over) + (high - low) + (g.toTop - over);
    EXPECT_LT(g.fromTop - glidePlace(g, 0.01).top, way / 1000);
    EXPECT_LT(g.toTop - glidePlace(g, 0.99).top, way / 1000);
}

INSTANTIATE_TEST_SUITE_P(Glides, GlideWay, ::testing::ValuesIn(kWayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// At both ends of a run's glides: the shortest glide a run still shows, a tenth of a second, and
// the longest, a single step's.
TEST(GlideLength, ASingleStepTakesAThirdOfASecondARunAtMostHalfItsInterval) {
    const std::map<int, int> expected = {{0, 330},   {1000, 330}, {660, 330},
                                         {658, 329}, {250, 125},  {200, 100},
                                         {199, 0},   {50, 0},     {10, 0}};
    for (const auto& [interval, milliseconds] : expected)
        EXPECT_EQ(glideMilliseconds(interval), milliseconds) << "interval " << interval;
}

TEST(TextSize, StepsThroughTheSizesAndStopsAtBothEnds) {
    const std::map<int, std::pair<int, int>> expected = {{100, {125, 100}}, {125, {150, 100}},
                                                         {150, {200, 125}}, {200, {250, 150}},
                                                         {250, {300, 200}}, {300, {300, 250}}};
    for (const auto& [size, steps] : expected) {
        EXPECT_EQ(largerTextSize(size), steps.first) << size;
        EXPECT_EQ(smallerTextSize(size), steps.second) << size;
    }
}

// Larger text makes the captions and the counter grow, and the boxes start below the captions;
// the normal size gives back the designed controls exactly.
TEST(TextSize, CaptionsAndCounterGrowWithTheirText) {
    Board b(14730 + 240, 7875 + 1000, 3);
    const FakeControl caption = b.view.at(Control::PegCaption, 2);
    const FakeControl counter = b.view.at(Control::MoveCounter, 0);
    const float boxTop = b.view.top(Control::MoveLogBox, 0);
    sizeTextControls(b.view, 300);
    layOutBoard(b.s, b.view);
    EXPECT_EQ(b.view.width(Control::PegCaption, 2), 3 * caption.width);
    EXPECT_EQ(b.view.height(Control::MoveCounter, 0), 3 * counter.height);
    // No room beside the captions for the peg roles at this size: they stand under them, and the
    // boxes under the roles, a gap below them.
    EXPECT_GT(b.view.top(Control::MoveLogBox, 0),
              b.view.top(Control::PegRole, 1) + b.view.height(Control::PegRole, 1));
    EXPECT_EQ(b.view.top(Control::PegRole, 1),
              b.view.top(Control::PegCaption, 1) + b.view.height(Control::PegCaption, 1));
    EXPECT_GT(b.view.top(Control::MoveLogBox, 0), boxTop);
    sizeTextControls(b.view, kNormalTextSize);
    layOutBoard(b.s, b.view);
    const FakeControl back = b.view.at(Control::PegCaption, 2);
    EXPECT_EQ(back.left, caption.left);
    EXPECT_EQ(back.width, caption.width);
    EXPECT_EQ(back.height, caption.height);
    EXPECT_EQ(b.view.top(Control::MoveLogBox, 0), boxTop);
    EXPECT_EQ(b.view.left(Control::MoveCounter, 0), counter.left);
}

// At every text size the peg roles stay clear of the captions, of each other and of the boxes,
// with a gap above the boxes that grows with the text: beside the captions while there is room,
// under them once there is not.
TEST(TextSize, PegRolesStayClearOfCaptionsAndBoxes) {
    for (const float W : {14970.f, 28800.f}) {
        for (const int size : kTextSizes) {
            SCOPED_TRACE(testing::Message() << "W " << W << ", " << size << "%");
            Board b(W, 9000, 3);
            sizeTextControls(b.view, size);
            layOutBoard(b.s, b.view);
            const auto& v = b.view;
            const auto right = [&v](Control c, int i) { return v.left(c, i) + v.width(c, i); };
            const auto bottom = [&v](Control c, int i) { return v.top(c, i) + v.height(c, i); };
            for (int p = 1; p <= 3; ++p) {
                const bool beside = v.left(Control::PegRole, p) >= right(Control::PegCaption, p);
                const bool under = v.top(Control::PegRole, p) >= bottom(Control::PegCaption, p);
                EXPECT_TRUE(beside || under) << "peg " << p;
                if (size == kNormalTextSize) {
                    EXPECT_TRUE(beside) << "peg " << p;
                }
                // Within the peg's third of the window, so no role reaches a neighbour's caption.
                if (size > kNormalTextSize) {
                    EXPECT_LE(right(Control::PegRole, p), W / 3 * p + 1) << "peg " << p;
                    EXPECT_GE(v.left(Control::PegRole, p), W / 3 * (p - 1) - 1) << "peg " << p;
                }
                if (p < 3) {
                    EXPECT_LE(right(Control::PegRole, p), v.left(Control::PegCaption, p + 1));
                }
                // A gap of at least two pixels at 100%, growing with the text.
                EXPECT_GE(v.top(Control::MoveLogBox, 0) - bottom(Control::PegRole, p),
                          30.0 * size / 100 - 0.5)
                    << "peg " << p;
                // The role's words have the room of the caption's less the gaps.
                EXPECT_GE(v.height(Control::PegRole, p), 0.8 * v.height(Control::PegCaption, p))
                    << "peg " << p;
            }
        }
    }
}

// At the designed size a peg's role stands beside its caption while it stays clear of the next
// peg's caption (the worked example's 9000 twips, where it reaches into the next third), and under
// it in a window as narrow as a phone's (6055 twips: a page 390 pixels wide), the boxes below.
TEST(TextSize, PegRolesGoUnderTheCaptionsInAWindowAsNarrowAsAPhone) {
    struct Case {
        float W;
        bool under;
    };
    for (const Case c : {Case{9000, false}, Case{7290, false}, Case{7289, true}, Case{6655, true},
                         Case{6055, true}, Case{6000, true}}) {
        SCOPED_TRACE(testing::Message() << "W " << c.W);
        Board b(c.W, 9000, 3);
        layOutBoard(b.s, b.view);
        const auto& v = b.view;
        const auto right = [&v](Control k, int i) { return v.left(k, i) + v.width(k, i); };
        const auto bottom = [&v](Control k, int i) { return v.top(k, i) + v.height(k, i); };
        for (int p = 1; p <= 3; ++p) {
            SCOPED_TRACE(testing::Message() << "peg " << p);
            EXPECT_EQ(v.top(Control::PegRole, p) >= bottom(Control::PegCaption, p), c.under);
            if (p < 3) {
                EXPECT_LE(right(Control::PegRole, p), v.left(Control::PegCaption, p + 1));
            }
            EXPECT_LE(bottom(Control::PegRole, p), v.top(Control::MoveLogBox, 0) + 0.5f);
        }
    }
}

struct StoredCase {
    const char* name;
    std::map<std::string_view, std::string> stored;
    int textSize;
    bool glides;
    int runSpeed;
    bool callPicture = false;
    int callPictureShare = 0;
    bool callPictureWindow = false;
};

const StoredCase kStoredCases[] = {
    {"Nothing", {}, 100, true, kDefaultRunSpeed},
    {"Good",
     {{kTextSizeKey, "250"},
      {kGlidesKey, "false"},
      {kRunSpeedKey, "10"},
      {kCallPictureKey, "true"},
      {kCallPictureShareKey, "45"},
      {kCallPictureWindowKey, "true"}},
     250,
     false,
     3,
     true,
     45,
     true},
    {"Empty", {{kTextSizeKey, ""}, {kGlidesKey, ""}, {kRunSpeedKey, ""}}, 100, true, 1},
    {"Garbage",
     {{kTextSizeKey, "2x0"},
      {kGlidesKey, "yes"},
      {kRunSpeedKey, "\xff\xfe"},
      {kCallPictureKey, "1"},
      {kCallPictureShareKey, "4.5"},
      {kCallPictureWindowKey, "yes"}},
     100,
     true,
     1},
    {"OutOfRange",
     {{kTextSizeKey, "175"},
      {kGlidesKey, "TRUE"},
      {kRunSpeedKey, "-1000"},
      {kCallPictureKey, "TRUE"},
      {kCallPictureShareKey, "95"},
      {kCallPictureWindowKey, "TRUE"}},
     100,
     true,
     1},
    {"Huge",
     {{kTextSizeKey, "99999999999999999999"},
      {kRunSpeedKey, "1000 "},
      {kCallPictureShareKey, "99999999999999999999"}},
     100,
     true,
     1},
    {"ShareBelowTheLeast", {{kCallPictureShareKey, "9"}}, 100, true, kDefaultRunSpeed},
    {"OneBadOthersKept",
     {{kTextSizeKey, "300"}, {kGlidesKey, "0"}, {kRunSpeedKey, "50"}},
     300,
     true,
     2},
};

class StoredSettings : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredSettings, EachBadValueIsItsDefault) {
    const StoredCase& c = GetParam();
    const ViewSettings read = readViewSettings([&](std::string_view key) {
        const auto found = c.stored.find(key);
        return found == c.stored.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    EXPECT_EQ(read.textSize, c.textSize);
    EXPECT_EQ(read.glides, c.glides);
    EXPECT_EQ(read.runSpeed, c.runSpeed);
    EXPECT_EQ(read.callPicture, c.callPicture);
    EXPECT_EQ(read.callPictureShare, c.callPictureShare);
    EXPECT_EQ(read.callPictureWindow, c.callPictureWindow);
}

INSTANTIATE_TEST_SUITE_P(Settings, StoredSettings, ::testing::ValuesIn(kStoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoredSettingsText, WhatIsWrittenReadsBackTheSame) {
    for (const bool picture : {true, false}) {
        ViewSettings kept{200, false, 0, picture, 30, picture};
        const std::map<std::string_view, std::string> stored = {
            {kTextSizeKey, textSizeText(kept)},
            {kGlidesKey, glidesText(kept)},
            {kRunSpeedKey, runSpeedText(kept)},
            {kCallPictureKey, callPictureText(kept)},
            {kCallPictureShareKey, callPictureShareText(kept)},
            {kCallPictureWindowKey, callPictureWindowText(kept)}};
        const ViewSettings read = readViewSettings(
            [&](std::string_view key) { return std::optional<std::string>(stored.at(key)); });
        EXPECT_EQ(read.textSize, 200);
        EXPECT_FALSE(read.glides);
        EXPECT_EQ(read.runSpeed, 0);
        EXPECT_EQ(read.callPicture, picture);
        EXPECT_EQ(read.callPictureShare, 30);
        EXPECT_EQ(read.callPictureWindow, picture);
    }
}

}  // namespace
}  // namespace kestrom::test
