#pragma once
// Paces a demonstration or decomposition that runs by itself: its command at once, then once
// per interval until the game says it has ended or the user stops it. Nothing advances while
// a message box is up.

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "auto_run.h"

namespace kestrom {

class AutoRunTimer : public QObject {
  public:
    // `step` gives the run's command once and says whether the run goes on; `changed` is
    // called whenever a run starts or stops.
    AutoRunTimer(QObject* parent, std::function<bool(AutoRun)> step, std::function<void()> changed);

    // Stops `run` if it is the one running; otherwise stops any other and starts `run`.
    void toggle(AutoRun run);
    void stop();
    std::optional<AutoRun> running() const { return run_; }
    // True while the run's command is being given, by this timer rather than by the user.
    bool stepping() const { return stepping_; }

    // Milliseconds between steps; a running run keeps going at the new pace.
    void setInterval(int milliseconds);
    int interval() const { return interval_; }

  private:
    void advance();

    std::function<bool(AutoRun)> step_;
    std::function<void()> changed_;
    QTimer timer_;
    std::optional<AutoRun> run_;
    int interval_ = kRunSpeeds[kDefaultRunSpeed].milliseconds;
    bool stepping_ = false;
};

}  // namespace kestrom
