"""What a user does with the page and what they see, in any engine (engines.py): the one
vocabulary of the page's scenarios and of its random soak.

A PageUser opens the page, chooses discs, clicks entries, presses keys, drags discs with a mouse,
a finger or a pen (other buttons pressed and released on the way), types into a text box,
answers message boxes and resizes the window, and reads what the page shows in the form the
native replay (web_page_replay) writes it. Every event is written down as the replay reads it,
so `expected()` tells what the game code itself shows after each one, routed as the desktop
routes it.

The clock of the self-running demonstrations is the test's (`tick`), and so is the clock of the
glides (`glide`): a scenario has moves glide or not as it chooses when it opens the page, and
reads the board as the game holds it, a disc in mid-glide in its place. New features of the page
come in as new verbs here (a text size, full screen), each a line of the event list once the
replay knows it too.
"""

import json
import subprocess
import time

from engines import key_actions, text_actions
from kestrom_page import READY_ASKED_MS, READY_JS

WAIT_SECONDS = 30

# Menu entries as the Chinese page names them, by the command names of the replay.
COMMANDS = {
    "intro": "游戏介绍",
    "again": "重新加载",
    "help": "键盘操作",
    "undo": "撤销",
    "redo": "重做",
    "minimum": "最少步数",
    "list": "游戏破解",
    "demo": "单步演示",
    "demo-run": "自动演示",
    "speed0": "慢速（1秒一步）",
    "speed1": "中速（0.25秒一步）",
    "speed2": "快速（0.05秒一步）",
    "speed3": "极速（0.01秒一步）",
    "hint": "下一步提示",
    "decomp": "单步分解",
    "decomp-run": "自动分解",
}
COMMANDS.update({"discs%d" % n: "%d个盘子" % n for n in range(1, 11)})
ENTRY_COMMANDS = {name: command for command, name in COMMANDS.items()}

# WebDriver's button numbers (0 left, 1 middle, 2 right) as the game counts them.
BUTTON_BITS = {0: 1, 1: 4, 2: 2}
BIT_BUTTONS = {bit: button for button, bit in BUTTON_BITS.items()}

# What the user sees, read from the page in the replay's form: pixels in the client area. The game
# puts every disc in its place at once; a disc whose picture is still gliding there is drawn away
# from it by a translation alone, and is read where it stands, as the game holds it.
SEEN_JS = """
const client = document.getElementById('client');
const origin = client.getBoundingClientRect();
const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
const place = (e) => { const r = e.getBoundingClientRect();
  const drawn = e.style.transform ? new DOMMatrixReadOnly(getComputedStyle(e).transform) : null;
  const [x, y] = drawn ? [drawn.m41, drawn.m42] : [0, 0];
  return [r.left - x - origin.left, r.top - y - origin.top, r.width, r.height].map(Math.round); };
const label = (e) => e.querySelector('.label').textContent;
// The View menu's entries are the page's own, not the game's: its tests look at them.
const viewEntries = new Set(['移动动画', '放大', '缩小', '原始大小', '全屏', 'Moves glide',
                             'Larger text', 'Smaller text', 'Normal size', 'Full screen']);
const entries = [...document.querySelectorAll('#menubar [data-command]')]
  .filter(e => !viewEntries.has(label(e)));
const layer = document.getElementById('messageLayer');
const discs = {};
for (const d of client.querySelectorAll('.disc')) if (shown(d)) discs[d.textContent] = place(d);
return {
  box: layer.hidden ? null : [document.getElementById('messageTitle').textContent,
                              document.getElementById('messageBody').textContent],
  counter: document.getElementById('moveCounter').textContent,
  log: document.getElementById('moveLogBox').value,
  strategy: document.getElementById('strategyBox').value,
  greyed: entries.filter(e => e.getAttribute('aria-disabled') === 'true').map(label),
  checked: entries.filter(e => e.getAttribute('aria-checked') === 'true').map(label),
  discs,
  pegs: [...client.querySelectorAll('.peg')].filter(shown).map(place),
  captions: [...client.querySelectorAll('.caption')].filter(shown)
    .map(e => [e.textContent, ...place(e)]),
  client: [client.clientWidth, client.clientHeight],
  viewport: [innerWidth, innerHeight],
  origin: [origin.left, origin.top],
  gliding: [...client.querySelectorAll('.disc.gliding')].map(d => +d.textContent),
};
"""

