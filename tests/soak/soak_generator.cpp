// Choosing the next event: gestures and runs of commands planned a few events ahead, any of
// them interrupted now and then by something else.

#include "soak_generator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrom::soak {

namespace {

constexpr int kLeft = 1, kRight = 2, kMiddle = 4;

Event button(Event::Kind kind, int which) {
    return Event{kind, which};
}

}  // namespace

float Generator::between(double low, double high) {
    return float(low + (high - low) * std::uniform_real_distribution<double>(0, 1)(random_));
}

Event Generator::next(const Driver& driver) {
    auto commandFirst = [&] {
        std::deque<Event> rest;
        rest.swap(planned_);
        planCommand(driver);
        planned_.insert(planned_.end(), rest.begin(), rest.end());
    };
    if (driver.congratulated() && chance(50)) {
        commandFirst();  // right after a completion, often a command before anything else
    } else if (!planned_.empty() && chance(6)) {
        // Something else in the middle of a gesture or a run; the rest follows after it.
        const int r = roll(10);
        if (r < 5) commandFirst();
        if (r >= 5 && r < 8) return resize(Event::Kind::Resize);
        if (r >= 8) return resize(Event::Kind::ResizeAtBox);
    } else if (planned_.empty()) {
        const int r = roll(100);
        if (r < 45) {
            planDrag(driver);
        } else if (r < 80) {
            planCommand(driver);
        } else if (r < 87) {
            return resize(Event::Kind::Resize);
        } else if (r < 88) {
            return resize(Event::Kind::ResizeAtBox);
        } else if (r < 94) {
            return dropPoint(driver, 1 + roll(3));
        } else {
            const int which = std::vector{kLeft, kRight, kMiddle}[roll(3)];
            return button(chance(50) ? Event::Kind::ButtonDown : Event::Kind::ButtonUp, which);
        }
    }
    if (planned_.empty()) planCommand(driver);
    const Event e = planned_.front();
    planned_.pop_front();
    return e;
}

void Generator::planDrag(const Driver& driver) {
    const GameState& s = driver.board().s;
    auto topOf = [&](int peg) { return int(s.pegStack[peg][s.pegStack[peg][0]]); };
    std::vector<int> pegsWithDiscs;
    for (int p = 1; p <= 3; ++p)
        if (s.pegStack[p][0] > 0) pegsWithDiscs.push_back(p);

    int label = 0, to = 1 + roll(3);
    const int next = s.demoStep + 1;
    if (s.demoStep > 0 && next <= s.planCount && chance(50)) {
        label = topOf(s.demoMoves[next][1]);  // the demonstration's next move, by hand
        to = s.demoMoves[next][2];
    } else if (!pegsWithDiscs.empty() && chance(85)) {
        label = topOf(pegsWithDiscs[roll(int(pegsWithDiscs.size()))]);
        // Often onto a peg that takes it, so that play gets somewhere.
        std::vector<int> legal;
        for (int p = 1; p <= 3; ++p)
            if (p != s.discPeg[label] && (s.pegStack[p][0] == 0 || topOf(p) < label))
                legal.push_back(p);
        if (!legal.empty() && chance(60)) to = legal[roll(int(legal.size()))];
    } else if (s.discCount > 0) {
        label = 1 + roll(s.discCount);  // perhaps one with another disc on it
    }
    if (label > 0) planned_.push_back(onDisc(driver, label));

    // The buttons in the order they go down; some go down in mid-drag.
    std::vector<int> down;
    bool midDrag = false;
    const int combo = roll(100);
    if (combo < 70) {
        down = {kLeft};
    } else if (combo < 76) {
        down = {kRight};
    } else if (combo < 79) {
        down = {kMiddle};
    } else if (combo < 87) {
        down = {kLeft, chance(70) ? kRight : kMiddle}, midDrag = true;
    } else if (combo < 93) {
        down = {chance(70) ? kRight : kMiddle, kLeft};
    } else {
        down = {kLeft, kRight, kMiddle};
        std::shuffle(down.begin(), down.end(), random_);
        down.resize(1 + roll(3));
        midDrag = chance(50);
    }
    planned_.push_back(button(Event::Kind::ButtonDown, down[0]));
    const int moves = roll(4);
    for (int m = 0; m < moves; ++m) {
        if (midDrag && m == moves / 2)
            for (std::size_t b = 1; b < down.size(); ++b)
                planned_.push_back(button(Event::Kind::ButtonDown, down[b]));
        planned_.push_back(dropPoint(driver, 1 + roll(3)));
    }
    if (!midDrag || moves == 0)
        for (std::size_t b = 1; b < down.size(); ++b)
            planned_.push_back(button(Event::Kind::ButtonDown, down[b]));
    planned_.push_back(dropPoint(driver, to));
    std::shuffle(down.begin(), down.end(), random_);
    for (int b : down) planned_.push_back(button(Event::Kind::ButtonUp, b));
}

