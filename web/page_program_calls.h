#pragma once
// What the program panel asks of the page script: its texts, showing it, starting and stopping a
// run of the pupil's program in the page's Python, the record the run sends back, and the
// program carried in the page's link.

#include <string>

namespace kestrom::page {

struct ProgramPanelTexts {
    std::string panel;   // the panel's name, as the menu entry that opens it
    std::string editor;  // what a screen reader calls the editor
    std::string result;  // and the result line
    std::string output;  // and what the program printed
    std::string run;     // the buttons
    std::string stop;
    std::string step;
    std::string starter;  // the program the editor starts with while none is kept
};
void setProgramPanelTexts(const ProgramPanelTexts& texts);

// The panel beside the board, shown or hidden; the board is laid out in the room left to it.
// The first time it shows, the page unpacks its editor and readies its Python.
void showProgramPanel(bool shown);

// Runs the editor's program with `discs` discs chosen. The page hands the run's protocol lines
// back as they come (takeProgramLines after kestrom_program_lines) and says how it ended
// (kestrom_program_ended).
void runProgram(int discs);
void stopProgram();
// The lines of the run protocol the page has received since it was last asked.
std::string takeProgramLines();
// How the latest run ended: 0 the harness had its last word, 1 stopped, 2 no move for too
// long, 3 the page's Python failed.
int programEnding();

// The result line below the editor, a live region a screen reader reads as it changes.
void setProgramResult(const std::string& text);
// Whether a run's record is being played on the board (Stop then ends its play).
void setProgramPlaying(bool playing);
// What the program printed, as far as its record has played.
void setProgramOutput(const std::string& text);
// The editor marks the program's line `line` (from 1) and brings it into view; 0 marks none.
void markProgramLine(int line);
// The editor's program as it stands.
std::string programText();

// The program as the page's link carries it: the editor's text percent-encoded, as a value
// after "program=".
std::string programLinkValue();
// Reads a link's program value; false where it cannot be read (its escapes are not whole, or
// what they spell is not UTF-8).
bool readProgramLinkValue(const std::string& value, std::string& program);
// The editor shows `program` in place of its text (one step the editor's undo takes back), and
// keeps it.
void setProgram(const std::string& program);

}  // namespace kestrom::page