# The clock of the page's self-running demonstrations is the test's: the page's timers with a
# delay are held for the test to fire, one at a time (`tick`: fire() gives the delay the page
# asked for, or false when no timer waits); those without one (what the page puts off until a
# box is answered) run as usual. The page looks its timers up as it sets them, so the clock can
# be put in once the page has opened, before any run has started, or before its script. Timers
# the browser's driver sets in the page (WebKit's, the time limit of each script the test runs)
# are not the page's and run as usual: the page's own are set by a line of the page's script.
CLOCK_JS = """
if (window.kestromClock) return;
(() => {
  const realSetTimeout = window.setTimeout, realClearTimeout = window.clearTimeout;
  const held = new Map();
  let next = 1 << 30;
  // The page's address, and whether a stack of calls passes through a line of it.
  const page = location.href.split(/[?#]/)[0];
  const byPage = (stack) => String(stack).split(page).slice(1).some(
    (after) => /^([?#][^:]*)?:[0-9]/.test(after));
  window.setTimeout = (f, delay, ...args) => {
    if (!(delay > 0) || !byPage(new Error().stack))
      return realSetTimeout(f, delay, ...args);
    held.set(++next, {fire: () => f(...args), delay});
    return next;
  };
  window.clearTimeout = (id) => { if (!held.delete(id)) realClearTimeout(id); };
  window.kestromClock = {
    fire() {
      const first = held.keys().next();
      if (first.done) return false;
      const timer = held.get(first.value);
      held.delete(first.value);
      timer.fire();
      return timer.delay;
    },
  };
})();
"""

# The glides' clock is the test's too: the display frames that move a gliding disc's picture
# (the page asks for them by its function glideFrame) are held until the test moves the clock on
# (`glide`), and each is given the time since the glide began plus the milliseconds the test has
# moved it by; every other display frame comes as usual. Until the clock moves, a disc that set off
# is drawn where it set off from, and every event the test gives meets it in mid-glide.
GLIDE_CLOCK_JS = """
if (window.kestromGlideClock) return;
(() => {
  const realRequest = window.requestAnimationFrame, realCancel = window.cancelAnimationFrame;
  const held = new Map();
  let next = 0, began = 0, moved = 0, firing = false;
  window.requestAnimationFrame = (callback) => {
    if (callback.name !== 'glideFrame') return realRequest.call(window, callback);
    if (!firing) began = performance.now(), moved = 0;  // a new glide's first frame
    held.set(--next, callback);
    return next;
  };
  window.cancelAnimationFrame = (id) => { if (!held.delete(id)) realCancel.call(window, id); };
  window.kestromGlideClock = {
    frame(ms) {
      const first = held.keys().next();
      if (first.done) return false;
      const callback = held.get(first.value);
      held.delete(first.value);
      moved += ms;
      firing = true;
      try { callback(began + moved); } finally { firing = false; }
      return true;
    },
  };
})();
"""

# The glides entry of the View menu, in either language: whether it is checked, after a click
# on it when arguments[0] is true; null unless there is exactly one.
GLIDES_ENTRY_JS = """
const names = ['移动动画', 'Moves glide'];
const found = [...document.querySelectorAll('#menubar [data-command]')]
  .filter(e => names.includes(e.querySelector('.label').textContent));
if (found.length !== 1) return null;
if (arguments[0]) found[0].click();
return found[0].getAttribute('aria-checked') === 'true';
"""
STORAGE_JS = """
try {
  const kept = {};
  for (let i = 0; i < localStorage.length; ++i)
    kept[localStorage.key(i)] = localStorage.getItem(localStorage.key(i));
  return kept;
} catch (e) { return null; }
"""
KEEP_JS = """
localStorage.clear();
for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value);
"""

# Where the disc under the pointer is drawn at each move with a button held, once the page has
# handled the move: [clientX, clientY, the disc's left, top].
WATCH_DRAG_JS = """
window.kestromDrag = [];
if (!window.kestromWatchesDrag) {
  window.kestromWatchesDrag = true;
  window.addEventListener('pointermove', (e) => {
    const disc = e.target.closest && e.target.closest('.disc');
    if (!disc || !(e.buttons & 7) || !e.isPrimary) return;
    const r = disc.getBoundingClientRect();
    window.kestromDrag.push([e.clientX, e.clientY, r.left, r.top]);
  });
}
"""

