#pragma once
// The page's events replayed natively on the game code, routed as the desktop window routes
// them: menu commands and their keys (a greyed entry's key doing nothing), the mouse with the
// desktop's button states and grab, the self-running demonstrations, message boxes that hold
// the handler that showed them until the user answers, and the window's size. After every event
// it tells what the user sees, in the form the page's tests read it from the page.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "auto_run.h"
#include "game_state.h"
#include "page_events.h"
#include "pixel_view.h"

namespace kestrom::replay {

class PageReplay {
  public:
    // The page as it opens, in Chinese, with a client area of the given size in CSS pixels.
    PageReplay(int clientWidth, int clientHeight);

    // What the user sees (one line of JSON) as the page opened, then after each event.
    std::vector<std::string> run(const std::vector<PageEvent>& events);

  private:
    void handle(const PageEvent& e);
    void handleWhileBoxUp(const PageEvent& e);
    void atMessage(const std::string& body, const std::string& title);
    void give(const std::string& command);
    void toggleRun(AutoRun run);
    void stopRun() { running_.reset(); }
    void advanceRun();
    void resize(double width, double height);
    void layOut();
    void pointerTo(double x, double y);
    void buttonDown(int button);
    void buttonUp(int button);
    int discUnderPointer() const;
    // x and y of the pointer inside disc label `index`, in twips, as the disc hears of them.
    std::pair<float, float> insideDisc(int index) const;
    void showHistoryState();
    void record();
    std::string seen() const;

    std::unique_ptr<GameState> state_;
    std::unique_ptr<PixelView> view_;
    std::optional<AutoRun> running_;
    int speed_ = kDefaultRunSpeed;
    std::vector<std::string> greyed_;  // the entries greyed when the last handler finished
    std::optional<std::pair<std::string, std::string>> box_;  // title, body
    bool layoutWaits_ = false;  // the window changed size while a box was up
    double x_ = 0, y_ = 0;
    int held_ = 0;  // buttons held: 1 left, 2 right, 4 middle
    int grab_ = 0;  // the disc that got the first press of the buttons held, 0 for none

    const std::vector<PageEvent>* events_ = nullptr;
    std::size_t next_ = 0;  // the event to be read next
    std::vector<std::string> seen_;
};

}  // namespace kestrom::replay
