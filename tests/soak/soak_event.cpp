// Events written out for the failure report.

#include "soak_event.h"

#include <sstream>

namespace kestrom::soak {

namespace {

const char* commandName(int command) {
    switch (Command(command)) {
        case Command::Introduction:
            return "F1 (introduction)";
        case Command::StartAgain:
            return "F2 (start again)";
        case Command::MinimumMoves:
            return "F3 (minimum moves)";
        case Command::ListSolution:
            return "F4 (list the solution)";
        case Command::DemonstrationStep:
            return "F5 (demonstration step)";
        case Command::DecompositionStep:
            return "F6 (decomposition step)";
        case Command::PegKey1:
            return "F7 (peg key 1)";
        case Command::PegKey2:
            return "F8 (peg key 2)";
        case Command::PegKey3:
            return "F9 (peg key 3)";
        case Command::PutBack:
            return "Escape (put the lifted disc back)";
        case Command::KeyboardHelp:
            return "Shift+F1 (keyboard help)";
        case Command::Hint:
            return "F12 (hint)";
        case Command::DemonstrationRun:
            return "Shift+F5 (demonstration runs by itself)";
        case Command::DecompositionRun:
            return "Shift+F6 (decomposition runs by itself)";
        case Command::Undo:
            return "Ctrl+Z (undo)";
        case Command::Redo:
            return "Ctrl+Y (redo)";
    }
    return "unknown command";
}

const char* buttonName(int button) {
    switch (button) {
        case 1:
            return "left";
        case 2:
            return "right";
        case 4:
            return "middle";
    }
    return "unknown";
}

}  // namespace

std::string describe(const Event& e) {
    std::ostringstream out;
    switch (e.kind) {
        case Event::Kind::Command:
            out << commandName(e.value);
            break;
        case Event::Kind::RunTick:
            out << "the self-running demonstration's timer fires";
            break;
        case Event::Kind::ChooseDiscs:
            out << "choose " << e.value << " discs";
            break;
        case Event::Kind::Resize:
            out << "resize the window to " << e.x << " x " << e.y << " twips";
            break;
        case Event::Kind::ResizeAtBox:
            out << "resize the window to " << e.x << " x " << e.y
                << " twips while the next message box is up";
            break;
        case Event::Kind::PointerTo:
            out << "pointer to (" << e.x << ", " << e.y << ")";
            break;
        case Event::Kind::ButtonDown:
            out << buttonName(e.value) << " button down";
            break;
        case Event::Kind::ButtonUp:
            out << buttonName(e.value) << " button up";
            break;
    }
    return out.str();
}

}  // namespace kestrom::soak
