#!/usr/bin/python3
"""What practice costs in the page, each figure against a baseline measured in the same run:

  (g) at 10 discs, 跟着递归走 played to its end by a scripted pupil with the peg keys (1,023
      moves, each two keys handled by the page, the game's work and what it writes into the
      page): the last hundred moves against the first hundred of the same practice, beside the
      same figure for plain play; and one move of the practice against one move of plain play,
      the same moves made in a plain game, the two taken in turns. Each figure is given whole
      and without the time the browser takes to write the move log box's and the strategy box's
      text, which grows with the length of the text areas' text in plain play as much: the goal
      (the last hundred at most 1.2 times the first, a practice move at most 1.3 times a plain
      one) is the practice's, checking the move and marking the call at work.

The keys are dispatched inside the page, as the browser hands the page a key, so that what is
timed is the page's own work, not the driver's; the layout that follows at the next frame is the
same board's in both games and is not timed. The last move, which brings up the congratulation
and the summary, is left out of the last hundred.

Usage: bench_practice_page.py <kestrom.html>; bench_page.py runs it too.
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from kestrom_page import Page, page_alone  # noqa: E402

ROUNDS = 5
DISCS = 10

# Plays `moves` ([from, to] pegs) with the peg keys F7, F8, F9, each move timed from its first
# key until the page has handled its second; returns the times in milliseconds, and for each
# move the part of it spent writing the move log box and the strategy box's text (the browser
# takes time in proportion to a text area's length to change its text, in plain play as much).
PLAY_JS = """
const moves = arguments[0];
const key = (name) => document.dispatchEvent(
  new KeyboardEvent('keydown', {key: name, bubbles: true, cancelable: true}));
const pegKey = ['', 'F7', 'F8', 'F9'];
let writing = 0;
for (const name of ['setBoxText', 'cutBoxText']) {
  const f = KestromPage[name];
  KestromPage[name] = function (...args) {
    const start = performance.now();
    try { return f.apply(this, args); } finally { writing += performance.now() - start; }
  };
}
const times = [], boxes = [];
for (const [from, to] of moves) {
  writing = 0;
  const start = performance.now();
  key(pegKey[from]);
  key(pegKey[to]);
  times.push(performance.now() - start);
  boxes.push(writing);
}
return [times, boxes];
"""


def recursion(n, source=1, via=2, target=3):
    """The recursion's moves for n discs, as [from, to]."""
    if n == 0:
        return []
    return (recursion(n - 1, source, target, via) + [[source, target]]
            + recursion(n - 1, via, source, target))


def answer_boxes(page, count):
    for _ in range(count):
        page.wait_until(page.box_up, "a box")
        before = page.js("return document.getElementById('messageBody').textContent;")
        page.js("document.getElementById('messageOk').click();")
        page.wait_until(lambda: not page.box_up() or page.js(
            "return document.getElementById('messageBody').textContent;") != before, "the box to go")


def play(browser, page_url, practice):
    """One whole game of 10 discs by the peg keys, in practice or plain; the move times."""
    page = Page(browser, page_url)
    page.js("localStorage.clear();")
    page.open()
    page.choose_discs(DISCS)
    if practice:
        page.press("Control+F6")
    times, boxes = page.js(PLAY_JS, recursion(DISCS))
    answer_boxes(page, 2 if practice else 1)  # the congratulation, and the practice's summary
    if page.counter() != str(len(times)) or page.box_up():
        raise SystemExit("the scripted game did not end as it should: counter %s" % page.counter())
    return times, boxes


def practice_moves(browser, page_url):
    """(g): the practice's last hundred moves against its first, and a practice move against a
    plain one."""
    browser.driver.set_script_timeout(600)  # a whole game in one script
    play(browser, page_url, True)  # not counted: warms the browser and the page's code
    rounds = {True: [], False: []}
    for _ in range(ROUNDS):
        for practice in (True, False):
            times, boxes = play(browser, page_url, practice)
            own = [t - b for t, b in zip(times, boxes)]
            rounds[practice].append([sum(x[:100]) for x in (times, own)]
                                    + [sum(x[-101:-1]) for x in (times, own)]
                                    + [sum(x[:-1]) for x in (times, own)])
    median = {k: [statistics.median(r[i] for r in v) for i in range(6)] for k, v in rounds.items()}
    moves = len(recursion(DISCS)) - 1
    for practice, name in ((True, "practice"), (False, "plain play")):
        first, first_own, last, last_own, _, _ = median[practice]
        print("%s at 10 discs by the peg keys, the first 100 moves: %.1f ms, the last 100: %.1f ms,"
              " ratio %.2f" % (name, first, last, last / first))
        print("%s, the same without writing the two boxes' text: first 100 %.1f ms, last 100 %.1f"
              " ms, ratio %.2f%s" % (name, first_own, last_own, last_own / first_own,
                                     " (goal <= 1.2)" * practice))
    for i, what in ((4, "one move"), (5, "one move without writing the boxes' text")):
        practice, plain = median[True][i] / moves, median[False][i] / moves
        print("%s: practice %.3f ms, plain play %.3f ms, ratio %.2f (goal <= 1.3)"
              % (what, practice, plain, practice / plain))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with page_alone(sys.argv[1]) as (browser, page_url, _folder):
        practice_moves(browser, page_url)


if __name__ == "__main__":
    main()