void Generator::planCommand(const Driver& driver) {
    const GameState& s = driver.board().s;
    // Runs long enough to finish the puzzle now and then, for every disc count.
    const int n = std::max<int>(s.discCount, 1);
    auto run = [&](Command c, int longest) {
        const int steps = chance(6) ? 1 + roll(longest) : 1;
        for (int k = 0; k < steps; ++k) planned_.push_back(Event{Event::Kind::Command, int(c)});
    };
    auto once = [&](Command c) { planned_.push_back(Event{Event::Kind::Command, int(c)}); };
    const int r = roll(106);
    if (r < 22) {
        run(Command::DemonstrationStep, (1 << n) + 2);
    } else if (r < 36) {
        run(Command::DecompositionStep, 3 << n);
    } else if (r < 42) {
        once(Command::StartAgain);
    } else if (r < 52) {
        planned_.push_back(
            Event{Event::Kind::ChooseDiscs, chance(60) ? 1 + roll(4) : 1 + roll(kMaxDiscs)});
    } else if (r < 57) {
        once(Command::ListSolution);
    } else if (r < 61) {
        once(Command::Introduction);
    } else if (r < 65) {
        once(Command::MinimumMoves);
    } else if (r < 79) {
        // The peg keys: often a lift and a drop in a row, as a user plays from the keyboard.
        once(Command(int(Command::PegKey1) + roll(3)));
        if (chance(70)) once(Command(int(Command::PegKey1) + roll(3)));
    } else if (r < 82) {
        once(Command::PutBack);
    } else if (r < 84) {
        once(Command::KeyboardHelp);
    } else if (r < 89) {
        once(Command::Hint);
    } else if (r < 100) {
        // Steps taken back, some made again: as a user looks back over a game.
        const int back = 1 + roll(chance(20) ? 40 : 3);
        for (int k = 0; k < back; ++k) once(Command::Undo);
        const int forward = roll(back + 1);
        for (int k = 0; k < forward; ++k) once(Command::Redo);
    } else {
        // A run by itself: started, then its timer firing, perhaps long enough to finish.
        once(chance(50) ? Command::DemonstrationRun : Command::DecompositionRun);
        const int ticks = chance(20) ? roll(3 << n) : roll(8);
        for (int k = 0; k < ticks; ++k) planned_.push_back(Event{Event::Kind::RunTick});
    }
}

Event Generator::resize(Event::Kind kind) {
    constexpr float kGuardWidth = 6000, kGuardHeight = 5000;
    float w = between(kGuardWidth, 24000), h = between(kGuardHeight, 16000);
    const int r = roll(100);
    if (r < 20) {  // too small to lay out: minimised, or dragged very small
        if (r < 8 || chance(50)) w = between(0, kGuardWidth);
        if (r >= 8 && r < 14) h = between(0, kGuardHeight);
        if (r >= 14) w = between(0, kGuardWidth), h = between(0, kGuardHeight);
    } else if (r < 30) {  // on the guard or just below it
        w = chance(50) ? kGuardWidth : std::nextafter(kGuardWidth, 0.f);
        h = chance(50) ? kGuardHeight : std::nextafter(kGuardHeight, 0.f);
    }
    return Event{kind, 0, w, h};
}

Event Generator::onDisc(const Driver& driver, int label) {
    const test::FakeView& view = driver.board().view;
    const test::FakeControl& c = view.at(Control::Disc, label);
    return Event{Event::Kind::PointerTo, 0, c.left + between(0, 1) * c.width * 0.999f,
                 c.top + between(0, 1) * c.height * 0.999f};
}

Event Generator::dropPoint(const Driver& driver, int peg) {
    const test::FakeView& view = driver.board().view;
    const double W = view.windowWidth(), H = view.windowHeight();
    const double third = W / 3;
    const double captions = view.top(Control::PegCaption, 1) + view.height(Control::PegCaption, 1);
    const double zoneLeft = third * (peg - 1) + 100, zoneRight = third * peg - 100;
    double x = between(zoneLeft, zoneRight), y = between(0, captions);
    const int r = roll(100);
    if (r < 55) {
        // inside the zone
    } else if (r < 65) {  // on a zone's edge, or a hair outside it
        x = (chance(50) ? zoneLeft : zoneRight) + std::vector{0.0, -1.0, 1.0, 0.5, -0.5}[roll(5)];
    } else if (r < 72) {  // in the dead band between two zones
        x = third * (1 + roll(2)) + between(-100, 100);
    } else if (r < 78) {  // on the captions' bottom edge or just below it
        y = captions + std::vector{0.0, 0.5, 1.0, 200.0}[roll(4)];
    } else if (r < 84) {  // above the client area, over the menu bar
        y = between(-600, 0);
    } else if (r < 92) {  // outside the window
        if (chance(50))
            x = chance(50) ? between(-3000, 0) : between(W, W + 3000);
        else
            y = between(H, H + 3000);
    } else {  // anywhere
        x = between(-0.2 * W, 1.2 * W), y = between(-0.2 * H, 1.2 * H);
    }
    return Event{Event::Kind::PointerTo, 0, float(x), float(y)};
}

}  // namespace kestrom::soak
