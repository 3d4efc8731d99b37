// What the game code itself pictures of a decomposition, for the page's test to compare with what
// a screen reader reads of the page's recursion picture: the game run on the recording fake
// window, in the language the locale asks for, 单步分解 given at a chosen disc count until the
// decomposition has ended.
//
// Usage: web_game_picture <discs>
// Prints one line of JSON for the board before the first event and one after each event:
//   {"note": the picture's one line, "" while a decomposition (or its finished tree) is pictured,
//    "stack": [[frame name, frame description], ...] top call first,
//    "tree": [[level from 1, name, state text, expanded, current], ...]}
// The tree's calls come in the order a screen reader walks them, each before the calls it makes;
// expanded is true for a call whose calls are shown, false for a folded one, null for a call that
// makes none.

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "call_picture.h"
#include "native_game.h"
#include "state_json.h"
#include "trace.h"

namespace {

using namespace kestrom;
using replay::jsonString;

void printPicture(const GameState& s, const Words& words) {
    const CallPicture picture = callPicture(s, words);
    std::string stack, tree;
    for (const CallFrame& frame : picture.frames)
        stack += std::string(stack.empty() ? "" : ", ") + "[" + jsonString(frame.name) + ", " +
                 jsonString(frame.description) + "]";
    for (std::size_t i = 0; i < picture.nodes.size(); ++i) {
        const CallNode& node = picture.nodes[i];
        const bool showsCalls =
            i + 1 < picture.nodes.size() && picture.nodes[i + 1].parentRow == node.row;
        const char* expanded = showsCalls ? "true" : node.folded ? "false" : "null";
        tree += std::string(tree.empty() ? "" : ", ") + "[" + std::to_string(node.level + 1) +
                ", " + jsonString(node.name) + ", " + jsonString(node.stateText) + ", " + expanded +
                ", " + (node.state == CallState::AtWork ? "true" : "false") + "]";
    }
    const std::string note = picture.nodes.empty() ? words.callPictureNote : "";
    std::printf("{\"note\": %s, \"stack\": [%s], \"tree\": [%s]}\n", jsonString(note).c_str(),
                stack.c_str(), tree.c_str());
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
    const Words& words = game.view.words();
    printPicture(s, words);
    // A bound well past the 2^(n+1) - 2 events of a decomposition, so a fault cannot hang.
    for (int event = 1; event <= 4096; ++event) {
        decompositionStep(s, game.view);
        printPicture(s, words);
        if (!s.traceActive) break;
    }
    return 0;
}
