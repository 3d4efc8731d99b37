#!/usr/bin/python3
"""A long random game in the page, in one engine (Chromium, Firefox or WebKit: engines.py):
random user events of every kind, and after each one the page's visible state compared with
what the game code itself shows for the same events (web_page_replay, routed as the desktop
routes them).

Usage: page_soak.py <kestrom.html> <web_page_replay> [--engine E] [--seed S] [--events N]

The events: moves by the peg keys, a lift and a drop; drags by mouse and by finger (where the
engine's driver gives one), mostly of a disc that can move, else of any disc shown (a covered
one too), to a peg, a dead band, beside the board or over a text box, some with another button
pressed and maybe let go on the way or a key pressed half-way, some begun with the right or the
middle button; the peg keys, Escape, every command's key (F1 to F6, F12, Shift+F1, Shift+F5,
Shift+F6, Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z) whether its entry is greyed or not; clicks on entries,
disc counts and speeds; typing at the end of a text box; the window resized; the run's clock
ticking; every message box answered by Enter, Escape or its button, and other events tried while
it is up. The run's clock is the test's (page_user.py): the page's timers with a delay wait until
the soak fires them.

Moves glide, on a clock the soak moves too: a disc that sets off stays in the air, drawn where it
set off from or part of the way, until an event lands it or the soak moves the glides' clock on
far enough, so that the events after a move meet it in mid-glide, a press where it is drawn in the
air among them. The page's state is read as the game holds it, each disc in its place at once,
whatever its picture is doing; the glides' clock alone changes nothing in the game.

On the first event after which the two differ it stops and prints that event, the difference
and the events that lead there (all of them are written to a file beside), and exits 1.
"""

import argparse
import os
import random
import shutil
import sys
import tempfile
import time

import engines
from kestrom_page import copy_alone, file_url
from page_user import COMMANDS, SEEN_JS, PageUser, comparable, difference

KEYS = ["F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F12", "Escape", "Shift+F1",
        "Shift+F5", "Shift+F6", "Control+Z", "Control+Y", "Control+Shift+Z", "Enter"]
CLICKS = [c for c in COMMANDS if not c.startswith("discs")]
# How far the glides' clock moves on at once (a glide takes a third of a second): a frame, a few,
# and past its end.
GLIDE_STEPS = [16, 16, 33, 80, 150, 400]


def top_discs(seen):
    """The disc drawn highest over each peg that has any, by the discs' places."""
    middles = [left + width / 2 for left, _, width, _ in seen["pegs"]]
    tops = {}
    for disc, (left, top, width, _) in seen["discs"].items():
        middle = left + width / 2
        peg = min(range(len(middles)), key=lambda p: abs(middles[p] - middle))
        if peg not in tops or top < tops[peg][0]:
            tops[peg] = (top, disc)
    return sorted(disc for _, disc in tops.values())


