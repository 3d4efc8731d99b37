#pragma once
// A pupil's own program run on the board: the run's record as the game keeps it, read from the
// lines the harness writes (game/program_harness.py), the same on the desktop and on the page.
//
// The run protocol
// ----------------
// The harness runs the program and writes one event per line, UTF-8, ended by "\n". A line is
// its kind, then its fields, each after one tab. Inside a field a backslash, tab, line feed and
// carriage return are written "\\", "\t", "\n" and "\r"; nothing else is escaped. LINE is the
// pupil's line number (1 is the program's first line; 0 where none is known); a value is the
// value's repr(), cut to 60 characters (the last one then "…").
//
//   start   PROTOCOL DISCS          the harness runs, protocol 1, `discs` as given
//   call    LINE DEFLINE NAME ARG…  a function of the pupil's is called from LINE (the
//                                   caller's line), defined at DEFLINE; one field per
//                                   argument as written in a call: "3", "'a'", "n=3"
//   return  LINE value REPR         the innermost call returns from LINE with that value
//   return  LINE raise CLASS        the innermost call is left by an exception of that class
//   move    LINE FROM TO            move(FROM, TO) called at LINE; the game judges it
//   line    LINE                    where the program stands, told when nothing else has been
//                                   for 100 ms (a loop that does not move)
//   output  TEXT                    print() output, any piece of it, newlines escaped; at most
//                                   200 lines and 65,536 characters in all
//   output-cut                      more output was printed than is sent
//   fault   syntax LINE COLUMN CAUSE MESSAGE
//                                   the program cannot be read. CAUSE is what the harness found
//                                   in the text at or before the line where the interpreter
//                                   stopped: colon (a header without its ':', COLUMN after its
//                                   last character), bracket (COLUMN at the bracket never
//                                   closed, or at a closing one without its opening), quote (a
//                                   string never closed), indent (an indentation that does not
//                                   fit, COLUMN 1); or other (LINE and COLUMN the
//                                   interpreter's; COLUMN 0 where it gives none). MESSAGE is the
//                                   interpreter's own words, never shown alone.
//   fault   error LINE CLASS MESSAGE
//                                   an exception left the program: its class ("NameError";
//                                   a recursion too deep for the interpreter is
//                                   "RecursionError" on both homes) and message, LINE the
//                                   innermost line of the pupil's it passed through
//   fault   depth LINE              a 41st nested call of the pupil's functions: recursion
//                                   that never ends (the calls are in the record before it)
//   fault   moves LINE              a 10,001st move
//   fault   calls LINE              a 100,001st call of the pupil's functions
//   fault   time LINE               2.5 s without a move: the program loops or runs too long
//   end                             the program ran to its end
//
// After a fault or end the harness writes nothing more. The home adds what only it can know,
// as the RunFault it hands the game with a record that has no last word: the user stopped the
// run, the run was ended after 3 s without a move, the interpreter ended without a last word
// (a crash, or a limit of the system's) or could not be started.
//
// The harness's limits are its own, so that both homes give the same record: 40 nested calls
// (MicroPython's WebAssembly port holds about 64 of the harness's traced calls on its stack;
// the page loads it with a Python stack of 16K words), 10,000 moves, 100,000 calls.
//
// The record's reader takes any bytes: a line that is not valid UTF-8 is read with U+FFFD in
// place of what is not, a line longer than kMaxRunLineBytes is dropped whole, a line of an
// unknown kind or with fields missing or malformed is dropped, and nothing after the first
// fault or end counts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrom {

inline constexpr int kRunProtocol = 1;
inline constexpr std::size_t kMaxRunLineBytes = 65536 + 1024;
inline constexpr std::size_t kMaxRunEvents = 400000;
inline constexpr int kRunDepthLimit = 40;
inline constexpr int kRunMoveLimit = 10000;
inline constexpr int kRunCallLimit = 100000;
inline constexpr int kRunOutputLines = 200;
inline constexpr int kRunQuietMilliseconds = 3000;  // the home's limit without a move

// What ended a run, as the record's last event says.
enum class RunFault : std::uint8_t {
    None,
    Syntax,      // the program cannot be read: line, column, cause
    Error,       // an exception: line, class, message
    Depth,       // recursion that never ends
    Moves,       // too many moves
    Calls,       // too many calls
    Time,        // no move for too long: the program loops or runs too long
    Stopped,     // the user stopped the run (added by the home)
    Crashed,     // the interpreter ended without saying why (added by the home)
    NotStarted,  // the interpreter could not be started (added by the home)
    Illegal      // a move against the rules (found by the game when the record is played)
};

// One event of a run's record. Which fields a kind uses:
//   Call: line (the caller's), defLine, name, values (the arguments as written)
//   Return: line, raised, text (the value's repr, or the exception's class)
//   Move: line, values (the two values' reprs)
//   Line: line
//   Output: text (newlines as they are)
//   Fault: fault, line, column (syntax), name (syntax cause, or exception class), text (the
//          interpreter's message)
struct RunEvent {
    enum class Kind : std::uint8_t {
        Start,
        Call,
        Return,
        Move,
        Line,
        Output,
        OutputCut,
        Fault,
        End
    };
    Kind kind = Kind::End;
    int line = 0;
    int defLine = 0;
    int column = 0;
    bool raised = false;
    RunFault fault = RunFault::None;
    std::string name;
    std::string text;
    std::vector<std::string> values;
    bool operator==(const RunEvent&) const = default;
};

// Reads the protocol as it arrives, in pieces of any size.
class RunRecordReader {
  public:
    void feed(std::string_view bytes);
    // The stream has ended: a last line without its "\n" is read too.
    void finish();
    // The events read so far.
    const std::vector<RunEvent>& events() const { return events_; }
    // A fault or end has been read: the record is whole.
    bool ended() const { return ended_; }
    // Moves read so far.
    int moves() const { return moves_; }

  private:
    void readLine(std::string_view line);
    std::vector<RunEvent> events_;
    std::string pending_;
    bool dropping_ = false;  // the line under way is too long and is being dropped
    bool ended_ = false;
    int moves_ = 0;
};

// The event a line of the protocol stands for; false for a line that is none.
bool readRunLine(std::string_view line, RunEvent& event);

// Text made valid UTF-8: each byte that is not part of a valid sequence becomes U+FFFD.
std::string validUtf8(std::string_view bytes);

// Whether the bytes are valid UTF-8.
bool isValidUtf8(std::string_view bytes);

// The harness's source, as game/program_harness.py holds it (compiled in at build time).
std::string_view programHarness();

}  // namespace kestrom
