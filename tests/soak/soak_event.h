#pragma once
// One thing a user does to Kestrom, as the soak replays it: a menu command or its key, a
// window size, or the mouse (the pointer moves, a button goes down or up). Mouse events name
// no label: like the real mouse, they reach whatever disc is under the pointer or holds the
// grab, so any shorter list of events is still something a user could do.

#include <string>
#include <vector>

namespace kestrom::soak {

enum class Command {
    Introduction,       // F1
    StartAgain,         // F2
    MinimumMoves,       // F3
    ListSolution,       // F4
    DemonstrationStep,  // F5
    DecompositionStep,  // F6
    PegKey1,            // F7: lifts the top disc of peg 1, or drops the lifted one there
    PegKey2,            // F8
    PegKey3,            // F9
    PutBack,            // Escape: the lifted disc goes back
    KeyboardHelp,       // Shift+F1
    Hint,               // F12
    DemonstrationRun,   // Shift+F5: the demonstration runs by itself, or stops
    DecompositionRun,   // Shift+F6: the decomposition runs by itself, or stops
    Undo,               // Ctrl+Z: the last step taken back
    Redo,               // Ctrl+Y: the step taken back made again
};

struct Event {
    enum class Kind {
        Command,      // `value`: a Command
        RunTick,      // the running demonstration's or decomposition's timer fires
        ChooseDiscs,  // `value`: the disc-count menu entry, 1 to 10
        Resize,       // the window's outer size becomes x by y twips
        ResizeAtBox,  // the same, while the next message box of this event is up
        PointerTo,    // the pointer moves to (x, y) in the client area, in twips
        ButtonDown,   // `value`: 1 left, 2 right, 4 middle
        ButtonUp,
    };
    Kind kind;
    int value = 0;
    float x = 0, y = 0;
};

using Events = std::vector<Event>;

// The event as a reader of a failure report wants it: "F5 (demonstration step)",
// "pointer to (4500, 1200)", "left button down".
std::string describe(const Event& event);

}  // namespace kestrom::soak
