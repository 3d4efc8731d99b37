// Playing with the mouse on the real window: presses, moves and releases on the disc labels.

#include <QKeySequence>
#include <QTest>
#include <cmath>

#include "window_fixture.h"

namespace kestrom::test {
namespace {

// The label that is the top disc of peg p.
int topOf(const GameState& s, int p) {
    return s.pegStack[p][s.pegStack[p][0]];
}

void expectFollowed(const DragTrace& trace) {
    for (std::size_t k = 0; k < trace.pointer.size(); ++k)
        EXPECT_EQ(trace.labelAt[k], trace.pointer[k] - trace.grab) << "after move " << k + 1;
}

TEST_F(WindowTest, ThreeDiscGamePlayedByMouseEndsWithTheCongratulation) {
    chooseDiscs(3);
    const std::pair<int, int> solution[] = {{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}};
    std::vector<Box> boxes;
    std::string logWhileUp;
    for (const auto& move : solution) {
        const int from = move.first, to = move.second;  // a lambda below needs plain names
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        const int disc = topOf(state(), from);
        DragTrace trace;
        boxes = answering([&] { trace = drag(disc, overPeg(to)); },
                          [&] { logWhileUp = box("moveLogBox")->toPlainText().toStdString(); });
        expectFollowed(trace);
        EXPECT_EQ(state().discPeg[disc], to);
    }
    const std::string& log = kThreeDiscsSolvedLogBox;
    EXPECT_EQ(boxes, (std::vector<Box>{{"恭喜", "恭喜您在7次移动后完成任务！！"}}));
    EXPECT_EQ(logWhileUp, log) << "the last move is logged before the box goes up";
    EXPECT_EQ(box("moveLogBox")->toPlainText().toStdString(), log);
    EXPECT_EQ(form().findChild<QLabel*>(QStringLiteral("moveCounter"))->text().toStdString(), "7");
    EXPECT_EQ(screenBoard(), "1: | 2: | 3: 3 2 1");
}

// A message box takes the mouse, so the disc held in mid-drag would never see its release: the
// box brought up from the keyboard puts the disc back on its peg first.
TEST_F(WindowTest, MessageBoxFromTheKeyboardInMidDragPutsTheHeldDiscBack) {
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F3, Qt::Key_F12}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        chooseDiscs(3);
        QLabel* disc = label("disc", 3);
        const QPoint grab = disc->rect().center();
        QTest::mousePress(disc, Qt::LeftButton, {}, grab);
        QTest::mouseMove(disc, grab + QPoint(120, -80));
        ASSERT_NE(screenBoard(), "1: 3 2 1 | 2: | 3:") << "the disc follows the pointer";
        EXPECT_EQ(press(key).size(), 1u);
        EXPECT_EQ(screenBoard(), "1: 3 2 1 | 2: | 3:");
        EXPECT_EQ(state().draggedLabel, 0);
    }
}

// Where a drag ends.
enum class Target { Peg3, DeadBand, BelowCaptions, AboveClientArea };

// A drag that must leave the board, the state and the log as they were, silently.
struct NoMove {
    const char* name;
    int label;  // 3 is the top disc of the three on peg 1
    std::vector<Qt::MouseButton> down, up;
    bool follows;  // whether the label follows the pointer on its way
    Target target;
    friend void PrintTo(const NoMove& c, std::ostream* out) { *out << c.name; }
};

class DragThatMovesNothing : public WindowTest, public ::testing::WithParamInterface<NoMove> {
  protected:
    QPoint pointAt(Target target) {
        switch (target) {
            case Target::Peg3:
                return overPeg(3);
            case Target::DeadBand:  // the border between the first two thirds of the width
                return {int(std::lround(form().frameGeometry().width() / 3.0)), overPeg(2).y()};
            case Target::BelowCaptions: {
                QLabel* caption = label("pegCaption", 1);
                return {overPeg(3).x(), caption->y() + caption->height() + 3};
            }
            case Target::AboveClientArea:
                return {overPeg(3).x(), -3};
        }
        return {};
    }
};

constexpr auto L = Qt::LeftButton;
constexpr auto R = Qt::RightButton;

TEST_P(DragThatMovesNothing, PutsTheDiscBackSilently) {
    const NoMove& c = GetParam();
    chooseDiscs(3);
    QLabel* disc = label("disc", c.label);
    const QPoint start = disc->pos();
    DragTrace trace;
    const auto boxes = answering([&] { trace = drag(c.label, pointAt(c.target), c.down, c.up); });

    EXPECT_TRUE(boxes.empty()) << boxes.front();
    if (c.follows) {
        expectFollowed(trace);
    } else {
        for (QPoint at : trace.labelAt) EXPECT_EQ(at, start) << "the label moved on its way";
    }
    EXPECT_EQ(disc->pos(), start);
    EXPECT_EQ(screenBoard(), "1: 3 2 1 | 2: | 3:");
    EXPECT_EQ(stateBoard(), "1: 3 2 1 | 2: | 3:");
    EXPECT_EQ(state().moveCount, 0);
    EXPECT_EQ(box("moveLogBox")->toPlainText().toStdString(), kMoveLogBoxHeader);
}

INSTANTIATE_TEST_SUITE_P(
    Window, DragThatMovesNothing,
    ::testing::Values(NoMove{"RightButton", 3, {R}, {R}, false, Target::Peg3},
                      NoMove{"RightThenLeftHeld", 3, {R, L}, {L, R}, false, Target::Peg3},
                      NoMove{
                          "LeftThenRightHeldLeftUpFirst", 3, {L, R}, {L, R}, false, Target::Peg3},
                      NoMove{"CoveredDisc", 1, {L}, {L}, false, Target::Peg3},
                      NoMove{"DeadBandBetweenPegs", 3, {L}, {L}, true, Target::DeadBand},
                      NoMove{"BelowTheCaptions", 3, {L}, {L}, true, Target::BelowCaptions},
                      NoMove{"AboveTheClientArea", 3, {L}, {L}, true, Target::AboveClientArea}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, IllegalDropWarnsWithTheDiscAlreadyBack) {
    chooseDiscs(3);
    ASSERT_TRUE(answering([&] { drag(3, overPeg(2)); }).empty());
    ASSERT_EQ(stateBoard(), "1: 3 2 | 2: 1 | 3:");

    QLabel* disc = label("disc", 2);
    const QPoint start = disc->pos();
    QPoint whileUp;
    const auto boxes = answering([&] { drag(2, overPeg(2)); }, [&] { whileUp = disc->pos(); });

    EXPECT_EQ(boxes, (std::vector<Box>{{"警告！", "非法移动！"}}));
    EXPECT_EQ(whileUp, start);
    EXPECT_EQ(screenBoard(), "1: 3 2 | 2: 1 | 3:");
    EXPECT_EQ(stateBoard(), "1: 3 2 | 2: 1 | 3:");
    EXPECT_EQ(state().moveCount, 1);
}

}  // namespace
}  // namespace kestrom::test
