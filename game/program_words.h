#pragma once
// The words of a pupil's own program run on the board: the result line's texts for each way a
// run ends, in the user's language. Built once from the catalogue, as the game's Words are.

#include <string>

#include "catalogue.h"
#include "words.h"

namespace kestrom {

struct ProgramWords {
    // The panel.
    std::string writeProgramEntry;  // the practice menu's entry, and the panel's title
    std::string editorName;         // what a screen reader calls the editor
    std::string resultName;         // and the result line
    std::string outputName;         // and the print() output
    std::string runEntry;
    std::string stopEntry;
    std::string stepEntry;
    std::string openEntry;
    std::string saveEntry;
    std::string starterProgram;  // the program the editor starts with
    std::string running;         // the result line while the record plays

    // A syntax error: %1 line, %2 column (the pattern without a column: %1 only), %3 the cause.
    std::string syntaxAt;
    std::string syntaxAtLine;
    std::string colonCause;
    std::string bracketCause;
    std::string quoteCause;
    std::string indentCause;
    std::string otherCause;  // %1 the interpreter's own words

    // A move against the rules: %1 line, %2 the call that made it, %3 and %4 move's values, %5
    // why; at the program's top level, no call: %1 line, %3 and %4 in %2 and %3, why in %4.
    std::string badMoveInCall;
    std::string badMoveAtTop;
    std::string discOnSmaller;  // %1 disc number, %2 the smaller disc below, %3 the warning
    std::string emptyPeg;       // %1 peg
    std::string noSuchPeg;      // %1 the value
    std::string notAPeg;        // %1 the value
    std::string samePeg;        // %1 peg

    // Recursion that never ends: %1 the function, %2 parameter, %3 its values as they went,
    // %4 line.
    std::string endlessRecursion;
    std::string endlessRecursionCalls;  // no parameter changes: %1 the calls, %2 line
    std::string tooLong;                // %1 line
    std::string tooLongNoLine;
    std::string tooManyMoves;  // %1 line
    std::string tooManyCalls;  // %1 line
    std::string stopped;
    std::string crashed;
    std::string notStarted;

    // Any other error: %1 line, %2 what it is in words, %3 the interpreter's class and message.
    std::string errorAt;
    std::string errorInCall;     // %1 line, %2 the call, %3 what, %4 class and message
    std::string nameNotDefined;  // %1 the name
    std::string wrongArguments;
    std::string divisionByZero;
    std::string indexOutOfRange;
    std::string missingKey;
    std::string badValue;
    std::string noAttribute;
    std::string recursionTooDeep;
    std::string localBeforeSet;
    std::string noInput;
    std::string noMemory;
    std::string noModule;
    std::string otherError;

    // The end.
    std::string solvedInMore;  // %1 moves made, %2 the minimum
    std::string notSolved;     // %1 where the discs stand
    std::string neverMoved;
    std::string pegHolds;       // %1 peg, %2 its discs, bottom first
    std::string emptyPegHolds;  // %1 peg
    std::string listSeparator;  // between discs, and between pegs
    std::string pegSeparator;
    std::string outputCut;  // after the first 200 lines of print() output

    // A program file that cannot be opened: %1 the file's name.
    std::string fileUnreadable;
    std::string fileTooLong;
    std::string fileNotText;
};

ProgramWords programWordsIn(const Language& language);

}  // namespace kestrom
