#pragma once
// The rules of practice: the move the recursion makes next and the call and step it belongs to,
// random positions to solve, and a lesson's prepared moment read from a page's address or a
// command line. Nothing here depends on the history of a game: checking a move or drawing a
// position costs the same at the thousandth move as at the first.

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game_state.h"
#include "words.h"

namespace kestrom {

// Move `k` (from 1) of the recursive solution for `discs` discs, with the call that explains it:
// the innermost call of two discs or more whose step holds the move (for one disc, the one call).
struct RecursionMove {
    Int16 disc = 0, from = 0, to = 0;  // the move: disc number (1 = the smallest) and its pegs
    Int16 n = 0, callFrom = 0, callVia = 0, callTo = 0;  // the call, tolvar(n,from,via,to)
    int step = 0;                                        // 1, 2 or 3
    bool operator==(const RecursionMove&) const = default;
};

// For 1 <= k <= 2^discs - 1; found from the top call down, one level per disc.
RecursionMove recursionMove(int discs, long k);

// What a pupil who made another move is told: "现在是 tolvar(2,1,3,2) 的第①步：先把上面1个盘子
// 从1号柱移到3号柱".
std::string whyThisMove(const Words& words, const RecursionMove& move);

// A random legal position of `discs` discs that is not solved: the peg of each disc, smallest
// first (any such list is a legal board, each peg holding its discs largest first). Every unsolved
// position is equally likely, except that `previous` (the position drawn last, if any) is never
// drawn again while another exists. The draw depends only on the words `random` gives, which
// std::mt19937 gives alike on every standard library, so a seed names the same positions in the
// window and on the page.
std::vector<Int16> randomPosition(int discs, std::mt19937& random,
                                  std::span<const Int16> previous = {});

// A moment prepared for a lesson: a disc count and either a position to solve or the practice
// that follows the recursion, as the page's address or the window's command line gives it.
struct PreparedMoment {
    enum class Kind { None, Game, Position, Follow };
    Kind kind = Kind::None;  // None: nothing was asked for, or it was malformed; Game: a new game
    Int16 discs = 0;
    std::vector<Int16> pegOfDisc;  // for a position: the peg of each disc, smallest first
    std::string error;             // why a malformed moment was refused, in the user's words
};

// Reads the fields given as (name, value) pairs: `discs` (1 to 10), alone for a new game or with
// either `position` (one peg digit 1 to 3 per disc, smallest first, not every disc on peg 3) or
// `practice` = `follow`.
// No fields: nothing asked. Anything else refuses the whole moment with a message.
PreparedMoment readPreparedMoment(std::span<const std::pair<std::string, std::string>> fields,
                                  const Words& words);

// The fields of a page's address after its '#': "discs=5&position=13312".
std::vector<std::pair<std::string, std::string>> addressFields(std::string_view fragment);
// The fields of a command line after the program's name: "--discs 5 --position 13312"; an
// argument that is no "--name value" pair becomes a field that readPreparedMoment refuses.
std::vector<std::pair<std::string, std::string>> commandLineFields(
    std::span<const std::string> arguments);

}  // namespace kestrom
