// Practice as a pupil meets it: following the recursion with slips put back and explained, the
// call at work marked as in a decomposition, hints, undo and the summary; positions to solve with
// their least moves; prepared moments opened; and whatever ends a practice.

#include "practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "demo.h"
#include "hint.h"
#include "history.h"
#include "listing.h"
#include "moves.h"
#include "trace.h"

namespace kestrom::test {
namespace {

const Words kWords = wordsIn(sourceLanguage());

std::string lastLine(const FakeView& view) {
    return view.practiceLines.empty() ? "" : view.practiceLines.back();
}

// The disc numbers marked as the call at work's, smallest first.
std::vector<int> markedDiscs(const Board& b) {
    std::vector<int> discs;
    for (int label = kMaxDiscs; label >= 1; --label)
        if (!b.view.at(Control::Disc, label).mark.empty())
            discs.push_back(b.s.discCount + 1 - label);
    return discs;
}

std::string pegRoles(const Board& b) {
    std::string roles;
    for (int p = 1; p <= 3; ++p) {
        const FakeControl& role = b.view.at(Control::PegRole, p);
        roles += (p > 1 ? " " : "") + (role.visible ? role.caption : std::string("-"));
    }
    return roles;
}

// The call stack as the recursion picture shows it: each frame's name, the call at work starred.
std::string stackOf(const FakeView& view) {
    std::string stack;
    for (const CallFrame& frame : view.callFrames)
        stack += frame.name + (frame.atWork ? "* " : " ");
    return stack;
}

int labelOf(const Board& b, int disc) {
    return b.s.discCount + 1 - disc;
}

// A drag and drop: the disc carried by the hand to above peg `toPeg`, then let go there.
void carry(Board& b, int label, int toPeg) {
    b.s.draggedLabel = Int16(label);
    b.s.dragFromPeg = b.s.discPeg[label];
    b.s.dragStartLeft = b.view.left(Control::Disc, label);
    b.s.dragStartTop = b.view.top(Control::Disc, label);
    b.view.setLeft(Control::Disc, label, b.view.left(Control::PegBar, toPeg));
    b.view.setTop(Control::Disc, label, 300);
    checkMove(b.s, b.view, Int16(label), b.s.dragFromPeg, Int16(toPeg));
}

// ---- Following the recursion, three discs --------------------------------------------------

struct FollowRow {
    int disc, from, to;       // the recursion's move
    int wrongDisc, wrongTo;   // a legal move that is not it
    const char* told;         // what the line says after the slip
    std::vector<int> marked;  // the discs of the call at work before the move
};

// The board before each move: 1 [3 2 1]; 1 [3 2], 3 [1]; 1 [3], 2 [2], 3 [1]; 1 [3], 2 [2 1];
// 2 [2 1], 3 [3]; 1 [1], 2 [2], 3 [3]; 1 [1], 3 [3 2].
const FollowRow kFollowThree[] = {
    {1, 1, 3, 1, 2, "现在是 tolvar(2,1,3,2) 的第①步：先把上面1个盘子从1号柱移到3号柱", {1}},
    {2, 1, 2, 1, 2, "现在是 tolvar(2,1,3,2) 的第②步：再把2号盘子从1号柱移到2号柱", {1, 2}},
    {1, 3, 2, 1, 1, "现在是 tolvar(2,1,3,2) 的第③步：最后把1个盘子从3号柱移到2号柱", {1}},
    {3, 1, 3, 1, 3, "现在是 tolvar(3,1,2,3) 的第②步：再把3号盘子从1号柱移到3号柱", {1, 2, 3}},
    {1, 2, 1, 1, 3, "现在是 tolvar(2,2,1,3) 的第①步：先把上面1个盘子从2号柱移到1号柱", {1}},
    {2, 2, 3, 1, 2, "现在是 tolvar(2,2,1,3) 的第②步：再把2号盘子从2号柱移到3号柱", {1, 2}},
    {1, 1, 3, 1, 2, "现在是 tolvar(2,2,1,3) 的第③步：最后把1个盘子从1号柱移到3号柱", {1}},
};

TEST(FollowTheRecursion, SlipsGoBackAndAreExplainedRightMovesStand) {
    Board b(9000, 7500, 3);
    startFollowing(b.s, b.view);
    const std::vector<int> slipAt = {1, 3, 4, 7};  // the moves the pupil first gets wrong
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(::testing::Message() << "move " << k);
        const FollowRow& row = kFollowThree[k - 1];
        EXPECT_EQ(markedDiscs(b), row.marked) << "the call at work before the move";
        EXPECT_TRUE(b.view.lineMarks().empty()) << "the box holds no tree to tint";
        if (std::find(slipAt.begin(), slipAt.end(), k) != slipAt.end()) {
            const std::string before = dump(b);
            carry(b, labelOf(b, row.wrongDisc), row.wrongTo);
            EXPECT_EQ(dump(b), before) << "the slip is taken back: the board as it was";
            EXPECT_EQ(lastLine(b.view), row.told);
            EXPECT_TRUE(b.takeMessages().empty()) << "no box to dismiss for a slip";
            ASSERT_FALSE(b.view.glides.empty());
            EXPECT_EQ(b.view.glides.back().label, labelOf(b, row.wrongDisc)) << "it glides back";
        }
        b.drop(labelOf(b, row.disc), row.to);
        EXPECT_EQ(b.s.moveCount, k);
        EXPECT_EQ(lastLine(b.view), "") << "the words go once the right move is made";
        if (k < 7) {
            EXPECT_TRUE(b.takeMessages().empty());
        }
    }
    EXPECT_EQ(
        b.takeMessages(),
        (std::vector<Message>{
            {"恭喜您在7次移动后完成任务！！", "恭喜"},
            {"跟着递归走完了：一共走了7步（最少需要7步），其中3步一次走对，走错4次，看了0次提示。",
             "练习结果"}}));
    EXPECT_TRUE(markedDiscs(b).empty());
    EXPECT_EQ(b.s.practice.kind, Practice::Kind::None) << "the practice is over";
}

// The marks follow the pupil exactly as a decomposition marks the call at work before the same
// move, at every move of five discs.
TEST(FollowTheRecursion, MarksAsTheDecompositionBeforeEachMove) {
    Board pupil(9000, 7500, 5), shown(9000, 7500, 5);
    startFollowing(pupil.s, pupil.view);
    decompositionStep(shown.s, shown.view);
    for (int k = 1; k <= 31; ++k) {
        // The decomposition up to the line before its k-th move.
        while (shown.s.traceEvents[shown.s.traceCursor + 1][kKind] != kMoveEvent)
            decompositionStep(shown.s, shown.view);
        ASSERT_EQ(markedDiscs(pupil), markedDiscs(shown)) << "move " << k;
        ASSERT_EQ(pegRoles(pupil), pegRoles(shown)) << "move " << k;
        ASSERT_EQ(stackOf(pupil.view), stackOf(shown.view)) << "move " << k;
        const HintMove next = nextMoveToPegThree(pupil.s);
        pupil.drop(labelOf(pupil, next.disc), next.to);
        decompositionStep(shown.s, shown.view);
    }
}

TEST(FollowTheRecursion, HintsCountUndoClearsASlipRuleBreaksAreRefusedAsEver) {
    Board b(9000, 7500, 3);
    startFollowing(b.s, b.view);
    showHint(b.s, b.view);
    EXPECT_EQ(b.takeMessages(),
              (std::vector<Message>{
                  {"下一步：把第1号盘子从1号柱移到3号柱。从现在起最少还需7次移动。", "提示"}}));
    b.drop(labelOf(b, 1), 3);
    b.drop(labelOf(b, 2), 3);  // onto disc 1: against the rules, not a slip
    EXPECT_EQ(b.takeMessages(), (std::vector<Message>{{"非法移动！", "警告！"}}));
    EXPECT_EQ(lastLine(b.view), "");
    b.drop(labelOf(b, 1), 2);  // a slip
    EXPECT_NE(lastLine(b.view), "");
    undoStep(b.s, b.view);
    EXPECT_EQ(b.s.moveCount, 0);
    EXPECT_EQ(lastLine(b.view), "") << "the words belonged to the move no longer due";
    EXPECT_EQ(markedDiscs(b), (std::vector<int>{1}));
    redoStep(b.s, b.view);
    EXPECT_EQ(b.s.moveCount, 1);
    EXPECT_EQ(markedDiscs(b), (std::vector<int>{1, 2}));
    EXPECT_EQ(b.s.practice.hints, 1);
    EXPECT_EQ(b.s.practice.slips, 1);
}

// ---- The tally after undo and redo -------------------------------------------------------

// One thing a pupil does while following three discs: `r` the move due, by hand; `s` a slip (the
// smallest disc to a peg the recursion does not want); `b` the disc moved last carried back by
// hand (a slip too); `u` 撤销; `y` 重做; `h` 下一步提示.
void doAs(Board& b, char what) {
    const RecursionMove due = recursionMove(b.s.discCount, b.s.moveCount + 1);
    switch (what) {
        case 'r':
            b.drop(labelOf(b, due.disc), due.to);
            break;
        case 's': {
            const int from = b.s.discPeg[labelOf(b, 1)];
            const int to = due.disc == 1 ? 6 - due.from - due.to : from % 3 + 1;
            b.drop(labelOf(b, 1), to);
            break;
        }
        case 'b': {
            const StepRecord& last = b.s.history.steps.at(b.s.history.made - 1);
            b.drop(last.label, last.fromPeg);
            break;
        }
        case 'u':
            undoStep(b.s, b.view);
            break;
        case 'y':
            redoStep(b.s, b.view);
            break;
        case 'h':
            showHint(b.s, b.view);
            break;
    }
}

// A move counts as right at the first try once at most: when it is first made, if the pupil never
// slipped on it, whatever is taken back and made again before or after. The moves made are those
// the counter shows at the end, as the congratulation says; every slip and hint counts.
TEST(FollowTheRecursion, TallyCountsEachMoveOnceWhateverIsTakenBack) {
    struct Case {
        const char* what;  // then right moves to the end
        int firstTry, slips, hints;
    };
    const Case cases[] = {
        {"", 7, 0, 0},           {"ruy", 7, 0, 0},  // a move taken back and made again by redo
        {"rur", 7, 0, 0},                           // ... and by hand
        {"rrruuuyyy", 7, 0, 0},                     // three taken back, made again by redo
        {"rrruuurrr", 7, 0, 0},                     // ... and by hand
        {"rrruuyrr", 7, 0, 0},                      // some by redo, the rest by hand
        {"rus", 7, 1, 0},         // a slip on a move already made right: it stays right
        {"srur", 6, 1, 0},        // a move slipped on stays slipped on when made again
        {"rsuy", 6, 1, 0},        // a slip on move 2, move 1 taken back and made again by redo
        {"rsur", 6, 1, 0},        // ... and by hand
        {"rrsuuyy", 6, 1, 0},     // a slip on move 3, two moves taken back and made again
        {"rb", 6, 1, 0},          // move 1 carried back by hand: a slip on move 2
        {"rbuy", 6, 1, 0},        // ... and move 1 taken back and made again
        {"rssuy", 6, 2, 0},       // two slips on one move
        {"hruhyh", 7, 0, 3},      // hints count each time
        {"rrrrrruyuu", 7, 0, 0},  // the last move due after much taken back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "\"" << c.what << "\"");
        Board b(9000, 7500, 3);
        startFollowing(b.s, b.view);
        for (const char* what = c.what; *what; ++what) doAs(b, *what);
        b.takeMessages();
        while (b.s.moveCount < 7) doAs(b, 'r');
        EXPECT_EQ(b.takeMessages(),
                  (std::vector<Message>{{"恭喜您在7次移动后完成任务！！", "恭喜"},
                                        {"跟着递归走完了：一共走了7步（最少需要7步），其中" +
                                             std::to_string(c.firstTry) + "步一次走对，走错" +
                                             std::to_string(c.slips) + "次，看了" +
                                             std::to_string(c.hints) + "次提示。",
                                         "练习结果"}}));
    }
}

// ---- Positions ---------------------------------------------------------------------------

TEST(Position, SetShownAndSolvedWithItsLeastMoves) {
    Board b(9000, 7500, 3);
    const std::vector<Int16> position = {1, 3, 3, 1, 2};  // "13312": discs 1 to 5
    startPosition(b.s, b.view, position);
    EXPECT_EQ(b.s.discCount, 5);
    for (int disc = 1; disc <= 5; ++disc)
        EXPECT_EQ(b.s.discPeg[labelOf(b, disc)], position[std::size_t(disc - 1)])
            << "disc " << disc;
    EXPECT_EQ(brokenInvariants(b.s, b.view), "");
    const int least = shortestWayToPegThree(position).remaining;
    EXPECT_EQ(lastLine(b.view), "这个局面最少需要" + std::to_string(least) + "步。");
    EXPECT_EQ(preparedMomentOf(b.s), "discs=5&position=13312");
    showHint(b.s, b.view);
    b.takeMessages();
    for (int k = 0; k < least; ++k) {
        const HintMove next = nextMoveToPegThree(b.s);
        b.drop(labelOf(b, next.disc), next.to);
    }
    EXPECT_EQ(
        b.takeMessages(),
        (std::vector<Message>{{"恭喜您在" + std::to_string(least) + "次移动后完成任务！！", "恭喜"},
                              {"这个局面最少需要" + std::to_string(least) + "步，你走了" +
                                   std::to_string(least) + "步，看了1次提示。",
                               "练习结果"}}));
    EXPECT_EQ(lastLine(b.view), "");
}

TEST(Position, RandomOnesAreNewEachTime) {
    Board b(9000, 7500, 2);
    std::mt19937 random(5);
    std::vector<Int16> last;
    for (int i = 0; i < 20; ++i) {
        startRandomPosition(b.s, b.view, random);
        EXPECT_EQ(brokenInvariants(b.s, b.view), "");
        EXPECT_NE(b.s.pegStack[3][0], 2) << "not solved";
        EXPECT_NE(b.s.lastRandomPosition, last);
        last = b.s.lastRandomPosition;
    }
}

// ---- Prepared moments and leaving practice -------------------------------------------------

TEST(PreparedMoments, OpenedOrRefusedWithTheStartUpBoardLeft) {
    struct Case {
        const char* address;
        Practice::Kind kind;
        int discs;
        std::vector<Message> messages;
    };
    const Case cases[] = {
        {"discs=4&practice=follow", Practice::Kind::Follow, 4, {}},
        {"discs=5&position=13312", Practice::Kind::Position, 5, {}},
        {"discs=6", Practice::Kind::None, 6, {}},
        {"discs=12", Practice::Kind::None, 0, {{kWords.badDiscCount, "无法打开准备好的练习"}}},
        {"discs=3&practice=run",
         Practice::Kind::None,
         0,
         {{kWords.unknownPractice, "无法打开准备好的练习"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Board b;
        openPreparedMoment(b.s, b.view, readPreparedMoment(addressFields(c.address), kWords));
        EXPECT_EQ(b.s.practice.kind, c.kind);
        EXPECT_EQ(b.s.discCount, c.discs);
        EXPECT_EQ(b.takeMessages(), c.messages);
        if (c.messages.empty()) {
            EXPECT_EQ(preparedMomentOf(b.s), c.address) << "the link opens what it was copied from";
        }
    }
}

TEST(LeavingPractice, EveryDescribedCommandEndsIt) {
    const std::pair<const char*, std::function<void(Board&)>> ways[] = {
        {"a disc count", [](Board& b) { chooseDiscCount(b.s, b.view, 3); }},
        {"重新加载", [](Board& b) { startAgain(b.s, b.view); }},
        {"游戏破解", [](Board& b) { listSolution(b.s, b.view); }},
        {"单步演示", [](Board& b) { demonstrationStep(b.s, b.view); }},
        {"单步分解", [](Board& b) { decompositionStep(b.s, b.view); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        Board b(9000, 7500, 3);
        startFollowing(b.s, b.view);
        b.drop(labelOf(b, 1), 2);  // a slip: the line speaks
        ASSERT_NE(lastLine(b.view), "");
        leave(b);
        EXPECT_EQ(b.s.practice.kind, Practice::Kind::None);
        EXPECT_EQ(lastLine(b.view), "");
        if (std::string(name) != "单步分解") {
            EXPECT_TRUE(markedDiscs(b).empty());
        }
        b.drop(labelOf(b, 1), 2);
        EXPECT_EQ(lastLine(b.view), "") << "moves are judged as in play again";
    }
}

}  // namespace
}  // namespace kestrom::test
