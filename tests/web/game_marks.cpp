// What the game code itself marks during a decomposition, for the page's test to compare with
// what the page shows: the game run on the recording fake window, in the language the locale
// asks for, 单步分解 given at a chosen disc count until the decomposition has ended.
//
// Usage: web_game_marks <discs>
// Prints one line of JSON for the board before the first event and one after each event:
//   {"event": k, "lines": [[line, tint], ...], "discs": [disc numbers marked],
//    "pegs": [the three pegs' parts, "" for none], "pegReadings": [each peg bar's description],
//    "box": the strategy box's description, "discReadings": {"disc number": what is read},
//    "strategy": the strategy box's text, its lines ending in CR LF}
// Lines count from 0; tint 1 is a call still open, 2 the call at work, as the page numbers them.

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "native_game.h"
#include "state_json.h"
#include "trace.h"

namespace {

using namespace kestrom;
using replay::jsonString;

std::string list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
    return out + "]";
}

void printMarks(int event, const GameState& s, const test::FakeView& view) {
    std::vector<std::string> lines, discs, pegs, pegReadings, discReadings;
    for (const auto& [line, mark] : view.lineMarks())
        lines.push_back("[" + std::to_string(line) + ", " + std::to_string(int(mark)) + "]");
    for (int label = s.discCount; label >= 1; --label) {
        const test::FakeControl& disc = view.at(Control::Disc, label);
        const std::string number = std::to_string(s.discCount + 1 - label);
        if (!disc.mark.empty()) discs.push_back(number);
        discReadings.push_back(
            jsonString(number) + ": " +
            jsonString(disc.mark.empty() ? disc.accessibleDescription : disc.mark));
    }
    for (int p = 1; p <= 3; ++p) {
        const test::FakeControl& role = view.at(Control::PegRole, p);
        pegs.push_back(jsonString(role.visible ? role.caption : ""));
        pegReadings.push_back(jsonString(view.at(Control::PegBar, p).accessibleDescription));
    }
    std::string readings = "{";
    for (std::size_t i = 0; i < discReadings.size(); ++i)
        readings += (i ? ", " : "") + discReadings[i];
    readings += "}";
    std::printf(
        "{\"event\": %d, \"lines\": %s, \"discs\": %s, \"pegs\": %s, \"pegReadings\": %s, "
        "\"box\": %s, \"discReadings\": %s, \"strategy\": %s}\n",
        event, list(lines).c_str(), list(discs).c_str(), list(pegs).c_str(),
        list(pegReadings).c_str(),
        jsonString(view.at(Control::StrategyBox, 0).accessibleDescription).c_str(),
        readings.c_str(), jsonString(view.text(Control::StrategyBox)).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const int discs = argc == 2 ? std::atoi(argv[1]) : 0;
    if (discs < 1 || discs > kMaxDiscs) {
        std::fprintf(stderr, "usage: %s <discs 1 to %d>\n", argv[0], kMaxDiscs);
        return 2;
    }
    QCoreApplication app(argc, argv);
    test::NativeGame game(discs);
    GameState& s = game.s;
    const test::FakeView& view = game.view;
    printMarks(0, s, view);
    // A bound well past the 2^(n+1) - 2 events of a decomposition, so a fault cannot hang.
    for (int event = 1; event <= 4096; ++event) {
        decompositionStep(s, game.view);
        printMarks(event, s, view);
        if (!s.traceActive) break;
    }
    return 0;
}
