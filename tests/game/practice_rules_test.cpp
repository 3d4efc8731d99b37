// The rules of practice: the least moves from any position against a search of every position,
// the recursion's next move and what a pupil is told of it, random positions, and prepared
// moments read from addresses and command lines.

#include "practice_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "hint.h"

namespace kestrom::test {
namespace {

// The expected error texts below are built from these same words, so the cases hold whatever the
// source language's text is.
const Words kWords = wordsIn(sourceLanguage());

// ---- The least moves from a position -------------------------------------------------------

// Every position of `discs` discs (position number r: disc d on peg 1 + digit d-1 of r in base
// 3) with the least moves that bring every disc onto peg 3, found by a breadth-first search back
// from the solved board over the legal moves, which can each be taken back.
std::vector<int> leastMovesBySearch(int discs) {
    // positions becomes 3 to the power of discs: 729 for six discs.
    int positions = 1;
    for (int d = 0; d < discs; ++d) positions *= 3;
    // power[d] is 3 to the d, the place value of the digit for disc d+1.
    std::vector<int> power(std::size_t(discs), 1);
    for (int d = 1; d < discs; ++d) power[std::size_t(d)] = power[std::size_t(d - 1)] * 3;
    std::vector<int> distance(std::size_t(positions), -1);
    std::queue<int> next;
    // The solved board has every digit 2 (peg 3), which is the largest number, positions - 1: for
    // two discs, 22 in base 3 is 8. The search starts there.
    distance[std::size_t(positions - 1)] = 0;
    next.push(positions - 1);
    while (!next.empty()) {
        const int r = next.front();
        next.pop();
        // The top disc of each peg is its smallest.
        int top[3] = {0, 0, 0};
        // Walking from the largest disc to the smallest leaves the smallest disc of each peg as
        // the last write. For two discs at r = 0, d = 2 sets top[0] = 2, then d = 1 overwrites it
        // with 1.
        for (int d = discs; d >= 1; --d) top[r / power[std::size_t(d - 1)] % 3] = d;
        for (int from = 0; from < 3; ++from) {
            if (top[from] == 0) continue;
            for (int to = 0; to < 3; ++to) {
                // A disc never goes to its own peg or onto a smaller disc. Each legal move can be
                // taken back, so distances found from the solved board are also distances to it.
                if (to == from || (top[to] != 0 && top[to] < top[from])) continue;
                // Moving the top disc changes only its digit, from `from` to `to`. For two discs
                // at r = 8, moving disc 1 from index 2 to 0 gives 8 + (0 - 2) * 1 = 6, which is 20
                // in base 3: disc 1 on peg 1, disc 2 on peg 3.
                const int moved = r + (to - from) * power[std::size_t(top[from] - 1)];
                // Every move costs one, so the first visit in breadth-first order is the shortest,
                // and later visits are skipped.
                if (distance[std::size_t(moved)] >= 0) continue;
                distance[std::size_t(moved)] = distance[std::size_t(r)] + 1;
                next.push(moved);
            }
        }
    }
    return distance;
}

// Turns a position number into pegs 1 to 3, smallest disc first, the same digits the search uses:
// for two discs, r = 5 gives peg 3, then peg 2.
std::vector<Int16> pegsOf(int r, int discs) {
    std::vector<Int16> pegs;
    for (int d = 0; d < discs; ++d, r /= 3) pegs.push_back(Int16(1 + r % 3));
    return pegs;
}

TEST(LeastMoves, EveryPositionUpToSixDiscsAgainstASearch) {
    for (int discs = 1; discs <= 6; ++discs) {
        const std::vector<int> searched = leastMovesBySearch(discs);
        for (int r = 0; r < int(searched.size()); ++r) {
            const std::vector<Int16> pegs = pegsOf(r, discs);
            // Only the `remaining` count of the result is checked here.
            ASSERT_EQ(shortestWayToPegThree(pegs).remaining, searched[std::size_t(r)])
                << discs << " discs, position " << r;
        }
    }
}

TEST(LeastMoves, TenDiscsWorkedOutByHand) {
    struct Case {
        const char* position;  // the peg of each disc, smallest first
        int least;
    };
    const Case cases[] = {
        {"3333333333", 0},    {"1111111111", 1023}, {"2222222222", 1023}, {"2333333333", 1},
        {"1111111113", 511},  {"2222222223", 511},  {"2222222221", 512},  // disc 10 over to peg 3,
                                                                          // then the nine from the
                                                                          // spare peg onto it
        {"3333333331", 1023},  // the nine must clear peg 3 first
    };
    for (const Case& c : cases) {
        std::vector<Int16> pegs;
        // Each character '1' to '3' becomes its peg number, smallest disc first.
        for (const char* p = c.position; *p; ++p) pegs.push_back(Int16(*p - '0'));
        EXPECT_EQ(shortestWayToPegThree(pegs).remaining, c.least) << c.position;
    }
}

// ---- The recursion's next move -------------------------------------------------------------

// The moves of the recursion for `discs`, each with the innermost call of two discs or more whose
// step makes it, walked here from the recursion's definition.
std::vector<RecursionMove> walkMoves(int discs) {
    std::vector<RecursionMove> moves;
    std::function<void(int, int, int, int, RecursionMove)> call = [&](int n, int from, int via,
                                                                      int to, RecursionMove in) {
        auto inStep = [&](int step) {
            RecursionMove m = in;
            // Only a call of two discs or more replaces the record. A one-disc call keeps the
            // record of the call that made it, unless the whole puzzle is one disc, as the told
            // text for recursionMove(1, 1) shows.
            if (n > 1 || discs == 1)
                m = {0, 0, 0, Int16(n), Int16(from), Int16(via), Int16(to), step};
            return m;
        };
        if (n == 1) {
            RecursionMove m = inStep(1);
            m.disc = 1, m.from = Int16(from), m.to = Int16(to);
            moves.push_back(m);
            return;
        }
        // Step 1 takes n-1 discs from `from` to `via`, with `to` as the spare. Step 2 moves disc
        // n. Step 3 takes the n-1 discs from `via` on to `to`.
        call(n - 1, from, to, via, inStep(1));
        RecursionMove m = inStep(2);
        m.disc = Int16(n), m.from = Int16(from), m.to = Int16(to);
        moves.push_back(m);
        call(n - 1, via, from, to, inStep(3));
    };
    // The outermost call moves every disc from peg 1 to peg 3 by way of peg 2.
    call(discs, 1, 2, 3, {});
    return moves;
}

TEST(RecursionMove, ThreeDiscsWithWhatAPupilIsTold) {
    struct Row {
        RecursionMove move;
        const char* told;
    };
    const Row rows[] = {
        {{1, 1, 3, 2, 1, 3, 2, 1},
         "现在是 tolvar(2,1,3,2) 的第①步：先把上面1个盘子从1号柱移到3号柱"},
        {{2, 1, 2, 2, 1, 3, 2, 2}, "现在是 tolvar(2,1,3,2) 的第②步：再把2号盘子从1号柱移到2号柱"},
        {{1, 3, 2, 2, 1, 3, 2, 3}, "现在是 tolvar(2,1,3,2) 的第③步：最后把1个盘子从3号柱移到2号柱"},
        {{3, 1, 3, 3, 1, 2, 3, 2}, "现在是 tolvar(3,1,2,3) 的第②步：再把3号盘子从1号柱移到3号柱"},
        {{1, 2, 1, 2, 2, 1, 3, 1},
         "现在是 tolvar(2,2,1,3) 的第①步：先把上面1个盘子从2号柱移到1号柱"},
        {{2, 2, 3, 2, 2, 1, 3, 2}, "现在是 tolvar(2,2,1,3) 的第②步：再把2号盘子从2号柱移到3号柱"},
        {{1, 1, 3, 2, 2, 1, 3, 3}, "现在是 tolvar(2,2,1,3) 的第③步：最后把1个盘子从1号柱移到3号柱"},
    };
    const std::vector<RecursionMove> walked = walkMoves(3);
    for (int k = 1; k <= 7; ++k) {
        const Row& row = rows[k - 1];
        // The hand-written table is first checked against the walk, then recursionMove and the
        // told text against the table.
        EXPECT_EQ(row.move, walked[std::size_t(k - 1)]) << "the table against the definition";
        EXPECT_EQ(recursionMove(3, k), row.move) << "move " << k;
        EXPECT_EQ(whyThisMove(kWords, recursionMove(3, k)), row.told) << "move " << k;
    }
    EXPECT_EQ(whyThisMove(kWords, recursionMove(1, 1)),
              "现在是 tolvar(1,1,2,3) 的第①步：把1号盘子从1号柱移到3号柱");
}

TEST(RecursionMove, EveryMoveUpToTenDiscsAgainstTheDefinition) {
    for (int discs = 1; discs <= 10; ++discs) {
        const std::vector<RecursionMove> walked = walkMoves(discs);
        // The recursion makes 2 to the discs minus 1 moves: 1023 for ten discs.
        ASSERT_EQ(long(walked.size()), (1L << discs) - 1);
        for (long k = 1; k <= long(walked.size()); ++k)
            ASSERT_EQ(recursionMove(discs, k), walked[std::size_t(k - 1)])
                << discs << " discs, move " << k;
    }
}

// ---- Random positions ----------------------------------------------------------------------

TEST(RandomPosition, LegalUnsolvedNewEachTimeAndEvenlySpread) {
    for (int discs : {1, 2, 3, 10}) {
        SCOPED_TRACE(::testing::Message() << discs << " discs");
        // The same seed for each disc count keeps every run drawing the same sequence.
        std::mt19937 random(20261213);
        std::map<std::vector<Int16>, int> seen;
        std::vector<Int16> previous;
        const int draws = 6000;
        for (int i = 0; i < draws; ++i) {
            // The previous position is passed in, so the draw can differ from it.
            const std::vector<Int16> pegs = randomPosition(discs, random, previous);
            ASSERT_EQ(int(pegs.size()), discs);
            for (Int16 peg : pegs) ASSERT_TRUE(peg >= 1 && peg <= 3);
            ASSERT_NE(pegs, std::vector<Int16>(std::size_t(discs), 3)) << "solved already";
            ASSERT_NE(pegs, previous) << "the same position twice running";
            ++seen[pegs];
            previous = pegs;
        }
        // The spread is checked only up to three discs: ten discs have 59048 unsolved positions,
        // far more than 6000 draws.
        if (discs > 3) continue;
        int positions = 1;
        for (int d = 0; d < discs; ++d) positions *= 3;
        ASSERT_EQ(int(seen.size()), positions - 1) << "every unsolved position comes up";
        // For three discs there are 26 unsolved positions, so each is expected about 6000 / 26 ≈
        // 230.8 times, within ±57.7.
        const double expected = double(draws) / (positions - 1);
        for (const auto& [pegs, count] : seen)
            EXPECT_NEAR(count, expected, expected * 0.25) << "a position drawn unevenly";
    }
}

TEST(RandomPosition, ASeedNamesTheSamePositions) {
    // Two generators with the same seed must give the same six-disc positions, draw for draw.
    std::mt19937 a(7), b(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(randomPosition(6, a), randomPosition(6, b));
}

// ---- Prepared moments ----------------------------------------------------------------------

std::string seen(const PreparedMoment& m) {
    // The kind's number picks its word: 0 "none" through 3 "follow".
    static const char* const kKinds[] = {"none", "game", "position", "follow"};
    // Builds "kind discs pegs | error", for example "position 5 13312" or "none | " followed by an
    // error text. The disc count is left out only for None.
    std::string out = kKinds[int(m.kind)];
    if (m.kind != PreparedMoment::Kind::None) out += " " + std::to_string(m.discs);
    if (!m.pegOfDisc.empty()) out += " ";
    // Pegs 1 to 3 become the characters '1' to '3'.
    for (Int16 peg : m.pegOfDisc) out += char('0' + peg);
    if (!m.error.empty()) out += " | " + m.error;
    return out;
}

TEST(PreparedMoment, AddressesAndCommandLines) {
    struct Case {
        const char* address;                 // after the page's '#'
        std::vector<std::string> arguments;  // the same moment on a command line
        std::string expected;
    };
    // Each moment is read once from an address and once from its command line, and both must give
    // the same result.
    const Case cases[] = {
        {"", {}, "none"},
        {"discs=5&position=13312", {"--discs", "5", "--position", "13312"}, "position 5 13312"},
        {"discs=4&practice=follow", {"--discs", "4", "--practice", "follow"}, "follow 4"},
        {"position=13312&discs=5", {"--position", "13312", "--discs", "5"}, "position 5 13312"},
        {"discs=10", {"--discs", "10"}, "game 10"},
        {"discs=0", {"--discs", "0"}, "none | " + kWords.badDiscCount},
        {"discs=11", {"--discs", "11"}, "none | " + kWords.badDiscCount},
        {"discs=-3", {"--discs", "-3"}, "none | " + kWords.badDiscCount},
        {"discs=05x", {"--discs", "05x"}, "none | " + kWords.badDiscCount},
        {"discs=", {"--discs", ""}, "none | " + kWords.badDiscCount},
        {"position=13312", {"--position", "13312"}, "none | " + kWords.badDiscCount},
        {"discs=5&position=13412",
         {"--discs", "5", "--position", "13412"},
         "none | " + kWords.badPeg},
        {"discs=5&position=1331",
         {"--discs", "5", "--position", "1331"},
         "none | " + kWords.badPositionLength},
        {"discs=3&position=333",
         {"--discs", "3", "--position", "333"},
         "none | " + kWords.solvedPosition},
        {"discs=4&practice=lead",
         {"--discs", "4", "--practice", "lead"},
         "none | " + kWords.unknownPractice},
        {"discs=4&position=1111&practice=follow",
         {"--discs", "4", "--position", "1111", "--practice", "follow"},
         "none | " + kWords.positionAndFollow},
        {"discs=4&discs=5", {"--discs", "4", "--discs", "5"}, "none | " + kWords.unknownField},
        {"colour=red", {"--colour", "red"}, "none | " + kWords.unknownField},
        {"%3Cb%3E", {"<b>"}, "none | " + kWords.unknownField},
        {"discs=4&size", {"--discs", "4", "--size"}, "none | " + kWords.unknownField},
        {"&discs=4&&", {"--discs", "4"}, "game 4"},  // empty fields of an address are no fields
    };
    for (const Case& c : cases) {
        // The case's address lacks the '#', so it is added before the fields are read.
        EXPECT_EQ(seen(readPreparedMoment(addressFields(std::string("#") + c.address), kWords)),
                  c.expected)
            << "#" << c.address;
        EXPECT_EQ(seen(readPreparedMoment(commandLineFields(c.arguments), kWords)), c.expected)
            << "command line for #" << c.address;
    }
    // "--discs" as the last argument, with no value after it, counts as an unknown field rather
    // than a bad disc count.
    EXPECT_EQ(
        seen(readPreparedMoment(commandLineFields(std::vector<std::string>{"--discs"}), kWords)),
        "none | " + kWords.unknownField)
        << "a name without its value";
}

}  // namespace
}  // namespace kestrom::test
