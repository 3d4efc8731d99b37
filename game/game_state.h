#pragma once
// The one record of everything the game knows: where each disc is, the move count, the two
// logs, the drag in progress, the disc lifted from the keyboard and the two demonstrations. The
// window owns it for its whole life; every game procedure takes it by reference.
//
// Discs are identified by their label index: label 1 is the widest disc. The number a user
// sees on a disc is its disc number, discCount + 1 - label index (1 = the smallest disc).
// Pegs are numbered 1 to 3 from left to right; a disc's level counts from 1 at the bottom.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "call_picture_parts.h"

namespace kestrom {

// The game's counters, pegs, levels and table cells are signed 16-bit numbers.
using Int16 = std::int16_t;

// Narrows a result to 16 bits, raising an overflow error when it does not fit; with at most
// ten discs no counter comes near the limit.
inline Int16 to16(long value) {
    if (value < INT16_MIN || value > INT16_MAX) throw std::overflow_error("16-bit overflow");
    return static_cast<Int16>(value);
}

inline constexpr int kMaxDiscs = 10;
inline constexpr int kDemoRows = 2000;   // last row of demoMoves
inline constexpr int kTraceRows = 5000;  // last row of traceEvents

// Columns of traceEvents.
enum TraceColumn {
    kKind = 0,
    kCount = 1,
    kFrom = 2,
    kVia = 3,
    kTo = 4,
    kPosition = 5,
    kParent = 6
};
inline constexpr Int16 kCallEvent = 1;
inline constexpr Int16 kMoveEvent = 2;

// What the board and the strategy box mark of a recursion decomposition's open calls, as the
// window was last told: the marks change by what a step changed, never drawn all again.
struct CallMarks {
    Int16 rows[kMaxDiscs] = {};  // rows of traceEvents of the open calls, outermost first
    Int16 count = 0;             // open calls; the last of them is the call at work
    std::uint16_t discs = 0;     // bit i: disc label i is marked
    Int16 pegRoles[4] = {};      // peg p in the call at work: 1 source, 2 spare, 3 target; 0 none
    bool linesTinted = true;     // the rows' lines are tinted in the strategy box
};

// A pupil's practice: following the recursion move by move, or solving a position, with what
// the summary at the end reports.
struct Practice {
    enum class Kind : std::uint8_t {
        None,
        Follow,   // every move must be the recursion's next; another is taken back and explained
        Position  // a position to bring onto peg 3, with its least moves shown
    };
    Kind kind = Kind::None;
    std::int32_t reached = 0;   // the most moves made so far: a move past it is a new one
    std::int32_t firstTry = 0;  // new moves right at the first try
    std::int32_t slips = 0;     // moves taken back for not being the recursion's next
    std::int32_t hints = 0;
    // The pupil has slipped on the new move, the one past `reached`: whatever is taken back and
    // made again before it is made, it is no longer right at the first try.
    bool slipped = false;
    std::int32_t least = 0;  // a position's least moves when it was set
};

// What the recursion picture shows, as the window was last told: a step tells it only what
// changed.
struct CallPictureShown {
    // Whether the one line shown outside a decomposition stands, none before the view is told.
    std::optional<bool> noteShown;
    std::vector<CallFrame> frames;  // the call stack, top call first
    std::vector<CallNode> nodes;    // the tree's boxes, by row
    float width = 0;                // the tree's size in box widths and levels
    int levels = 0;
};

// One step of play as the history keeps it, so that it can be taken back and made again: how
// it was made, the disc it moved, and the few numbers it changed, as they were before it.
struct StepRecord {
    enum class Kind : std::uint8_t {
        Move,           // a disc dropped by the mouse or the peg keys
        Demonstration,  // the single-step demonstration's next move
        Decomposition   // the recursion decomposition's next event
    };
    Kind kind = Kind::Move;
    Int16 label = 0;  // the disc label moved, 0 for a call line of the decomposition
    Int16 fromPeg = 0;
    Int16 toPeg = 0;
    bool demoIdle = false;
    bool traceActive = false;
    Int16 demoStep = 0;
    Int16 traceCursor = 0;
    std::int32_t moveCount = 0;
    std::uint32_t moveLogSize = 0;  // the logs' lengths in bytes
    std::uint32_t strategyLogSize = 0;
};

// The steps made since the last new game, and those taken back that can be made again.
struct History {
    std::vector<StepRecord> steps;  // in the order they were first made
    std::size_t made = 0;           // steps[0, made) are made; the rest were taken back
    bool remaking = false;          // a step taken back is being made again
};

struct GameState {
    Int16 discCount = 0;                     // discs in play, 1 to 10; 0 = no count chosen yet
    Int16 discPeg[13] = {};                  // peg of label i, 0 = not in play
    Int16 discLevel[13] = {};                // level of label i on its peg, 0 = not in play
    Int16 pegStack[5][13] = {};              // (p, 0) = discs on peg p; (p, k) = label at level k
    std::int32_t moveCount = 0;              // moves since the last new game
    Int16 planCount = 0;                     // moves produced so far by the running solver
    Int16 demoStep = 0;                      // single-step moves already made; 0 = none in progress
    Int16 demoMoves[kDemoRows + 1][5] = {};  // row k: disc number, source peg, target peg
    float discWidthStep = 0;     // width difference between neighbouring disc labels, twips
    float layoutWidth = 0;       // the window's outer width when the board was last laid out
    Int16 draggedLabel = 0;      // label picked up by the last accepted press
    Int16 dragFromPeg = 0;       // its peg at the press
    Int16 dropPeg = 0;           // peg under the pointer at release (the source peg if none)
    float grabX = 0, grabY = 0;  // grab point inside the label, twips
    float dragStartLeft = 0, dragStartTop = 0;  // the label's place at the press
    Int16 liftedLabel = 0;     // label held above its peg from the keyboard, 0 = none
    Int16 handDropLabel = 0;   // label the mouse has just let go of, while its drop is judged
    std::string moveLog;       // the whole text of the move log box
    std::string strategyLog;   // the whole text of the strategy box
    bool demoIdle = false;     // true: the next single-step command starts a new demonstration
    bool traceActive = false;  // true while a recursion decomposition runs
    Int16 traceCursor = 0;     // row of traceEvents shown last
    Int16 traceCount = 0;      // rows filled in traceEvents
    Int16 traceEvents[kTraceRows + 1][8] = {};  // one row per call or move, see TraceColumn
    CallMarks callMarks;                        // the open calls as the window marks them
    CallPictureShown callPicture;               // the recursion picture as the window shows it
    Practice practice;                          // the practice under way, if any
    std::string practiceLine;                   // the practice line as shown
    std::vector<Int16> lastRandomPosition;      // the random position drawn last, smallest first
    History history;  // the steps since the last new game, for taking them back
};

}  // namespace kestrom
