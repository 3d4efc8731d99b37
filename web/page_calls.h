#pragma once
// What the C++ side asks of the page script: the controls of the board, the two text boxes, the
// message box, the menu bar, the pace of a self-running demonstration, the address's language,
// a disc's glide, the text size, the browser's storage and its full screen. Controls are named by
// their kind (the game's Control) and array index; positions and sizes are whole CSS pixels,
// relative to the client area below the menu bar.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrom::page {

// The board's controls.
void createMember(int control, int index);
int left(int control, int index);
int top(int control, int index);
int width(int control, int index);
int height(int control, int index);
void setLeft(int control, int index, int pixels);
void setTop(int control, int index, int pixels);
void setWidth(int control, int index, int pixels);
void setHeight(int control, int index, int pixels);
void setCaption(int control, int index, const std::string& caption);
void setVisible(int control, int index, bool visible);
void bringToFront(int control, int index);
void setAccessibleName(int control, int index, const std::string& name);
void setAccessibleDescription(int control, int index, const std::string& text);

// The client area below the menu bar, in whole pixels.
int clientWidth();
int clientHeight();

// The text boxes: replace the whole text, or append to it; whether the user typed into the box
// since it was last asked (asking clears it); caret and view at the end or at the top.
void setBoxText(int box, std::string_view text);
void appendBoxText(int box, std::string_view text);
// Takes the last `characters` characters (UTF-16 units, a line break counted once) off the box.
void cutBoxText(int box, int characters);
bool takeBoxEdited(int box);
void showBoxEnd(int box, bool end);
// Tints line `line` of a text box (counted from 0) behind its text: 0 none, 1 a call still open,
// 2 the call at work. The box's text stays as it is.
void markBoxLine(int box, int line, int mark);

// Marks a disc as one of the decomposition's call at work, with what a screen reader then says
// of it; an empty text takes the mark away.
void markDisc(int index, const std::string& description);

// The recursion picture beside the board: the panel shown or hidden (the board then has the
// room left to it), its names, its one note outside a decomposition, the frames of the call stack
// and the boxes of the call tree. `moving`: the milliseconds in which what a call changes moves
// to its new place, 0 for at once.
void setCallPictureNames(const std::string& panel, const std::string& stack,
                         const std::string& tree);
void showCallPicture(bool shown);
void setCallPictureNote(const std::string& note);
void setCallFrameCount(int count, int moving);
// The steps' texts apart by line breaks, their states one digit each (0 to do, 1 under way, 2
// done).
void setCallFrame(int depth, int row, const std::string& name, bool atWork,
                  const std::string& steps, const std::string& stepStates,
                  const std::string& waiting, const std::string& description, int moving);
// `state`: 0 not called yet, 1 open, 2 at work, 3 finished.
void setCallNode(int row, int parentRow, const std::string& name, int state,
                 const std::string& stateText, int moves, bool folded, double x, int level,
                 int moving);
void removeCallNode(int row, int moving);
void setCallTreeExtent(double width, int levels, int moving);

// The modal message box; returns once it is dismissed (the WebAssembly waits meanwhile).
void showMessage(const std::string& body, const std::string& title);
// The caption of its one button.
void setMessageButton(const std::string& caption);

// The menu bar. Menus and entries are numbered by the caller; menu 0 is the bar itself.
// `keys`: the entry's shortcuts as a screen reader names them ("Shift+F5", alternatives apart by
// spaces), `shown`: the one the menu shows beside the entry.
enum class EntryKind { Command = 0, CheckBox = 1, Radio = 2 };
void addMenu(int parent, int menu, const std::string& caption);
void addEntry(int menu, int entry, const std::string& caption, std::string_view shown,
              std::string_view keys, EntryKind kind);
void addSeparator(int menu);
void addKeys(std::string_view keys, int command);  // shortcuts of the whole page, no entry
void setEntryCaption(int entry, const std::string& caption);
void setEntryVisible(int entry, bool visible);
void setEntryChecked(int entry, bool checked);
void setEntryEnabled(int entry, bool enabled);

// The pace of a self-running demonstration: the page calls back after `milliseconds`, once.
void scheduleTick(int milliseconds);
void cancelTick();

// The page's language: what the address asks for (?lang=), the browser's first language, and
// the language the page is then shown in, with its title.
std::string requestedLanguage();
std::string firstBrowserLanguage();
void setLanguage(bool english, const std::string& title);
// The page's faces as CSS font-family lists: the Song face, and the log boxes' face.
void setFaces(const std::string& song, const std::string& boxes);

// The board is built and laid out for the first time: the page answers clicks and keys.
void boardReady();

// A gliding disc: its picture drawn `x`, `y` CSS pixels (fractions too) away from its place, in
// front of everything on the board, and then back on its place. Nothing else is laid out anew.
void showGlide(int index, double x, double y);
void endGlide(int index);
// The page calls back at its next display frame, once, with the frame's time.
void requestGlideFrame();
void cancelGlideFrame();
// The page's clock in milliseconds, the clock of the display frames.
double now();

// The page's own text (both boxes, peg captions, disc numbers, the counter, the message box) at
// `percent` of its designed size; the menus keep theirs.
void setTextSize(int percent);

// The text the browser keeps under `key` for this page, or nothing: nothing kept, or a browser
// that refuses the page its storage (which then simply forgets).
std::optional<std::string> storedSetting(std::string_view key);
void storeSetting(std::string_view key, const std::string& value);
// Whether the browser's user asked for less motion on the screen.
bool prefersReducedMotion();

// The browser's full screen: whether it offers one to the page, whether the page fills it, and
// entering or leaving it.
bool fullScreenAvailable();
bool fullScreen();
void toggleFullScreen();

}  // namespace kestrom::page
