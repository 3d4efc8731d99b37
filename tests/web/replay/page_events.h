#pragma once
// What a user does to the page, one event a line, as the page's tests write it down and the
// native replay reads it back:
//
//   client W H        the client area is W x H CSS pixels (the window was resized)
//   command NAME      a menu entry clicked: intro again minimum list demo decomp help undo redo
//                     hint demo-run decomp-run, discs1 to discs10, speed0 to speed3
//   key NAME          a key pressed, as aria-keyshortcuts writes it: F1, Shift+F5, Control+Z...
//   move X Y          the pointer moves to (X, Y) in the client area, in CSS pixels
//   down B, up B      button B goes down or up: 1 left (a finger or a pen's tip too), 2 right,
//                     4 middle
//   answer            the message box's button clicked
//   type BOX TEXT     TEXT (no spaces) typed at the end of a text box: log or strategy
//   tick              the timer of the self-running demonstration fires

#include <istream>
#include <string>
#include <vector>

namespace kestrom::replay {

struct PageEvent {
    std::string kind;  // client, command, key, move, down, up, answer, type, tick
    std::string name;  // the command, the key, or the text box
    std::string text;  // what was typed
    double x = 0, y = 0;
    int button = 0;
};

// The events of `in`, or throws std::runtime_error naming the first line that is none.
std::vector<PageEvent> readEvents(std::istream& in);

}  // namespace kestrom::replay
