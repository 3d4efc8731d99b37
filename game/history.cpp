// Remembering the steps of a game, taking them back and making them again.

#include "history.h"

#include "demo.h"
#include "dragging.h"
#include "geometry.h"
#include "glide.h"
#include "keyboard.h"
#include "logs.h"
#include "moves.h"
#include "open_calls.h"
#include "practice.h"
#include "screen_reader.h"
#include "trace.h"

namespace kestrom {

namespace {

// Carries a disc back from the peg a step put it on, where it is the top disc again now that
// every later step is taken back.
void carryBack(GameState& s, BoardView& view, const StepRecord& step) {
    const Int16 label = step.label;
    // The top disc of the step's target peg is taken off by lowering that peg's count. It then
    // becomes the new top of its source peg: with 3 discs on peg 1, it returns at level 4.
    s.pegStack[step.toPeg][0] = to16(s.pegStack[step.toPeg][0] - 1);
    const Int16 level = to16(s.pegStack[step.fromPeg][0] + 1);
    s.pegStack[step.fromPeg][0] = level;
    s.pegStack[step.fromPeg][level] = label;
    s.discPeg[label] = step.fromPeg;
    s.discLevel[label] = level;
    // The disc's place is read before placeDisc moves it, so the glide starts where the disc was
    // drawn.
    const float fromLeft = view.left(Control::Disc, label);
    const float fromTop = view.top(Control::Disc, label);
    placeDisc(s, view, label, step.fromPeg, level);
    glideFrom(view, label, fromLeft, fromTop);
    describeDisc(s, view, label);
}

// Marks the history while a step taken back is made again, so that remembering it keeps the
// steps after it.
class Remaking {
  public:
    // While this object lives, rememberStep overwrites the record at `made` instead of dropping
    // the steps after it. The destructor clears the flag however the step ends.
    explicit Remaking(History& history) : history_(history) { history_.remaking = true; }
    ~Remaking() { history_.remaking = false; }
    Remaking(const Remaking&) = delete;
    Remaking& operator=(const Remaking&) = delete;

  private:
    History& history_;
};

}  // namespace

void startHistory(History& history) {
    history.steps.clear();
    history.made = 0;
}

StepRecord stepFrom(const GameState& s, StepRecord::Kind kind, Int16 label, Int16 fromPeg,
                    Int16 toPeg) {
    StepRecord step;
    step.kind = kind;
    step.label = label;
    step.fromPeg = fromPeg;
    step.toPeg = toPeg;
    step.demoIdle = s.demoIdle;
    step.traceActive = s.traceActive;
    step.demoStep = s.demoStep;
    step.traceCursor = s.traceCursor;
    step.moveCount = s.moveCount;
    step.moveLogSize = std::uint32_t(s.moveLog.size());
    step.strategyLogSize = std::uint32_t(s.strategyLog.size());
    return step;
}

void rememberStep(History& history, const StepRecord& step) {
    // When a step is made again, its slot is overwritten and the later records stay, so they can
    // be made again too.
    if (history.remaking && history.made < history.steps.size()) {
        history.steps[history.made++] = step;
        return;
    }
    // A new step drops every step taken back. With 5 records and made 3, it keeps 3, appends one,
    // and sets made to 4.
    history.steps.resize(history.made);
    history.steps.push_back(step);
    history.made = history.steps.size();
}

bool canUndo(const GameState& s) {
    return s.history.made > 0;
}

bool canRedo(const GameState& s) {
    return s.history.made < s.history.steps.size();
}

void undoStep(GameState& s, BoardView& view) {
    if (!canUndo(s)) return;
    // Any lifted disc and any drag are settled first, so the stacks match the board before a disc
    // is carried back.
    putBackLiftedDisc(s, view);
    endDrag(s, view);
    const StepRecord& step = s.history.steps[--s.history.made];
    // Label 0 is a decomposition call line, which moved no disc.
    if (step.label != 0) carryBack(s, view, step);
    s.demoIdle = step.demoIdle;
    s.traceActive = step.traceActive;
    s.demoStep = step.demoStep;
    s.traceCursor = step.traceCursor;
    s.moveCount = step.moveCount;
    cutLog(s.moveLog, view, Control::MoveLogBox, step.moveLogSize);
    cutLog(s.strategyLog, view, Control::StrategyBox, step.strategyLogSize);
    showMoveCount(s, view);
    showOpenCalls(s, view);
    practiceStepRetraced(s, view);
}

void redoStep(GameState& s, BoardView& view) {
    if (!canRedo(s)) return;
    putBackLiftedDisc(s, view);
    endDrag(s, view);
    // The step is copied because making it again writes a record into this same slot.
    const StepRecord step = s.history.steps[s.history.made];
    const Remaking remaking(s.history);
    switch (step.kind) {
        case StepRecord::Kind::Move:
            makeMove(s, view, step.label, step.fromPeg, step.toPeg);
            break;
        case StepRecord::Kind::Demonstration:
            // The move is not taken from the record. It is worked out again from demoStep and
            // traceCursor, as undo restored them.
            demonstrationStep(s, view);
            break;
        case StepRecord::Kind::Decomposition:
            decompositionStep(s, view);
            break;
    }
    practiceStepRetraced(s, view);
}

}  // namespace kestrom