# Waits for the page to have done what an event set going: its next frame (the board laid out
# again after a change of size) and the calls it put off until then.
SETTLED_JS = """
return new Promise(r => requestAnimationFrame(() => setTimeout(() => requestAnimationFrame(
  () => setTimeout(r)))));
"""


# Both clocks put in, then, once the page has settled, what it shows.
CLOCKS_THEN_SEEN_JS = "(() => {%s})(); (() => {%s})();\n%s.then(() => (() => {%s})());" % (
    CLOCK_JS, GLIDE_CLOCK_JS, SETTLED_JS.strip().rstrip(";"), SEEN_JS)


# A question asked once the page has settled as many times as owed: the question's body runs
# with its own arguments (arguments[0]) after arguments[1] settles, each as SETTLED_JS waits.
SETTLED_THEN_JS_HEAD = """
const args = arguments[0], times = arguments[1];
const once = () => new Promise(r => requestAnimationFrame(() => setTimeout(() => requestAnimationFrame(
  () => setTimeout(r)))));
let settled = once();
for (let i = 1; i < times; ++i) settled = settled.then(once);
return settled.then(() => (function () {
"""
SETTLED_THEN_JS_TAIL = """
}).apply(window, args));
"""


def key_name(shortcut):
    """A key as the page names it: "Control+z" is "Control+Z"."""
    key = shortcut.split("+")
    if len(key[-1]) == 1:
        key[-1] = key[-1].upper()
    return "+".join(key)


def comparable(seen):
    """What the user sees, as the replay writes it: menu entries by command name, controls in
    the order of their places."""
    out = dict(seen)
    out.pop("client", None)
    out.pop("origin", None)
    out.pop("viewport", None)
    out.pop("gliding", None)
    for key in ("greyed", "checked"):
        out[key] = sorted(ENTRY_COMMANDS.get(name, name) for name in seen[key])
    out["box"] = list(out["box"]) if out["box"] else None
    out["pegs"] = sorted(out["pegs"])
    out["captions"] = sorted(out["captions"], key=lambda c: c[1:])
    return out


def difference(page, native):
    """The parts of two views of the page that differ, as readable lines."""
    lines = []
    for key in sorted(set(page) | set(native)):
        if page.get(key) != native.get(key):
            lines.append("  %s: page %s\n  %s  native %s" % (
                key, json.dumps(page.get(key), ensure_ascii=False), " " * len(key),
                json.dumps(native.get(key), ensure_ascii=False)))
    return "\n".join(lines)


