#pragma once
// Practice: a pupil follows the recursion move by move, or solves a position, and is answered in
// the recursion's own terms. Following, every move by hand is held against the recursion's next
// move: a right one stands, another is taken back and the practice line says which call and step
// the move now due belongs to, while the call at work is marked as in a decomposition. Solving a
// position, the line gives the least moves it needs. At the end, after the congratulation, one
// box sums up the practice. Any new game ends it.

#include <random>
#include <span>
#include <string>

#include "board_view.h"
#include "game_state.h"
#include "practice_rules.h"

namespace kestrom {

// The Practice menu and its entries; the page also copies the address of the board as it stands.
inline constexpr CatalogueText kPracticeMenuCaption = catalogueText("MainWindow", "练习");
inline constexpr CatalogueText kFollowCaption = catalogueText("MainWindow", "跟着递归走");
inline constexpr CatalogueText kRandomPositionCaption = catalogueText("MainWindow", "随机局面");
inline constexpr CatalogueText kCopyLinkCaption = catalogueText("MainWindow", "复制链接");

// A new game of the current disc count in which the pupil follows the recursion.
void startFollowing(GameState& s, BoardView& view);

// The board set to `pegOfDisc` (the peg of each disc, smallest first; its size is the disc
// count), to be brought onto peg 3, its least moves on the practice line.
void startPosition(GameState& s, BoardView& view, std::span<const Int16> pegOfDisc);

// A random unsolved position of the current disc count, another than the one drawn last.
void startRandomPosition(GameState& s, BoardView& view, std::mt19937& random);

// Opens a lesson's prepared moment: a game, a position or the practice that follows the
// recursion; a malformed one shows why and leaves the board as it is.
void openPreparedMoment(GameState& s, BoardView& view, const PreparedMoment& moment);

// Whether a legal move by hand may stand in the practice under way. One that is not the
// recursion's next while the pupil follows it may not: it is counted as a slip, and the line says
// what is due instead. The caller puts the disc back.
bool practiceAllows(GameState& s, BoardView& view, Int16 label, Int16 fromPeg, Int16 toPeg);

// After a move by hand that stood: counts it, clears a slip's words, and once every disc is on
// peg 3 (the congratulation shown), sums the practice up in a box and ends it. A move is right at
// the first try once at most, when it is first made and the pupil never slipped on it: a move
// taken back and made again, by hand or by redo, counts nothing again.
void practiceMoveMade(GameState& s, BoardView& view);

// After an undo or a redo: the move due has changed, so a slip's words no longer apply, and the
// marks go to its call. A slip on a move not yet made is still held against it.
void practiceStepRetraced(GameState& s, BoardView& view);

// The hint was asked for: practice counts it.
void practiceHintAsked(GameState& s);

// The board as it stands as the fields of a prepared moment that opens it again
// ("discs=5&position=13312", "discs=4&practice=follow"): a game at its start or solved is its
// disc count alone; empty before a disc count is chosen.
std::string preparedMomentOf(const GameState& s);

// Ends the practice under way, if any: its line goes. Every new game does this first.
void leavePractice(GameState& s, BoardView& view);

}  // namespace kestrom
