#pragma once
// A board in one line: a started window of a given size, optionally with a game chosen,
// and the checks every game test needs.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "board.h"
#include "fake_view.h"
#include "game_state.h"

namespace kestrom::test {

// The two log headers as a Chinese user reads them after a new game.
inline const std::string kMoveLogHeader = "单步演示或手工操作过程如下：\r\n";
inline const std::string kListingHeader = "最优策略如下：\r\n";

struct Board {
    explicit Board(float W = 9000, float H = 7500, int discs = 0);

    // Moves disc `label` through the game's own checks, as a drop would.
    void drop(int label, int toPeg);
    // The messages shown since the last call, then forgets them.
    std::vector<Message> takeMessages();

    GameState s;
    FakeView view;
};

// Everything a user can see, a screen reader's descriptions of the discs included, plus the
// fields that decide what the next command, drag or key does.
std::string dump(const Board& b);

// Everything the game promises about its state and the board after each procedure; empty
// when it all holds, otherwise one line per broken promise. Each disc in play must stand
// centred on its peg as drawn, at the height of its level; `heldLabel`, a disc the user is
// dragging, may be anywhere.
std::string brokenInvariants(const GameState& s, const FakeView& view, int heldLabel = 0);

// Every number the game uses as a table index within its table, and the entries no procedure
// uses still untouched. The other checks index the tables only once this one holds.
// `solverTables`: also scans the two solver tables, which only the solver commands write.
std::string brokenBounds(const GameState& s, bool solverTables = false);

// A move log as the user reads it: the header, then exactly one line per move, numbered 1 to
// `moveCount`, each naming a disc up to `discCount` and two different pegs; lines end in CR LF.
std::string brokenMoveLog(std::string_view log, long moveCount, int discCount);

// What the user reads: the move log holds the header and exactly one line per move since the
// last new game, numbered 1 to the move count; the counter shows the move count (nothing
// before the first move); both boxes show their logs whole.
std::string brokenRecords(const GameState& s, const FakeView& view);

// The log's lines, each without its CR LF; fails the test on a line without one.
std::vector<std::string> splitLines(const std::string& log);

// Characters of a UTF-8 text, CR and LF counted one each.
std::size_t charCount(const std::string& utf8);

}  // namespace kestrom::test