class Soak:
    def __init__(self, user, seed):
        self.user = user
        self.random = random.Random(seed)
        self.checkpoints = []  # (the event's description, events written so far, what the page showed)
        self.client = user.client
        self.tally = {"drags": 0, "moves": 0, "boxes": 0, "ticks": 0, "glide frames": 0,
                      "events in mid-glide": 0}

    def event(self, seen, gliding):
        """One random event, chosen with an eye on what the page shows and on the discs drawn
        in mid-glide; returns what it was."""
        r, user = self.random, self.user
        if gliding and r.random() < 0.15:
            ms = r.choice(GLIDE_STEPS)
            if not user.glide(ms):
                raise AssertionError("disc %s glides on a clock that is not the soak's" % gliding)
            self.tally["glide frames"] += 1
            return "the glides' clock moved on %d ms" % ms
        self.tally["events in mid-glide"] += bool(gliding)
        if seen["box"] and r.random() < 0.7:
            how = r.choice(["Enter", "Escape", "button"])
            user.answer(how)
            self.tally["boxes"] += 1
            return "the box answered by " + how
        if not seen["discs"] or r.random() < 0.02:
            n = r.choice([1, 2, 3, 3, 4, 4, 5, 6, 10])
            user.choose_discs(n)
            return "%d discs chosen" % n
        roll = r.random()
        running = "demo-run" in seen["checked"] or "decomp-run" in seen["checked"]
        if roll < 0.3:
            return self.drag(seen, gliding)
        if roll < 0.37:
            # A move by the peg keys, the way most moves come to glide.
            lift, drop = r.sample(["F7", "F8", "F9"], 2)
            user.press(lift)
            user.press(drop)
            return "keys %s, %s" % (lift, drop)
        if roll < 0.62:
            key = r.choice(KEYS)
            user.press(key)
            return "key " + key
        if roll < 0.72:
            command = r.choice(CLICKS)
            user.click(command)
            return "click " + command
        if roll < (0.92 if running else 0.78):
            user.tick()
            self.tally["ticks"] += 1
            return "tick"
        if roll < 0.96 or seen["box"]:
            width, height = r.choice([(r.randint(500, 1700), r.randint(420, 1000)), (320, 300)])
            client = user.resize(width, height)
            return "window %dx%d (client %dx%d)" % ((width, height) + client)
        box = r.choice(["log", "strategy"])
        text = "".join(r.choice("abcxyz") for _ in range(r.randint(1, 6)))
        user.type_into(box, text)
        return "typed %r into the %s box" % (text, box)

    def drag(self, seen, gliding):
        r, user = self.random, self.user
        # Often the disc in mid-glide, taken where it is drawn in the air; mostly a disc that can
        # move, as a pupil takes one, so that moves glide often enough to be met in mid-glide;
        # else any disc shown.
        if gliding and r.random() < 0.5:
            disc = r.choice(gliding)
        else:
            shown = top_discs(seen) if r.random() < 0.6 else sorted(seen["discs"])
            disc = int(r.choice(shown))
        in_air = disc in gliding
        x0, y0 = user.origin
        width, height = self.client  # the board's room now, after any resize
        targets = [
            ("peg", r.randint(1, 3)),
            ("anywhere", (x0 + r.uniform(1, width - 2), y0 + r.uniform(1, height - 2))),
            ("dead band", (x0 + width / 3 * r.choice([1, 2]) + r.uniform(-5, 5),
                           y0 + r.uniform(40, height / 2))),
            ("over a box", (x0 + r.uniform(20, width - 20), y0 + height * r.uniform(0.75, 0.95))),
        ]
        what, to = r.choice(targets + targets[:1] * 3)
        kind = r.choice([k for k in ("mouse", "mouse", "touch") if k in user.engine.pointer_kinds])
        button, chord, keys = 0, None, ()
        # Taken in the air, the disc is pressed by the left button alone: a press where it is no
        # longer found may be beside every disc, where the right button brings up the browser's
        # own menu, which takes the pointer away from the page (WebKit's does). In such a browser
        # the right button is pressed only in a gesture that takes the disc itself, which then
        # holds the pointer and keeps the menu away: not one that presses where the disc is cut
        # off by the edge of a window smaller than the board, or covered by a message box.
        buttons = [1, 2]
        if user.engine.menu_takes_pointer and not user.presses_disc(disc):
            buttons = [1]
        if kind == "mouse" and r.random() < 0.12 and not in_air:
            button = r.choice(buttons)
        if kind == "mouse" and r.random() < 0.15 and not in_air:
            chord = (r.choice(["click", "press"]),
                     r.choice([b for b in [0] + buttons if b != button]))
        if r.random() < 0.08:
            keys = (r.choice(KEYS[:-1]),)
        user.drag(disc, to, kind, button, chord, keys)
        self.tally["drags"] += 1
        return "disc %d dragged by %s%s%s%s to %s %s" % (
            disc, kind, " with button %d" % button if button else "",
            " and %s of button %d" % chord if chord else "", " pressing %s" % keys if keys else "",
            what, to if what == "peg" else "(%.0f, %.0f)" % to)

    def look(self):
        """What the page shows, as the game holds it, and the discs drawn in mid-glide."""
        seen = self.user.js(SEEN_JS)
        self.client = seen["client"]
        return comparable(seen), seen["gliding"]

    def run(self, count, report):
        seen, gliding = self.look()
        start = time.monotonic()
        for number in range(1, count + 1):
            what = self.event(seen, gliding)
            if gliding:
                what += " (disc %s in mid-glide)" % ", ".join(map(str, gliding))
            counter = seen["counter"]
            seen, gliding = self.look()
            self.tally["moves"] += seen["counter"] not in ("", counter)
            self.checkpoints.append((number, what, len(self.user.events), seen))
            if number % 100 == 0 or number == count:
                failure = self.compare()
                if failure:
                    report(failure)
                    return False
                print("  %d events, %.0f s" % (number, time.monotonic() - start), flush=True)
        return True

    def compare(self):
        """The first event after which the page and the game code differ, described, or None."""
        native = self.user.expected()
        for number, what, written, seen in self.checkpoints:
            expected = comparable(native[written])
            if seen != expected:
                return number, what, written, difference(seen, expected)
        self.checkpoints.clear()
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("page")
    parser.add_argument("replay")
    parser.add_argument("--engine", choices=engines.ENGINES, default="chromium")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--events", type=int, default=300)
    args = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="kestrom-page-soak-")
    page = copy_alone(args.page, folder)
    engine = engines.start(args.engine)
    try:
        user = PageUser(engine, file_url(page), args.replay).open(glides=True)
        soak = Soak(user, args.seed)
        print("page soak in %s: seed %d, %d events, client %dx%d"
              % (args.engine, args.seed, args.events, user.client[0], user.client[1]), flush=True)

        def report(failure):
            number, what, written, diff = failure
            events_file = os.path.abspath("page-soak-%s-%d.events" % (args.engine, args.seed))
            with open(events_file, "w") as f:
                f.write("\n".join(user.events[:written]) + "\n")
            print("FAILED in %s at event %d of seed %d: %s\n"
                  "the page and the game code differ:\n%s\n"
                  "the last of the %d events written down before it (all in %s; replay them with "
                  "%s %d %d < %s):\n  %s" % (
                      args.engine, number, args.seed, what, diff, written, events_file, args.replay,
                      user.client[0], user.client[1], events_file,
                      "\n  ".join(user.events[max(0, written - 40):written])))

        try:
            passed = soak.run(args.events, report)
        except Exception:
            print("the soak broke off after these events:\n  " + "\n  ".join(user.events[-40:]))
            raise
        if not passed:
            return 1
        if soak.tally["moves"] and not soak.tally["events in mid-glide"]:
            print("no event met a disc in mid-glide (%s): the soak's glides did not reach the page"
                  % ", ".join("%s %d" % kv for kv in soak.tally.items()))
            return 1
        print("page soak in %s: seed %d, %d events: the page showed what the game code shows "
              "after every one (%s)" % (args.engine, args.seed, args.events,
                                  ", ".join("%s %d" % kv for kv in soak.tally.items())))
        return 0
    finally:
        engine.quit()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
