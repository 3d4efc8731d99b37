// Playing a pupil's run on the board and telling how it ended.

#include "program_play.h"

#include <algorithm>
#include <cctype>

#include "board.h"
#include "logs.h"
#include "moves.h"

namespace kestrom {

namespace {

// A peg from a value's repr: 1 to 3, 0 for another whole number, -1 for no whole number.
int pegOf(const std::string& repr) {
    // Answers -1 for anything that is not an optionally signed run of decimal digits, so "2.0",
    // "'1'", "" and a lone "-" give -1. A whole number outside 1 to 3 gives 0; for example "-2"
    // reads as -2 and gives 0, and "3" gives 3.
    std::string_view digits = repr;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    // Nine digits at most keep std::stol inside the range of long. Longer text is answered 0
    // without being read.
    if (digits.empty() || digits.size() > 9) return digits.empty() ? -1 : 0;
    for (const char c : digits)
        if (c < '0' || c > '9') return -1;
    // The sign is still part of `repr`, so a negative number comes back negative here and then
    // falls to 0.
    const long value = std::stol(repr);
    return value >= 1 && value <= 3 ? int(value) : 0;
}

// The separator goes only between parts. No parts give an empty string, and one part comes back as
// it is.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

// Where the discs stand: each peg with its disc numbers from the bottom up.
std::string whereDiscsStand(const GameState& s, const ProgramWords& words) {
    std::vector<std::string> pegs;
    for (int peg = 1; peg <= 3; ++peg) {
        std::vector<std::string> discs;
        // pegStack[peg][0] is the peg's disc count and levels 1 upward hold labels from the
        // bottom. A label turns into a disc number as discCount + 1 - label; with 3 discs, label 3
        // is disc 1, the smallest.
        for (int level = 1; level <= s.pegStack[peg][0]; ++level)
            discs.push_back(decimal(s.discCount + 1 - s.pegStack[peg][level]));
        pegs.push_back(discs.empty() ? fill(words.emptyPegHolds, {decimal(peg)})
                                     : fill(words.pegHolds,
                                            {decimal(peg), joined(discs, words.listSeparator)}));
    }
    return joined(pegs, words.pegSeparator);
}

std::string badMoveReason(const GameState& s, BoardView& view, const ProgramWords& words,
                          ProgramMoveVerdict verdict, const RunEvent& move) {
    // judgeProgramMove checks the first value before the second. So when the first is no usable
    // peg, it is the one at fault, and otherwise the second is. For example, move(1, x) blames
    // "x".
    const int from = pegOf(move.values[0]);
    const std::string& offending = from < 1 ? move.values[0] : move.values[1];
    switch (verdict) {
        case ProgramMoveVerdict::NotAPeg:
            return fill(words.notAPeg, {offending});
        case ProgramMoveVerdict::NoSuchPeg:
            return fill(words.noSuchPeg, {offending});
        case ProgramMoveVerdict::EmptyPeg:
            return fill(words.emptyPeg, {decimal(from)});
        case ProgramMoveVerdict::SamePeg:
            return fill(words.samePeg, {decimal(from)});
        case ProgramMoveVerdict::OntoSmaller: {
            const int to = pegOf(move.values[1]);
            // These are the top labels of the two pegs, read from the board as it stood before the
            // move. Both are turned into disc numbers for the message.
            const int label = s.pegStack[from][s.pegStack[from][0]];
            const int below = s.pegStack[to][s.pegStack[to][0]];
            return fill(words.discOnSmaller,
                        {decimal(s.discCount + 1 - label), decimal(s.discCount + 1 - below),
                         view.words().narrowerDiscBelow});
        }
        case ProgramMoveVerdict::Legal:
            break;
    }
    // Only reached for Legal, which needs no reason.
    return {};
}

std::string errorInWords(const RunEvent& fault, const ProgramWords& words) {
    const std::string& kind = fault.name;
    if (kind == "NameError") {
        // The name is the text between the first two single quotes of the message. With no such
        // pair it is left empty.
        const std::size_t open = fault.text.find('\'');
        const std::size_t close =
            open == std::string::npos ? open : fault.text.find('\'', open + 1);
        const std::string name = close == std::string::npos
                                     ? std::string()
                                     : fault.text.substr(open + 1, close - open - 1);
        return fill(words.nameNotDefined, {name});
    }
    // Each entry pairs an exception's name with the member of `words` that explains it.
    // ImportError and ModuleNotFoundError share one text.
    struct Kind {
        const char* name;
        const std::string ProgramWords::*words;
    };
    static const Kind kKinds[] = {{"TypeError", &ProgramWords::wrongArguments},
                                  {"ZeroDivisionError", &ProgramWords::divisionByZero},
                                  {"IndexError", &ProgramWords::indexOutOfRange},
                                  {"KeyError", &ProgramWords::missingKey},
                                  {"ValueError", &ProgramWords::badValue},
                                  {"AttributeError", &ProgramWords::noAttribute},
                                  {"RecursionError", &ProgramWords::recursionTooDeep},
                                  {"UnboundLocalError", &ProgramWords::localBeforeSet},
                                  {"EOFError", &ProgramWords::noInput},
                                  {"MemoryError", &ProgramWords::noMemory},
                                  {"ImportError", &ProgramWords::noModule},
                                  {"ModuleNotFoundError", &ProgramWords::noModule}};
    for (const Kind& k : kKinds)
        if (kind == k.name) return words.*k.words;
    // Any exception not in the table gets the general text.
    return words.otherError;
}

std::string syntaxInWords(const RunEvent& fault, const ProgramWords& words) {
    std::string cause;
    // `name` carries the cause class of the syntax fault; an unknown class shows the raw text
    // inside `otherCause`.
    if (fault.name == "colon")
        cause = words.colonCause;
    else if (fault.name == "bracket")
        cause = words.bracketCause;
    else if (fault.name == "quote")
        cause = words.quoteCause;
    else if (fault.name == "indent")
        cause = words.indentCause;
    else
        cause = fill(words.otherCause, {fault.text});
    // Without a column, syntaxAtLine is used; both texts receive line, column and cause in that
    // order.
    return fill(fault.column > 0 ? words.syntaxAt : words.syntaxAtLine,
                {decimal(fault.line), decimal(fault.column), cause});
}

// Recursion that never ends: the values the first changing parameter took, call after call.
std::string endlessInWords(const ProgramPlay& play, int line, const ProgramWords& words) {
    // With no open call to show, the calls slot is filled with an empty string.
    if (play.calls.empty()) return fill(words.endlessRecursionCalls, {"", decimal(line)});
    const ProgramCall& last = play.calls.back();
    std::vector<const ProgramCall*> chain;
    // The chain holds every open call of the same function as the innermost one, matched by name
    // and def line, outermost first.
    for (const ProgramCall& call : play.calls)
        if (call.name == last.name && call.defLine == last.defLine) chain.push_back(&call);
    constexpr std::size_t kShown = 6;
    const std::vector<std::string> names = parameterNames(play.program, last.defLine);
    // The first parameter whose value differs from the outermost call's is reported, with at most
    // kShown values and an ellipsis. For example, values 3, 2, 1, 0, -1, -2, -3 show as "3, 2, 1,
    // 0, -1, -2, …".
    for (std::size_t p = 0; p < last.arguments.size() && p < names.size(); ++p) {
        bool changes = false;
        std::vector<std::string> values;
        for (const ProgramCall* call : chain) {
            // A call with fewer arguments ends the scan for this parameter.
            if (p >= call->arguments.size()) break;
            changes = changes || call->arguments[p] != chain.front()->arguments[p];
            if (values.size() < kShown) values.push_back(call->arguments[p]);
        }
        if (!changes) continue;
        return fill(words.endlessRecursion,
                    {last.name, names[p], joined(values, ", ") + ", …", decimal(line)});
    }
    // When no parameter changes, the first three calls of the chain are listed instead.
    std::vector<std::string> calls;
    for (std::size_t i = 0; i < chain.size() && i < 3; ++i)
        calls.push_back(callText(chain[i]->name, chain[i]->arguments));
    return fill(words.endlessRecursionCalls, {joined(calls, ", ") + ", …", decimal(line)});
}

void finish(GameState& s, BoardView& view, ProgramPlay& play, const ProgramWords& words,
            const RunEvent* last) {
    play.finished = true;
    // Setting next to the record's end keeps later steps from playing anything.
    play.next = play.record.size();
    // With no last event, the fault is what the home saw of the run.
    const RunFault fault = last ? last->fault : play.ending;
    // An End event means the run finished normally, whatever fault it carries.
    play.fault = last && last->kind == RunEvent::Kind::End ? RunFault::None : fault;
    const int line = last ? last->line : play.line;
    play.markedLine = line;
    // The call the fault happened in: for an exception, the innermost call it left.
    std::string calledIn;
    // leftByError is innermost first, so its front is the call the exception started in. Otherwise
    // the innermost call still open is used.
    if (!play.leftByError.empty())
        calledIn = callText(play.leftByError.front().name, play.leftByError.front().arguments);
    else if (!play.calls.empty())
        calledIn = callText(play.calls.back().name, play.calls.back().arguments);
    if (last && last->kind == RunEvent::Kind::End) {
        play.markedLine = 0;
        // The fewest moves for n discs is 2^n - 1; for 3 discs that is 7.
        const int minimum = (1 << s.discCount) - 1;
        // The run counts as solved only when every disc stands on peg 3.
        if (s.pegStack[3][0] == s.discCount && play.moves == minimum)
            play.resultLine = view.words().congratulation(play.moves);
        else if (s.pegStack[3][0] == s.discCount)
            play.resultLine = fill(words.solvedInMore, {decimal(play.moves), decimal(minimum)});
        else if (play.moves == 0)
            play.resultLine = words.neverMoved;
        else
            play.resultLine = fill(words.notSolved, {whereDiscsStand(s, words)});
        return;
    }
    switch (play.fault) {
        case RunFault::Syntax:
            play.resultLine = syntaxInWords(*last, words);
            break;
        case RunFault::Error: {
            const std::string what = errorInWords(*last, words);
            const std::string raw =
                last->text.empty() ? last->name : last->name + ": " + last->text;
            play.resultLine = calledIn.empty()
                                  ? fill(words.errorAt, {decimal(line), what, raw})
                                  : fill(words.errorInCall, {decimal(line), calledIn, what, raw});
            break;
        }
        case RunFault::Depth:
            play.resultLine = endlessInWords(play, line, words);
            break;
        case RunFault::Moves:
            play.resultLine = fill(words.tooManyMoves, {decimal(line)});
            break;
        case RunFault::Calls:
            play.resultLine = fill(words.tooManyCalls, {decimal(line)});
            break;
        case RunFault::Time:
            play.resultLine = line > 0 ? fill(words.tooLong, {decimal(line)}) : words.tooLongNoLine;
            break;
        case RunFault::Stopped:
            play.resultLine = words.stopped;
            play.markedLine = 0;
            break;
        case RunFault::NotStarted:
            play.resultLine = words.notStarted;
            play.markedLine = 0;
            break;
        // Every other value, including None when the record stopped without an End and `ending` is
        // None, is shown as a crash.
        default:
            play.fault = RunFault::Crashed;
            play.resultLine = words.crashed;
            play.markedLine = 0;
            break;
    }
}

void appendOutput(ProgramPlay& play, const std::string& text) {
    for (const char c : text) {
        // The limit is checked before each character. Output stops right after the newline that
        // completes the last allowed line, and only a further character marks it cut.
        if (play.outputLines >= kRunOutputLines) {
            play.outputCut = true;
            return;
        }
        play.output += c;
        if (c == '\n') ++play.outputLines;
    }
}

void standAt(ProgramPlay& play, int line) {
    // The line is kept in the innermost open call, or at top level, so a Return can bring the
    // caller back to where it stood.
    play.line = line;
    if (play.calls.empty())
        play.topLine = line;
    else
        play.calls.back().line = line;
}

// Whether a move is left in the record from `from` on.
bool moveAhead(const ProgramPlay& play, std::size_t from) {
    // Scans the rest of the record for a Move event; the result is recomputed on each call, not
    // cached.
    for (std::size_t i = from; i < play.record.size(); ++i)
        if (play.record[i].kind == RunEvent::Kind::Move) return true;
    return false;
}

}  // namespace

void startProgramPlay(GameState& s, BoardView& view, ProgramPlay& play, std::string program,
                      Int16 discs, std::vector<RunEvent> record, RunFault ending) {
    // Resetting the whole play clears calls, output, result and the played position of any earlier
    // run.
    play = ProgramPlay{};
    play.program = std::move(program);
    play.discs = discs;
    play.record = std::move(record);
    play.ending = ending;
    chooseDiscCount(s, view, discs);
}

ProgramMoveVerdict judgeProgramMove(const GameState& s, const std::string& from,
                                    const std::string& to, Int16& fromPeg, Int16& toPeg,
                                    Int16& label) {
    const int a = pegOf(from);
    const int b = pegOf(to);
    // The first value is judged before the second, then the board. So move(2, 2) with peg 2 empty
    // is EmptyPeg, not SamePeg.
    if (a < 0) return ProgramMoveVerdict::NotAPeg;
    if (a == 0) return ProgramMoveVerdict::NoSuchPeg;
    if (b < 0) return ProgramMoveVerdict::NotAPeg;
    if (b == 0) return ProgramMoveVerdict::NoSuchPeg;
    if (s.pegStack[a][0] == 0) return ProgramMoveVerdict::EmptyPeg;
    if (a == b) return ProgramMoveVerdict::SamePeg;
    const int moved = s.pegStack[a][s.pegStack[a][0]];
    const int onTarget = s.pegStack[b][0];
    // A smaller label is a larger disc, so a moved label below the target's top label puts a
    // larger disc onto a smaller one.
    if (onTarget > 0 && moved < s.pegStack[b][onTarget]) return ProgramMoveVerdict::OntoSmaller;
    // The out parameters are written only for a legal move and are left untouched otherwise.
    fromPeg = to16(a);
    toPeg = to16(b);
    label = to16(moved);
    return ProgramMoveVerdict::Legal;
}

bool playProgramStep(GameState& s, BoardView& view, ProgramPlay& play, const ProgramWords& words) {
    // Once finished, including after stopProgramPlay, nothing more plays.
    if (play.finished) return false;
    bool moved = false;
    while (play.next < play.record.size()) {
        // A step ends just before the next move only if one is left. Events after the last move,
        // such as output and the End, are played in the same step, so that step writes the result
        // line.
        if (moved && moveAhead(play, play.next)) return true;
        const RunEvent& event = play.record[play.next];
        switch (event.kind) {
            case RunEvent::Kind::Start:
                break;
            case RunEvent::Kind::Call:
                // A new call means no exception is unwinding, so calls left by an earlier one are
                // forgotten.
                play.leftByError.clear();
                // The caller's line is stored at the call site before the new call is pushed.
                standAt(play, event.line);
                // The new call starts out standing at its own def line.
                play.calls.push_back({event.name, event.values, event.defLine, event.defLine});
                play.line = event.defLine;
                // The open calls are copied whenever they grow deeper than any earlier point.
                if (play.calls.size() > play.deepest.size()) play.deepest = play.calls;
                break;
            case RunEvent::Kind::Return:
                // Raised returns pile up innermost first while an exception unwinds; a normal
                // return clears the pile.
                if (!event.raised) play.leftByError.clear();
                if (!play.calls.empty()) {
                    if (event.raised) play.leftByError.push_back(play.calls.back());
                    play.calls.pop_back();
                }
                // Control goes back to the line the caller or the top level stood at.
                play.line = play.calls.empty() ? play.topLine : play.calls.back().line;
                break;
            case RunEvent::Kind::Line:
                standAt(play, event.line);
                break;
            case RunEvent::Kind::Output:
                appendOutput(play, event.text);
                break;
            case RunEvent::Kind::OutputCut:
                play.outputCut = true;
                break;
            case RunEvent::Kind::Move: {
                standAt(play, event.line);
                Int16 fromPeg = 0, toPeg = 0, label = 0;
                const ProgramMoveVerdict verdict =
                    judgeProgramMove(s, event.values[0], event.values[1], fromPeg, toPeg, label);
                if (verdict != ProgramMoveVerdict::Legal) {
                    const std::string why = badMoveReason(s, view, words, verdict, event);
                    // finish would take the fault from `ending`, so the fault, marked line and
                    // result line are overwritten afterwards. finish also sets next to the end,
                    // which stops the loop.
                    finish(s, view, play, words, nullptr);
                    play.fault = RunFault::Illegal;
                    play.markedLine = event.line;
                    play.resultLine =
                        play.calls.empty()
                            ? fill(words.badMoveAtTop,
                                   {decimal(event.line), event.values[0], event.values[1], why})
                            : fill(words.badMoveInCall,
                                   {decimal(event.line),
                                    callText(play.calls.back().name, play.calls.back().arguments),
                                    event.values[0], event.values[1], why});
                    return false;
                }
                // A legal move goes through the game's own move function, as a player's move
                // would.
                applyMove(s, view, label, fromPeg, toPeg);
                ++play.moves;
                moved = true;
                break;
            }
            case RunEvent::Kind::Fault:
            case RunEvent::Kind::End:
                finish(s, view, play, words, &event);
                return false;
        }
        // Fault and End return before this, but finish has already moved next to the end.
        ++play.next;
    }
    // The record ran out without a Fault or End, so the ending the home saw decides the result.
    finish(s, view, play, words, nullptr);
    return false;
}

void playWholeProgram(GameState& s, BoardView& view, ProgramPlay& play, const ProgramWords& words) {
    // Each step plays up to the next move; the loop ends once a step reports nothing left.
    while (playProgramStep(s, view, play, words)) {
    }
}

void stopProgramPlay(ProgramPlay& play, const ProgramWords& words) {
    // `next` stays where it was; `finished` alone keeps further steps from playing, and the moves
    // made stay on the board.
    if (play.finished) return;
    play.finished = true;
    play.fault = RunFault::Stopped;
    play.resultLine = words.stopped;
    play.markedLine = 0;
}

std::string callText(const std::string& name, const std::vector<std::string>& arguments) {
    return name + "(" + joined(arguments, ",") + ")";
}

std::vector<std::string> parameterNames(const std::string& program, int defLine) {
    std::size_t start = 0;
    // Skips defLine - 1 newlines to reach the start of the def's line. Running out of newlines
    // gives no names.
    for (int line = 1; line < defLine && start != std::string::npos; ++line) {
        start = program.find('\n', start);
        if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return {};
    // The first '(' from that line on opens the parameter list, even if it lies on a later line.
    const std::size_t open = program.find('(', start);
    if (open == std::string::npos) return {};
    std::vector<std::string> names;
    std::string current;
    bool inName = true;  // still reading the parameter's name, before ':' or '='
    int depth = 0;
    for (std::size_t i = open + 1; i < program.size(); ++i) {
        const char c = program[i];
        // Depth counts brackets inside defaults and annotations, so a comma in "x=(1, 2)" does not
        // split parameters.
        if (c == '(' || c == '[' || c == '{') ++depth;
        // Checked before the depth is lowered, so the ')' that closes the list ends it. An empty
        // name, such as a bare "*", is not kept.
        if ((c == ')' || c == ',') && depth == 0) {
            if (!current.empty()) names.push_back(current);
            current.clear();
            inName = true;
            if (c == ')') break;
            continue;
        }
        if (c == ')' || c == ']' || c == '}') --depth;
        // After ':' or '=' the rest of the parameter is annotation or default and is ignored until
        // the next top-level comma.
        if (c == ':' || c == '=') inName = false;
        // '*' is no name character, so "*rest" gives "rest". Bytes of 0x80 and up are kept so
        // non-ASCII names stay whole. For example, "def f(a, b: int = 2, *rest)" gives a, b, rest.
        const bool nameChar = std::isalnum(static_cast<unsigned char>(c)) || c == '_' ||
                              static_cast<unsigned char>(c) >= 0x80;
        if (inName && nameChar) current += c;
    }
    return names;
}

std::string starterProgram(const ProgramWords& words, int discs) {
    // The starter text receives only the disc count, in decimal.
    return fill(words.starterProgram, {decimal(discs)});
}

}  // namespace kestrom
