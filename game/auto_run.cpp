// One step of a self-running demonstration or decomposition, and whether the run goes on.

#include "auto_run.h"

#include "demo.h"
#include "trace.h"

namespace kestrom {

bool stepAutoRun(GameState& s, BoardView& view, AutoRun run) {
    if (run == AutoRun::Demonstration) {
        demonstrationStep(s, view);
        return s.discCount > 0 && !s.demoIdle && s.demoStep < s.planCount;
    }
    decompositionStep(s, view);
    return s.discCount > 0 && s.traceActive && s.traceCursor < s.traceCount;
}

}  // namespace kestrom
