#pragma once
// What the window's benchmarks share: the median of timed samples, the time a piece of work
// takes, the completion's message box answered, the settings a new user has, and a Kestrom
// window shown and exposed at 10 discs, driven through its menu's actions as the keys would.

#include <QAction>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "main_window.h"

namespace kestrom::bench {

double median(std::vector<double> samples);

// How long `work` takes, in seconds.
double seconds(const std::function<void()>& work);

// Runs `act`, pressing OK on any message box it brings up (the completion of a game).
void answering(const std::function<void()>& act);

// While it lives, the program (and any program it starts) keeps its settings in a scratch
// folder: a benchmark sees the settings a new user has (glides on), whatever the machine's user
// chose. Make it before the QApplication.
class NewUserSettings {
  public:
    NewUserSettings();

  private:
    QTemporaryDir folder_;
};

// A Kestrom window shown and exposed, set to 10 discs.
class TenDiscWindow {
  public:
    TenDiscWindow();

    kestrom::MainWindow& form() { return form_; }
    // The menu action named `name`; a missing one stops the benchmark.
    QAction* action(const char* name);

  private:
    kestrom::MainWindow form_;
};

}  // namespace kestrom::bench
