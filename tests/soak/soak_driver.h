#pragma once
// Kestrom's game on the recording fake window, driven one user event at a time and checked
// after each one, and at every message box, against everything the game promises.

#include <memory>
#include <optional>
#include <string>

#include "auto_run.h"
#include "board_fixture.h"
#include "soak_event.h"

namespace kestrom::soak {

class Driver {
  public:
    // A window of 9000 x 7500 twips as it stands after start-up.
    Driver();

    // Runs one event, answering its message boxes, then checks everything; returns what
    // broke (empty when all holds). Exceptions from the game count as failures.
    std::string run(const Event& event);

    const test::Board& board() const { return *board_; }
    long checksMade() const { return checks_; }
    // What the session has reached so far, to show that the soak gets where it matters.
    struct Tally {
        long moves = 0;           // discs moved, by hand or by a demonstration
        long movesByHand = 0;     // of them, dropped with the mouse
        long completions = 0;     // congratulations
        long boxes = 0;           // message boxes answered
        long pressesOnDiscs = 0;  // button presses that fell on a disc
        long undos = 0;           // steps taken back by the user
        long redos = 0;           // and made again
    };
    const Tally& tally() const { return tally_; }

    // Whether the last event ended with the congratulation.
    bool congratulated() const { return congratulated_; }

    // The mouse: where the pointer is, the buttons held (1 left, 2 right, 4 middle), and the
    // disc that holds the grab while any is held (0: the press fell on no disc).
    float pointerX() const { return x_; }
    float pointerY() const { return y_; }
    int buttonsHeld() const { return held_; }
    int grabbedLabel() const { return grab_; }
    // The demonstration or decomposition running by itself, if one is.
    std::optional<AutoRun> running() const { return running_; }

  private:
    void command(Command c);
    // The window's run timer: starts or stops a run, and gives it one step.
    void toggleRun(AutoRun run);
    void stepRun();
    void resize(float width, float height);
    void pointerTo(float x, float y);
    void buttonDown(int button);
    void buttonUp(int button);
    // The visible disc under the pointer, the one drawn in front if several: 0 for none.
    int discUnderPointer() const;
    void atMessage(const test::Message& m);
    // Every check on the state and the board as the user sees them now.
    std::string broken(bool solverTables);
    // Steps taken back and made again on a copy of the game come back to it, and every step
    // taken back comes back to the start of the game.
    std::string brokenHistory();

    std::unique_ptr<test::Board> board_;
    float x_ = 0, y_ = 0;
    int held_ = 0;
    int grab_ = 0;
    std::optional<AutoRun> running_;
    bool resizeAtBox_ = false;
    float boxWidth_ = 0, boxHeight_ = 0;
    std::string brokenAtBox_;
    bool congratulated_ = false;
    Tally tally_;
    long checks_ = 0;
    unsigned long historyChecks_ = 0;
};

}  // namespace kestrom::soak
