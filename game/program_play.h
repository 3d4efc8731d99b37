#pragma once
// A pupil's program played on the board: its run's record (see program_run.h), move by move,
// through the game's one move path, each move judged by the game's rules. The first move
// against them becomes the run's fault and the moves before it stay on the board. Once the
// record has played up to its end or its fault, the result line says how the run ended, in
// the pupil's own terms: the line, the call and its arguments.

#include <cstddef>
#include <string>
#include <vector>

#include "board_view.h"
#include "game_state.h"
#include "program_run.h"
#include "program_words.h"

namespace kestrom {

// An open call of the pupil's functions as the record has played so far.
struct ProgramCall {
    std::string name;
    std::vector<std::string> arguments;  // as written in the call
    int line = 0;                        // the line the call stands at now
    int defLine = 0;
    bool operator==(const ProgramCall&) const = default;
};

// How a move(a, b) of the pupil's stands against the rules on the board as it is.
enum class ProgramMoveVerdict {
    Legal,
    NotAPeg,     // a value that is not a whole number
    NoSuchPeg,   // a whole number other than 1, 2 and 3
    EmptyPeg,    // no disc on the peg it takes from
    SamePeg,     // from a peg onto the same peg
    OntoSmaller  // a disc onto a smaller one
};

struct ProgramPlay {
    std::string program;  // the program's text as it was run
    Int16 discs = 0;
    std::vector<RunEvent> record;
    RunFault ending = RunFault::None;  // what the home saw when the record had no last word
    std::size_t next = 0;              // record[0, next) has been played
    int moves = 0;                     // the moves played
    std::vector<ProgramCall> calls;    // open calls, outermost first
    std::vector<ProgramCall> deepest;  // the open calls at the record's deepest point so far
    std::vector<ProgramCall> leftByError;  // the calls an exception has just left, innermost first
    int line = 0;                      // the line the program stands at, as played
    int topLine = 0;                   // the line its top level stands at
    std::string output;                // what it printed, as played: the first 200 lines
    int outputLines = 0;
    bool outputCut = false;
    bool finished = false;  // played up to its end or its fault
    RunFault fault = RunFault::None;
    std::string resultLine;  // empty while the record plays
    int markedLine = 0;      // the program's line the result line speaks of, 0 for none
};

// Starts playing a run's record: a new game of `discs` discs, nothing of the record played.
// `ending` is what the home saw of a run whose record has no fault or end: stopped, ended
// after its time, crashed, not started.
void startProgramPlay(GameState& s, BoardView& view, ProgramPlay& play, std::string program,
                      Int16 discs, std::vector<RunEvent> record, RunFault ending);

// Plays the record up to and including its next move, or to its end; the last step writes
// the result line. Returns whether more of the record is left to play.
bool playProgramStep(GameState& s, BoardView& view, ProgramPlay& play, const ProgramWords& words);

// Plays the whole rest of the record at once.
void playWholeProgram(GameState& s, BoardView& view, ProgramPlay& play, const ProgramWords& words);

// Ends the play where it stands: the moves made stay, the result line says it was stopped.
void stopProgramPlay(ProgramPlay& play, const ProgramWords& words);

// How move(from, to), given as the values' reprs, stands on the board as it is; the pegs and
// the disc label when legal.
ProgramMoveVerdict judgeProgramMove(const GameState& s, const std::string& from,
                                    const std::string& to, Int16& fromPeg, Int16& toPeg,
                                    Int16& label);

// A call as the pupil would write it: "tolvar(2,1,3,2)".
std::string callText(const std::string& name, const std::vector<std::string>& arguments);

// The names of the parameters of the function defined at `defLine` of `program`, as written
// between the brackets of its def (defaults, annotations and stars left out).
std::vector<std::string> parameterNames(const std::string& program, int defLine);

// The program the editor starts with, for `discs` discs.
std::string starterProgram(const ProgramWords& words, int discs);

}  // namespace kestrom
