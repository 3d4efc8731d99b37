#pragma once
// Every text the game writes into its window, in the user's language. The window builds them
// once at start-up from its catalogue; the tests build them in Chinese, the source language.
// Patterns hold numbers as %1, %2, ... (filled with fill()), counted texts say %n.

#include <functional>
#include <string>

#include "catalogue.h"

namespace kestrom {

// A text that counts something: the form for a count, with the count in it.
using CountedWords = std::function<std::string(long count)>;

struct Words {
    // The board.
    CountedWords discCountEntry;  // a disc-count menu entry: "3个盘子"
    std::string pegCaption;       // %1 peg
    std::string moveLogHeader;    // each header with its line ends
    std::string listingHeader;
    std::string traceHeader;

    // Moves.
    std::string moveLine;  // %1 move number, %2 disc number, %3 from peg, %4 to peg
    CountedWords congratulation;
    std::string congratulationTitle;
    std::string narrowerDiscBelow;  // a disc dropped onto a narrower one
    std::string narrowerDiscBelowTitle;
    std::string notTheDemonstrationsMove;
    std::string duringDecomposition;
    std::string warningTitle;

    // The solver commands.
    std::string introduction;
    std::string introductionTitle;
    CountedWords fewestMoves;
    std::string listingLine;  // %1 line number, %2 disc number, %3 from peg, %4 to peg
    std::string traceCall;    // %1 discs, %2 from, %3 via, %4 to
    std::string traceMove;    // %1 disc number, %2 from, %3 to
    std::string decompositionFinished;
    CountedWords nextMove;  // the hint: %1 disc, %2 from peg, %3 to peg, %n moves still needed
    std::string allOnPegThree;
    std::string hintTitle;
    std::string chooseDiscCount;            // before a demonstration or decomposition
    std::string chooseDiscCountForListing;  // before the listing
    std::string chooseDiscCountForMinimum;  // before the minimum moves
    std::string noteTitle;

    // Playing from the keyboard.
    std::string keyboardHelp;
    std::string keyboardHelpTitle;

    // What a screen reader says; a peg bar is named by its caption.
    std::string moveLogBoxName;
    std::string strategyBoxName;
    std::string moveCounterName;
    std::string discName;   // %1 disc number
    std::string discPlace;  // %1 peg, %2 level
    std::string discLifted;

    // The marks of a recursion decomposition's call at work.
    std::string sourcePeg;  // each peg's part in the call, beside its caption and read with it
    std::string sparePeg;
    std::string targetPeg;
    std::string callAtWork;        // %1 discs, %2 from, %3 via, %4 to, %5 its level in the tree
    std::string discInCallAtWork;  // %1 where the disc stands

    // The recursion picture: the call stack and the call tree beside the board.
    std::string callPictureName;  // the picture, and its entry in the View menu
    std::string callStackName;
    std::string callTreeName;
    std::string callPictureNote;     // outside a decomposition: what it shows and how to start it
    std::string callName;            // %1 discs, %2 from, %3 via, %4 to
    std::string firstStep;           // %1 discs, %2 from peg, %3 to peg: the top n - 1 to the spare
    std::string middleStep;          // %1 disc number, %2 from peg, %3 to peg: the widest disc
    std::string lastStep;            // %1 discs, %2 from peg, %3 to peg: the n - 1 onto it
    std::string onlyStep;            // %1 from peg, %2 to peg: the one move of a one-disc call
    std::string waitingInStep;       // %1 the step's sign (①, ③)
    std::string waitingDescription;  // %1 the step's sign, %2 the step
    std::string workingDescription;  // %1 the step's sign, %2 the step
    std::string notYetCalled;        // the states of a call in the tree
    std::string openCall;
    std::string callAtWorkState;
    CountedWords finishedCall;  // %n the moves it made

    // Practice.
    std::string whyThisMove;     // %1 the call, %2 the step's sign, %3 the step
    CountedWords positionNeeds;  // the practice line of a position: %n least moves
    std::string followSummary;   // %1 moves made, %2 least, %3 right first time, %4 slips, %5 hints
    std::string positionSummary;  // %1 least moves, %2 moves made, %3 hints
    std::string practiceSummaryTitle;
    // A lesson's prepared moment that cannot be opened, and why.
    std::string preparedMomentTitle;
    std::string badDiscCount;
    std::string badPeg;
    std::string badPositionLength;
    std::string unknownPractice;
    std::string positionAndFollow;
    std::string solvedPosition;
    std::string unknownField;
};

// The game's words in `language`.
Words wordsIn(const Language& language);

}  // namespace kestrom