class PageUser:
    """The page in one engine, and the events given to it since it was last opened."""

    def __init__(self, engine, url, replay=None):
        self.engine = engine
        self.url = url
        self.replay = replay  # the web_page_replay program, for expected()
        self.events = []
        self.client = None  # the client area's size as the page opened
        self.origin = (0, 0)  # the client area's corner in the viewport
        self.viewport = (0, 0)
        self.held = 0  # buttons held, as the game counts them
        self.owed_settles = 0  # settles owed since the last event (see settle)
        self.boxes_seen = []

    # ---- Opening ---------------------------------------------------------------------------
    def open(self, query="", glides=None):
        """Opens the page as a new user finds it: nothing remembered from before, as the game
        code's own answer has nothing, but moves that glide when `glides` is True and moves
        that do not when it is False (the user's choice in the View menu, which the page then
        remembers); None leaves them as a new user's browser has them."""
        self.load(query)
        # The page remembers its speed, text size and glides in the browser. The storage a
        # scenario starts from is that of a new user who has chosen `glides`, as the first page
        # that chose it in this browser left it; another scenario's choices go, and the page is
        # opened again on the storage it has to start from.
        chosen = vars(self.engine).setdefault("kept_settings", {})
        wanted = chosen.get(glides, {}) if glides is not None else {}
        kept = self.js(STORAGE_JS)
        if kept is not None and kept != wanted:
            self.js(KEEP_JS, wanted)
            self.load(query)
        if glides is not None and self.glides() != glides:
            if self.glides(click=True) != glides:
                raise AssertionError("the View menu's glides entry did not turn glides %s"
                                     % ("on" if glides else "off"))
            chosen[glides] = self.js(STORAGE_JS) or {}
        # Both clocks put in, and what the page shows once it has settled, in one request.
        seen = self.js(CLOCKS_THEN_SEEN_JS)
        self.events, self.held, self.boxes_seen = [], 0, []
        self.client, self.origin = tuple(seen["client"]), tuple(seen["origin"])
        self.viewport = tuple(seen["viewport"])
        return self

    def glides(self, click=False):
        """Whether moves glide, as the View menu's entry is checked (after a click on it)."""
        checked = self.js(GLIDES_ENTRY_JS, click)
        if checked is None:
            raise AssertionError("no one glides entry in the View menu")
        return checked

    def load(self, query):
        self.settled()
        self.engine.open(self.url + query)
        if self.js(READY_JS, READY_ASKED_MS):
            return
        self.wait_until(
            lambda: self.js("return document.documentElement.dataset.ready === '1'"),
            "the page to say its board is ready",
        )

    def js(self, body, *args):
        owed, self.owed_settles = self.owed_settles, 0
        if owed:  # the page settles first, in the same request
            return self.engine.js(SETTLED_THEN_JS_HEAD + body + SETTLED_THEN_JS_TAIL, list(args), owed)
        return self.engine.js(body, *args)

    def settle(self):
        """The page gets to do what the last event set going (its next display frames and the
        calls it put off until then) before anything else is asked of it or given to it: owed
        until then, and waited for in the same request as the next question (see js), or on its
        own before the next event (see settled)."""
        self.owed_settles += 1

    def settled(self):
        """Pays every settle owed, before an event is given or the page opened again."""
        owed, self.owed_settles = self.owed_settles, 0
        for _ in range(owed):
            self.engine.js(SETTLED_JS)

    def perform(self, sources):
        self.settled()
        self.engine.perform(sources)

    def wait_until(self, condition, what, seconds=WAIT_SECONDS):
        deadline = time.monotonic() + seconds
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("waited %d s for %s" % (seconds, what))
            time.sleep(0.02)

    def note(self, line):
        self.events.append(line)

    # ---- Commands --------------------------------------------------------------------------
    def click(self, command):
        """Clicks the menu entry of `command` (a replay command name, or the entry's name)."""
        name = COMMANDS.get(command, command)
        found = self.js(
            "const e = [...document.querySelectorAll('#menubar [data-command]')]"
            ".filter(e => e.querySelector('.label').textContent === arguments[0]);"
            "if (e.length === 1) e[0].click(); return e.length;",
            name,
        )
        if found != 1:
            raise AssertionError("%d menu entries named %r" % (found, name))
        self.note("command " + ENTRY_COMMANDS.get(name, command))
        self.settle()

    def choose_discs(self, n):
        self.click("discs%d" % n)

    def press(self, shortcut):
        """Presses a key as aria-keyshortcuts writes it ("F7", "Shift+F5", "Control+Z")."""
        self.perform([{"type": "key", "id": "keyboard", "actions": key_actions(shortcut)}])
        self.note("key " + key_name(shortcut))
        self.settle()

    def type_into(self, box, text):
        """Types `text` (letters) at the end of a text box ("log" or "strategy"), then takes the
        focus out of the box, as a pupil who clicks elsewhere."""
        area = "moveLogBox" if box == "log" else "strategyBox"
        self.js("const a = document.getElementById(arguments[0]); a.focus();"
                "a.setSelectionRange(a.value.length, a.value.length);", area)
        self.perform([{"type": "key", "id": "keyboard", "actions": text_actions(text)}])
        self.js("document.activeElement.blur();")
        self.note("type %s %s" % (box, text))
        self.settle()

    def tick(self):
        """The self-running demonstration's clock ticks: the page's timer fires, if one is set."""
        self.js("window.kestromClock.fire();")
        self.note("tick")
        self.settle()

    def glide(self, ms):
        """The glides' clock moves on by `ms`: the gliding disc is drawn where that time brings
        it, or lands. Nothing changes in the game, and no event is written. Returns whether a
        glide's frame was waiting."""
        return self.js("return window.kestromGlideClock.frame(arguments[0]);", ms)

    def resize(self, width, height):
        """Makes the browser's window about width x height; the client area is what the page
        then has."""
        self.settled()
        self.engine.resize(width, height)
        self.settle()
        self.settle()
        seen = self.js(SEEN_JS)
        self.origin, self.viewport = tuple(seen["origin"]), tuple(seen["viewport"])
        self.note("client %d %d" % tuple(seen["client"]))
        return tuple(seen["client"])

    # ---- Message boxes ---------------------------------------------------------------------
    def box(self):
        """The box that is up as (title, body), or None."""
        seen = self.js(SEEN_JS)["box"]
        return tuple(seen) if seen else None

    def answer(self, how="button"):
        """Dismisses the box that is up by its button (a click on it) or by a key ("Enter",
        "Escape"); returns it as (title, body)."""
        box = self.box()
        if box is None:
            raise AssertionError("no message box to answer")
        if how == "button":
            x, y = self.js("const r = document.getElementById('messageOk').getBoundingClientRect();"
                           "return [r.left + r.width / 2, r.top + r.height / 2];")
            self.pointer("mouse", [("move", x, y), ("down", 0), ("up", 0)], note=False)
            self.note("answer")
            self.settle()
        else:
            self.press(how)
        self.boxes_seen.append(box)
        return box

    def answer_all(self, how="button"):
        while self.box():
            self.answer(how)
        return self.take_boxes()

    def take_boxes(self):
        seen, self.boxes_seen = self.boxes_seen, []
        return seen

    # ---- Pointers --------------------------------------------------------------------------
    def pointer(self, kind, steps, note=True):
        """Gives one gesture of a pointer in one go, as a hand does it: ("move", x, y) in the
        viewport, ("down", button), ("up", button), button 0 left (a finger's or a pen's contact),
        1 middle, 2 right; ("key", shortcut) presses a key on the way. (A gesture is given whole:
        between two separate runs of input, Chromium's driver loses the disc's hold on the
        pointer, which no user's hand does.)"""
        pointer, keys = [], []
        for step in steps:
            if step[0] == "key":
                for action in key_actions(step[1]):
                    keys.append(action)
                    pointer.append({"type": "pause", "duration": 0})
                if note:
                    self.note("key " + key_name(step[1]))
                continue
            keys.append({"type": "pause", "duration": 0})
            if step[0] == "move":
                # Within the viewport, where a pointer can be.
                x = min(max(int(round(step[1])), 0), self.viewport[0] - 1)
                y = min(max(int(round(step[2])), 0), self.viewport[1] - 1)
                pointer.append({"type": "pointerMove", "x": x, "y": y, "origin": "viewport",
                                "duration": 0})
                if note:
                    self.note("move %g %g" % (x - self.origin[0], y - self.origin[1]))
            else:
                pointer.append({"type": "pointer" + step[0].capitalize(), "button": step[1]})
                bit = BUTTON_BITS[step[1]]
                self.held = self.held | bit if step[0] == "down" else self.held & ~bit
                if note:
                    self.note("%s %d" % (step[0], bit))
        sources = [{"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                    "actions": pointer}]
        if any(a["type"] != "pause" for a in keys):
            sources.append({"type": "key", "id": "keyboard", "actions": keys})
        self.perform(sources)
        self.settle()

    def disc_place(self, disc):
        """The disc's rectangle in the viewport, as (left, top, right, bottom), or None when
        it is not shown."""
        return self.js(
            "const d = [...document.querySelectorAll('#client .disc')].find(e => "
            "e.textContent === arguments[0] && getComputedStyle(e).visibility !== 'hidden');"
            "if (!d) return null; const r = d.getBoundingClientRect();"
            "return [r.left, r.top, r.right, r.bottom];",
            str(disc),
        )

    def peg_middle(self, peg):
        return self.js(
            "const p = [...document.querySelectorAll('#client .peg')].filter(e => "
            "getComputedStyle(e).visibility !== 'hidden')[arguments[0] - 1];"
            "const r = p.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];",
            peg,
        )

    @staticmethod
    def press_point(place):
        """Where a drag takes a disc drawn at `place` (left, top, right, bottom in the viewport):
        near its left end, half-way down."""
        left, top, right, bottom = place
        return (left + min(20, (right - left) / 3), (top + bottom) / 2)

    def presses_disc(self, disc):
        """Whether a drag of disc number `disc` would press the disc itself: the point it takes
        lies inside the viewport and the disc is what is drawn there, not beyond the edge of a
        window made smaller than the board, nor under a message box."""
        place = self.disc_place(disc)
        if place is None:
            return False
        x, y = self.press_point(place)
        return self.js(
            "const [x, y, disc] = arguments;"
            "if (!(x >= 0 && y >= 0 && x < innerWidth && y < innerHeight)) return false;"
            "const e = document.elementFromPoint(x, y), d = e && e.closest('.disc');"
            "return !!d && d.textContent === disc;",
            x, y, str(disc),
        )

    def drag(self, disc, to, kind="mouse", button=0, chord=None, keys=()):
        """Drags disc number `disc` from a point inside it to `to` (a peg number, or a point
        (x, y) in the viewport) with a pointer of `kind`, holding `button`. `chord` presses
        another button on the way: ("press", b) keeps it down to the end, ("click", b) lets it go
        again before the end. `keys` are pressed half-way. Returns where the pointer pressed and
        the disc stood then, and where the disc was drawn at each move with a button held, as
        the page drew it then: [(pointer x, y, the disc's left, top)]."""
        left, top, right, bottom = self.disc_place(disc)
        start = self.press_point((left, top, right, bottom))
        end = tuple(self.peg_middle(to) if isinstance(to, int) else to)
        half = (start[0] + (end[0] - start[0]) / 2, max(2, start[1] - 60))
        steps = [("move",) + start, ("down", button), ("move", start[0] + 7, max(2, start[1] - 15)),
                 ("move",) + half]
        steps += [("key", k) for k in keys]
        if chord:
            steps += [("down", chord[1]), ("move", half[0] + 11, half[1] + 5)]
            if chord[0] == "click":
                steps += [("up", chord[1]), ("move", half[0] + 23, half[1] - 4)]
        steps += [("move",) + end, ("up", button)]
        if chord and chord[0] == "press":
            steps.append(("up", chord[1]))
        self.js(WATCH_DRAG_JS)
        self.pointer(kind, steps)
        pressed = (round(start[0]), round(start[1]), left, top)
        moves = self.js("return window.kestromDrag;")
        if moves is None:
            raise AssertionError("the page was opened again during the drag: %r" % self.js(
                "return [location.href, performance.getEntriesByType('navigation')[0].type, "
                "document.documentElement.dataset.ready]"))
        return [pressed] + [tuple(s) for s in moves]

    # ---- Reading ---------------------------------------------------------------------------
    def seen(self):
        return comparable(self.js(SEEN_JS))

    def counter(self):
        return self.seen()["counter"]

    def board(self):
        """Each peg's discs bottom first, by where they are drawn: "1: 3 2 1 | 2: | 3:"; a disc
        over no peg follows as " + ?1"."""
        seen = self.js(SEEN_JS)
        bars = [(p[0] - 1, p[0] + p[2] + 1) for p in sorted(seen["pegs"])]
        pegs, odd = {1: [], 2: [], 3: []}, []
        for disc, (left, top, width, height) in seen["discs"].items():
            middle = left + width / 2
            on = [i + 1 for i, (a, b) in enumerate(bars) if a <= middle <= b]
            if on:
                pegs[on[0]].append((-(top + height), int(disc)))
            else:
                odd.append("?" + disc)
        text = " | ".join("%d:%s" % (p, "".join(" %d" % d for _, d in sorted(pegs[p])))
                          for p in pegs)
        return text + "".join(" + " + o for o in sorted(odd))

    def key_was_prevented(self, shortcut):
        """Presses a key with a watch on the page: whether the browser's own action for it was
        prevented, and the page neither reloaded nor left."""
        marker = "kestrom-%f" % time.monotonic()
        self.js("""
            window.kestromKeys = [];
            window.addEventListener('keydown', e => {
              if (!['Shift', 'Control', 'Alt', 'Meta'].includes(e.key))
                setTimeout(() => window.kestromKeys.push(e.defaultPrevented));
            }, true);
            window.kestromMarker = arguments[0];""", marker)
        self.press(shortcut)
        self.wait_until(lambda: self.js("return window.kestromKeys && window.kestromKeys.length > 0"),
                        "the key %s to reach the page" % shortcut)
        return self.js("return window.kestromMarker === arguments[0] && window.kestromKeys[0];",
                       marker)

    # ---- The game code's own answer ------------------------------------------------------------
    def expected(self):
        """What the game code shows as the page opened and after each event so far."""
        run = subprocess.run(
            [self.replay, str(self.client[0]), str(self.client[1])],
            input="\n".join(self.events) + "\n", capture_output=True, text=True, check=True,
        )
        return [json.loads(line) for line in run.stdout.splitlines()]

    def expected_now(self):
        return comparable(self.expected()[-1])
