#!/usr/bin/python3
"""How the page is shown in front of a class: the moves that glide and those that do not, and the
way a glide takes in both directions between every two pegs, driven on a clock the test moves;
every kind of event in mid-glide landing the disc first; the text
size by its keys and entries, greyed at both ends, nothing overlapping or cut off at 1 and 10
discs; full screen; the settings the browser keeps between visits, broken ones and a browser that
refuses to keep any; a browser that asks for less motion."""

import base64
import math

import kestrom_page
from kestrom_page import Browser, Page, PageTest
from page_user import CLOCK_JS
from png_pixels import decode_png

START = "1: 3 2 1 | 2: | 3:"
TEXT_SIZES = [100, 125, 150, 200, 250, 300]
SPEEDS = ["慢速（1秒一步）", "中速（0.25秒一步）", "快速（0.05秒一步）", "极速（0.01秒一步）"]
SLOW, MEDIUM, FAST, FASTEST = SPEEDS
GLIDE_MILLISECONDS = 330  # a single step's glide
KEYS = ("kestrom/view/textSize", "kestrom/view/glides", "kestrom/run/milliseconds")

# Put in place before any script of each new document: the page's clock (performance.now) and
# its display frames (requestAnimationFrame) move only when the test moves them, and every disc
# that starts to glide is noted.
TEST_CLOCK_JS = """
(() => {
  let now = 1000;
  let next = 1;
  const waiting = new Map();
  performance.now = () => now;
  window.requestAnimationFrame = (callback) => { waiting.set(next, callback); return next++; };
  window.cancelAnimationFrame = (id) => { waiting.delete(id); };
  window.kestromTestClock = {
    // The next display frame, `ms` after the last one.
    frame(ms) {
      now += ms;
      const due = [...waiting.values()];
      waiting.clear();
      for (const callback of due) callback(now);
    },
  };
  window.kestromGlides = [];
  // A disc's class before each change is noted with the change; after it, it is the class
  // before the disc's next change, or the class it has now. A glide that a message box landed
  // at once has started and ended by the time the changes are read.
  const gliding = (classes) => (classes || '').split(' ').includes('gliding');
  new MutationObserver((changes) => {
    changes.forEach((c, i) => {
      const next = changes.slice(i + 1).find((later) => later.target === c.target);
      const after = next ? next.oldValue : c.target.className;
      if (!gliding(c.oldValue) && gliding(after)) kestromGlides.push(+c.target.dataset.disc);
    });
  }).observe(document, {subtree: true, attributes: true, attributeFilter: ['class'],
                        attributeOldValue: true});
})();
"""

# Each shown disc: where it is drawn now, and its place as laid out (where it stands once its
# picture has landed), both relative to the page.
DRAWN_JS = (
    kestrom_page.SHOWN_DISCS_JS
    + """
const client = document.getElementById('client').getBoundingClientRect();
const out = {};
for (const e of shownDiscs()) {
  const r = e.getBoundingClientRect();
  out[e.dataset.disc] = {drawn: [r.left, r.top, r.right, r.bottom],
    place: [client.left + e.offsetLeft, client.top + e.offsetTop,
            client.left + e.offsetLeft + e.offsetWidth, client.top + e.offsetTop + e.offsetHeight],
    gliding: e.classList.contains('gliding')};
}
return out;
"""
)


# Frames of the test clock `arguments[1]` ms apart, at most `arguments[2]` of them, until disc
# `arguments[0]` lands: where it is drawn at each frame while it still glides.
GLIDE_SAMPLES_JS = (
    kestrom_page.SHOWN_DISCS_JS
    + """
const [disc, ms, most] = arguments;
const samples = [];
for (let k = 0; k < most; k++) {
  kestromTestClock.frame(ms);
  const e = shownDiscs().find(e => e.dataset.disc === String(disc));
  if (!e.classList.contains('gliding')) break;
  const r = e.getBoundingClientRect();
  samples.push([r.left, r.top, r.right, r.bottom]);
}
return samples;
"""
)


def rounded(box):
    return [round(v, 2) for v in box]


class ClockedPage(PageTest):
    """Pages opened with the test's clock in place of the browser's: the glides' clock and
    display frames, and the timer of the self-running runs."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        for source in (TEST_CLOCK_JS, "(() => {" + CLOCK_JS + "})();"):
            cls.run_before_every_document(source)

    def setUp(self):
        super().setUp()
        self.assertTrue(self.page.js("return !!window.kestromTestClock"), "the test clock is in place")

    def frame(self, ms=16):
        self.page.js("kestromTestClock.frame(arguments[0]);", ms)

    def land(self):
        self.frame(1000)

    def tick(self):
        """The run's timer fires: the delay the page gave it, or False when no run waits."""
        return self.page.js("return window.kestromClock.fire();")

    def tick_until(self, condition, what):
        """Fires the run's timer, step after step, until `condition` holds."""
        for _ in range(100):
            if condition():
                return
            if self.tick() is False:
                break
        self.fail("the run stopped, or went on for 100 steps, without %s" % what)

    def drawn(self):
        return {int(d): v for d, v in self.page.js(DRAWN_JS).items()}

    def started(self):
        """The discs that started to glide since the last call, in order."""
        return self.page.js("return kestromGlides.splice(0);")

    def disc_element(self, d):
        """Disc d's element, found without waiting for a glide to land."""
        return self.page.js("return document.querySelector('[data-disc=\"' + arguments[0] + '\"]');", str(d))

    def click_disc(self, d):
        """A press and a release of the mouse on the middle of disc d as it is drawn now."""
        box = self.drawn()[d]["drawn"]
        builder = kestrom_page.ActionBuilder(self.page.driver, duration=0)
        x, y = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
        builder.pointer_action.move_to_location(int(x), int(y))
        builder.pointer_action.pointer_down()
        builder.pointer_action.pointer_up()
        builder.perform()

    def seen(self):
        """Everything the user sees once every picture has landed."""
        self.land()
        page = self.page
        return {
            "boxes": page.take_boxes(),
            "board": page.board(),
            "drawn": page.drawn_board(),
            "counter": page.counter(),
            "move log": page.move_log(),
            "strategy": page.strategy(),
        }

    def turn_glides_off(self):
        self.page.click("移动动画")
        self.assertEqual(self.page.entry("移动动画").get_attribute("aria-checked"), "false")


class Glides(ClockedPage):
    def test_moves_that_glide_and_moves_that_do_not(self):
        page = self.page

        def drop_back(p):
            # The disc dragged over the third peg and back onto its own.
            page.drag(1, 1)

        def until_move(p):
            while p.counter() == "":
                p.press("F6")

        def run_until_move(p):
            p.press("Shift+F6")
            self.tick_until(lambda: p.counter() == "1", "the decomposition's first move")

        # (what, steps before, the step, the discs that start to glide, the box it brings up)
        rows = [
            ("单步演示", [], "F5", [1], None),
            ("自动演示, its first step", [MEDIUM], "Shift+F5", [1], None),
            ("单步分解, a call line", [], "F6", [], None),
            ("单步分解, a move", [], until_move, [1], None),
            ("自动分解, its moves", [MEDIUM], run_until_move, [1], None),
            ("a drop by peg key", ["F7"], "F9", [1], None),
            ("a drop by peg key on its own peg", ["F7"], "F7", [1], None),
            ("a lift by peg key", [], "F7", [], None),
            ("Escape puts a lifted disc back", ["F7"], "Escape", [], None),
            ("a disc dragged to another peg", [], lambda p: p.drag(1, 3), [], None),
            ("a disc dragged back onto its own peg", [], drop_back, [1], None),
            ("a refused drop", ["F7", "F9"], lambda p: p.drag(2, 3), [2], ("警告！", "非法移动！")),
            ("撤销", [lambda p: p.drag(1, 3)], "Control+z", [1], None),
            ("重做", [lambda p: p.drag(1, 3), "Control+z"], "Control+y", [1], None),
            ("a new game", ["F5"], lambda p: p.choose_discs(3), [], None),
            ("重新加载", ["F7", "F9"], "F2", [], None),
            ("游戏破解", ["F5"], "F4", [], None),
        ]
        for what, before, step, glides, box in rows:
            with self.subTest(what):
                self.open_afresh()
                page.choose_discs(3)
                for s in before:
                    if isinstance(s, str) and s in SPEEDS:
                        page.click(s)
                    elif isinstance(s, str):
                        page.press(s)
                    else:
                        s(page)
                    self.land()
                self.started()
                if isinstance(step, str):
                    page.press(step)
                else:
                    step(page)
                self.assertEqual(self.started(), glides, "the discs that started to glide")
                if box:
                    self.assertEqual(page.answer(), box)
                if "自动" in what:
                    page.press(step if isinstance(step, str) else "Shift+F6")  # stops the run
                    page.take_boxes()
                self.land()
                if "已拿起" not in page.board():
                    self.assertEqual(page.drawn_board(), page.board(), "the board once landed")

    def test_a_glide_rises_crosses_above_every_peg_and_lands_on_its_place(self):
        page = self.page
        page.choose_discs(3)
        before = self.drawn()[1]
        pegs = [page.named(page.words.peg.format(p=p)).rect for p in (1, 2, 3)]
        peg_tops = [r["y"] for r in pegs]
        page.press("F5")  # disc 1 from peg 1 to peg 3
        # The game moved it at once: its description, the counter and the log say so already.
        self.assertEqual(
            page.js("return arguments[0].getAttribute('aria-description');", self.disc_element(1)),
            "在3号柱第1层",
        )
        self.assertEqual(page.counter(), "1")
        self.assertIn("第1次：把第1号盘子从1号柱移到3号柱", page.move_log())
        now = self.drawn()[1]
        self.assertTrue(now["gliding"])
        self.assertEqual(rounded(now["drawn"]), rounded(before["place"]), "the picture left early")
        place = now["place"]
        self.assertNotEqual(rounded(place), rounded(before["place"]))

        samples = []
        for _ in range(40):
            self.frame(10)
            d = self.drawn()[1]
            if not d["gliding"]:
                break
            samples.append(d["drawn"])
        ms = 10 * (len(samples) + 1)
        self.assertTrue(320 <= ms <= 340, "the glide took %d ms, not about a third of a second" % ms)
        self.assertEqual(rounded(self.drawn()[1]["drawn"]), rounded(place), "it did not land on its place")
        self.assertEqual(page.drawn_board(), "1: 3 2 | 2: | 3: 1")

        lefts = [s[0] for s in samples]
        tops = [s[1] for s in samples]
        start_left, end_left = before["place"][0], place[0]
        rising = [s for s in samples if s[0] == start_left]
        falling = [s for s in samples if s[0] == end_left]
        crossing = [s for s in samples if start_left < s[0] < end_left]
        self.assertTrue(rising and crossing and falling, "it rises, crosses and falls: %s" % samples)
        self.assertEqual(samples, rising + crossing + falling, "in that order")
        self.assertEqual(lefts, sorted(lefts), "it moves one way across")
        self.assertEqual([s[1] for s in rising], sorted(s[1] for s in rising)[::-1], "it rises")
        self.assertEqual([s[1] for s in falling], sorted(s[1] for s in falling), "it falls")
        self.assertLessEqual(max(s[3] for s in crossing), min(peg_tops), "it crosses a peg's top")
        self.assertLess(min(tops), before["place"][1])
        # Eased at both ends: the first and last frames move less than those in the middle.
        steps = [abs(a[0] - b[0]) + abs(a[1] - b[1]) for a, b in zip(samples, samples[1:])]
        self.assertLess(max(steps[0], steps[-1]), max(steps) / 3, "no easing: %s" % steps)

    def test_glides_both_ways_between_every_two_pegs(self):
        page = self.page
        peg_key = {1: "F7", 2: "F8", 3: "F9"}
        step = GLIDE_MILLISECONDS / 12  # the glide's ¼, ½ and ¾ fall on frames 3, 6 and 9
        # (from, to): disc 1 glides from the top of three discs on `from` (alone on `to`'s
        # peg when that is not peg 1) back to `to`, as an undo takes back its move `to` -> `from`.
        rows = [(1, 2), (1, 3), (2, 3), (2, 1), (3, 1), (3, 2)]
        landed = {1: START, 2: "1: 3 2 | 2: 1 | 3:", 3: "1: 3 2 | 2: | 3: 1"}
        for start, end in rows:
            with self.subTest(glide="%d -> %d" % (start, end), way="left" if end < start else "right"):
                self.open_afresh()
                page.choose_discs(3)
                keys = ([] if end == 1 else ["F7", peg_key[end]]) + [peg_key[end], peg_key[start]]
                for key in keys:
                    page.press(key)
                    self.land()
                pegs = [page.named(page.words.peg.format(p=p)).rect for p in (1, 2, 3)]
                before = self.drawn()[1]["place"]
                self.started()
                page.press("Control+z")
                self.assertEqual(self.started(), [1], "the undo glides disc 1")
                place = self.drawn()[1]["place"]
                samples = page.js(GLIDE_SAMPLES_JS, 1, step, 20)
                self.assertEqual(rounded(self.drawn()[1]["drawn"]), rounded(place), "landed on its place")
                self.assertEqual(page.drawn_board(), landed[end])
                self.assertGreaterEqual(len(samples), 9, "it landed before ¾ of its way")
                lefts = [round(s[0], 2) for s in samples]
                start_left, end_left = before[0], place[0]
                low, high = sorted((start_left, end_left))
                self.assertTrue(all(low - 0.01 <= x <= high + 0.01 for x in lefts),
                                "it leaves the way from %.2f to %.2f: %s" % (start_left, end_left, lefts))
                left_to_go = [abs(end_left - x) for x in lefts]
                self.assertEqual(left_to_go, sorted(left_to_go, reverse=True),
                                 "it does not move steadily towards %.2f: %s" % (end_left, lefts))
                halfway = samples[5]
                self.assertTrue(low < halfway[0] < high,
                                "half way it is not between the pegs: %s" % lefts)
                crossing = [s for s in samples if low < s[0] < high]
                self.assertLessEqual(max(s[3] for s in crossing), min(r["y"] for r in pegs),
                                     "it crosses below a peg's top")

    def test_never_two_discs_in_the_air(self):
        page = self.page
        page.choose_discs(3)
        page.press("F5")
        self.frame(100)
        page.press("F5")  # disc 2 starts while disc 1 is on its way
        drawn = self.drawn()
        self.assertEqual([d for d, v in drawn.items() if v["gliding"]], [2])
        self.assertEqual(rounded(drawn[1]["drawn"]), rounded(drawn[1]["place"]))

    def test_each_event_in_mid_glide_lands_the_disc_first(self):
        page = self.page
        driver = page.driver

        def resize(p):
            driver.set_window_size(1100, 700)
            p.wait_until(
                lambda: self.drawn()[2]["place"] != places[2], "the board laid out for its new size"
            )

        def message_box(p):
            p.press("F3")
            p.read_box()
            self.check_landed(places)
            p.answer()

        # (what, the event, made while disc 1 glides from peg 1 to peg 3 after F5)
        rows = [
            ("F5", lambda p: p.press("F5")),
            ("F6", lambda p: p.press("F6")),
            ("Ctrl+Z", lambda p: p.press("Control+z")),
            ("a click on a disc", lambda p: self.click_disc(2)),
            ("a click on the gliding disc", lambda p: self.click_disc(1)),
            ("a resize", resize),
            ("a disc count", lambda p: p.choose_discs(4)),
            ("a message box", message_box),
        ]
        try:
            for what, event in rows:
                with self.subTest(what):
                    ends = []
                    for glides in (False, True):
                        self.open_afresh()
                        if not glides:
                            self.turn_glides_off()
                        page.choose_discs(3)
                        page.press("F5")
                        self.frame(120)
                        places = {d: v["place"] for d, v in self.drawn().items()}
                        if glides:
                            self.assertTrue(self.drawn()[1]["gliding"], "disc 1 glides")
                        self.started()
                        event(page)
                        self.check_landed(places)
                        if what == "a resize":
                            driver.set_window_size(*kestrom_page.WINDOW_SIZE)
                            page.wait_until(
                                lambda: self.drawn()[2]["place"] == places[2],
                                "the board laid out again at the page's first size",
                            )
                        ends.append(self.seen())
                    self.assertEqual(ends[1], ends[0], "the end differs from the one without glides")
        finally:
            driver.set_window_size(*kestrom_page.WINDOW_SIZE)

    def check_landed(self, places):
        """Every disc is drawn where it stood before the event or where it stands now: none is
        left in mid-air, and a disc that glides again starts from its place."""
        for d, v in self.drawn().items():
            where = rounded(v["drawn"])
            if d in places and where == rounded(places[d]):
                continue
            if v["gliding"] and d in places:
                self.fail("disc %d glides from %s, not from its place %s" % (d, where, rounded(places[d])))
            self.assertEqual(where, rounded(v["place"]), "disc %d is drawn off its place" % d)

    def test_the_runs_timer_lands_the_disc_first(self):
        page = self.page
        page.click(SLOW)
        page.choose_discs(3)
        self.started()
        page.press("Shift+F5")
        self.assertEqual(self.drawn()[1]["gliding"], True)
        # The clock of the glides stands still; the run's own timer, at its pace, brings the
        # second step.
        self.assertEqual(self.tick(), 1000)
        self.assertEqual(page.counter(), "2")
        drawn = self.drawn()
        self.assertEqual([d for d, v in drawn.items() if v["gliding"]], [2])
        self.assertEqual(rounded(drawn[1]["drawn"]), rounded(drawn[1]["place"]))
        page.press("Shift+F5")
        self.assertEqual(self.started(), [1, 2])
        self.assertEqual(self.seen()["drawn"], "1: 3 | 2: 2 | 3: 1")

    def test_fast_runs_and_glides_turned_off_never_glide(self):
        page = self.page
        # (the pace, moves glide, whether a step glides); the middle pace shows that they can.
        rows = [(MEDIUM, True, True), (FAST, True, False), (FASTEST, True, False), (MEDIUM, False, False)]
        for speed, glides, glided in rows:
            with self.subTest(speed=speed, glides=glides):
                self.open_afresh()
                if not glides:
                    self.turn_glides_off()
                page.click(speed)
                page.choose_discs(3)
                self.started()
                page.press("Shift+F5")
                self.tick_until(page.box_up, "the congratulation that ends the run")
                self.assertEqual(len(self.started()), 7 if glided else 0)
                page.answer()
                self.assertEqual(self.seen()["drawn"], "1: | 2: | 3: 3 2 1")
        with self.subTest("single steps with glides turned off"):
            self.open_afresh()
            self.turn_glides_off()
            page.choose_discs(3)
            for key in ("F5", "F5", "Control+z", "Control+y", "F2", "F7", "F9", "F7", "F7", "F6"):
                page.press(key)
            self.assertEqual(self.started(), [])
            self.assertEqual(self.seen()["drawn"], START)


# The size of each text that follows the text size, in CSS pixels, and the menu bar's, which
# does not; the message box's while one is up.
FONT_SIZES_JS = """
const px = (e) => e ? parseFloat(getComputedStyle(e).fontSize) : null;
const body = document.getElementById('messageBody');
return {'move log': px(document.getElementById('moveLogBox')),
        'strategy': px(document.getElementById('strategyBox')),
        'caption': px(document.querySelector('.caption')),
        'counter': px(document.getElementById('moveCounter')),
        'message': body.getClientRects().length ? px(body) : null,
        'menu': px(document.querySelector('[role=menubar] [role=menuitem]'))};
"""
# What these are at 100%, as the page has always had them: 12 pt, 15 pt for the counter, 9 pt
# for the menus and the message box.
NORMAL_FONTS = {"move log": 16, "strategy": 16, "caption": 16, "counter": 20, "menu": 12}

# Everything the user reads or moves on the board, by name, as drawn; with what of it is cut off
# (text wider or taller than its control, a control past the board's edge). A caption and the
# counter are white on the white board: what shows of them is their text, whose line is taken.
# Only a disc on a peg may overlap another.
LAYOUT_JS = (
    kestrom_page.SHOWN_DISCS_JS
    + """
const client = document.getElementById('client').getBoundingClientRect();
const things = [];
const add = (name, e, textOnly) => {
  if (!e.getClientRects().length || getComputedStyle(e).visibility === 'hidden') return;
  let r = e.getBoundingClientRect();
  if (textOnly) {
    if (!e.textContent) return;
    const line = document.createRange();
    line.selectNodeContents(e);
    r = line.getBoundingClientRect();
  }
  things.push({name, box: [r.left, r.top, r.right, r.bottom],
    cut: /* a disc's number is judged by its ink below */ (!e.dataset.disc && e.getAttribute('role') !== 'textbox' &&
         (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)) ||
         r.left < client.left - 0.5 || r.top < client.top - 0.5 ||
         r.right > client.right + 0.5 || r.bottom > client.bottom + 0.5});
};
for (const e of shownDiscs()) add('disc ' + e.dataset.disc, e);
document.querySelectorAll('.caption').forEach((e, i) => add('caption ' + (i + 1), e, true));
document.querySelectorAll('.peg').forEach((e, i) => add('peg ' + (i + 1), e));
add('counter', document.getElementById('moveCounter'), true);
add('counter box', document.getElementById('moveCounter'));
add('move log', document.getElementById('moveLogBox'));
add('strategy', document.getElementById('strategyBox'));
return things;
"""
)

# Each keydown as the page left it: whether the browser's own action for it was prevented.
WATCH_KEYS_JS = """
window.kestromKeys = [];
window.addEventListener('keydown', e => {
  if (!['Shift', 'Control', 'Alt', 'Meta'].includes(e.key))
    setTimeout(() => window.kestromKeys.push(e.defaultPrevented));
}, true);
"""


def overlap(a, b, margin=0):
    """Whether boxes (left, top, right, bottom) share more than half a pixel, or come within
    `margin` pixels of each other."""
    return (min(a[2], b[2]) - max(a[0], b[0]) > 0.5 - margin
            and min(a[3], b[3]) - max(a[1], b[1]) > 0.5 - margin)


def inside(x, y, box, margin):
    """Whether pixel (x, y) lies in `box` grown by `margin` pixels."""
    return (box[0] - margin <= x + 0.5 <= box[2] + margin
            and box[1] - margin <= y + 0.5 <= box[3] + margin)


# For each box: whether it has room for one line of its text, and whether its view holds the
# whole of its newest line, the last row but the empty one that ends the log.
NEWEST_LINE_JS = """
const out = {};
for (const id of ['moveLogBox', 'strategyBox']) {
  const box = document.getElementById(id);
  const probe = document.createElement('div');
  probe.style.cssText = 'position: absolute; white-space: pre;';
  probe.style.font = getComputedStyle(box).font;
  probe.textContent = box.value.slice(0, box.value.indexOf('\\n'));  // the log's heading
  document.body.appendChild(probe);
  const line = probe.getBoundingClientRect().height;
  probe.remove();
  const bottom = box.scrollHeight - 1 - line, top = bottom - line;  // 1: the box's padding
  out[id] = {room: box.clientHeight >= line + 2,
             shown: box.scrollTop <= top + 2 && box.scrollTop + box.clientHeight >= bottom - 2};
}
return out;
"""

# Whether each box has room for one line of its text at each text size, in the tests' laptop-sized
# window: at 250% little more than one line, at 300% less than one.
ROOM_FOR_A_LINE = {
    size: {"moveLogBox": size < 300, "strategyBox": size < 300} for size in TEXT_SIZES
}


class TextSize(PageTest):
    glides = False  # the layout is judged where the discs stand

    def fonts(self):
        return self.page.js(FONT_SIZES_JS)

    def greyed(self):
        return tuple(
            self.page.entry(name).get_attribute("aria-disabled") == "true" for name in ("放大", "缩小")
        )

    def press_with_control(self, key):
        """Control and one key, as typed: "=", "+", "-", "0"."""
        chain = kestrom_page.ActionChains(self.page.driver, duration=0)
        chain.key_down(kestrom_page.Keys.CONTROL).send_keys(key).key_up(kestrom_page.Keys.CONTROL)
        chain.perform()

    def check_layout(self, what):
        """Nothing overlaps, nothing is cut off, every disc's number lies inside its disc, and
        the counter's number touches no peg or disc."""
        self.page.wait_for_landing()
        things = self.page.js(LAYOUT_JS)
        self.assertEqual([t["name"] for t in things if t["cut"]], [], "%s: cut off" % what)
        overlaps = []
        for i, a in enumerate(things):
            for b in things[i + 1 :]:
                kinds = {a["name"].split()[0], b["name"].split()[0]}
                # A disc stands on its peg; the counter's number is judged by its ink below.
                if kinds == {"disc", "peg"} or "counter" in kinds:
                    continue
                if overlap(a["box"], b["box"]):
                    overlaps.append((a["name"], b["name"]))
        self.assertEqual(overlaps, [], "%s: overlapping" % what)
        shot = self.page.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
        width, height, rows = decode_png(base64.b64decode(shot["data"]))
        pixel = lambda x, y: rows[y][x]
        self.check_disc_numbers(what, pixel)
        self.check_counter(what, things, pixel)

    def check_disc_numbers(self, what, pixel):
        """Each disc shows blue ink of its number, and none of it touches the disc's edges (a
        number cut off by its disc would)."""

        def ink(x, y):
            r, g, b = pixel(x, y)
            return b > 60 and r < 100  # the number's blue over the olive disc

        for d, seen in self.page.discs().items():
            # The pixel rows and columns wholly inside the disc. Its number starts at its left
            # edge, as it always has: ink there is no number cut off.
            left, top = math.ceil(seen["left"]), math.ceil(seen["top"])
            right, bottom = math.floor(seen["right"]) - 1, math.floor(seen["bottom"]) - 1
            inside = [ink(x, y) for y in range(top + 1, bottom) for x in range(left, right)]
            edges = [ink(x, y) for x in range(left, right + 1) for y in (top, bottom)]
            edges += [ink(right, y) for y in range(top, bottom + 1)]
            self.assertTrue(any(inside), "%s: disc %d shows no number" % (what, d))
            self.assertFalse(any(edges), "%s: the number of disc %d is cut off" % (what, d))

    def check_counter(self, what, things, pixel):
        """The counter's red number, found by its pixels in the counter outside the red pegs,
        keeps a pixel clear of every peg and disc (one in front of it would cut it off)."""
        boxes = {t["name"]: t["box"] for t in things}
        pegs = [b for n, b in boxes.items() if n.startswith("peg")]
        left, top, right, bottom = (round(v) for v in boxes["counter box"])
        ink = [
            (x, y)
            for y in range(top, bottom)
            for x in range(left, right)
            if not any(inside(x, y, p, 0) for p in pegs)
            and pixel(x, y)[0] > 180 and pixel(x, y)[1] < 90 and pixel(x, y)[2] < 90
        ]
        self.assertTrue(ink, "%s: the counter shows no number" % what)
        ink_box = [min(x for x, _ in ink), min(y for _, y in ink),
                   max(x for x, _ in ink) + 1, max(y for _, y in ink) + 1]
        touched = [n for n, b in boxes.items() if n.split()[0] in ("peg", "disc")
                   and any(inside(x, y, b, 1) for x, y in ink if overlap(ink_box, b, 2))]
        self.assertEqual(touched, [], "%s: the counter's number %s touches them: %s" % (
            what, ink_box, {n: boxes[n] for n in touched}))

    def test_every_size_at_1_and_10_discs(self):
        page = self.page
        self.assertEqual({k: v for k, v in self.fonts().items() if k != "message"}, NORMAL_FONTS)
        for discs in (1, 10):
            page.choose_discs(discs)
            page.press("F5")  # the counter shows a number
            for step, size in enumerate(TEXT_SIZES):
                with self.subTest(discs=discs, size=size):
                    if step:
                        self.press_with_control("+" if step == 1 else "=")
                    fonts = self.fonts()
                    for name, normal in NORMAL_FONTS.items():
                        expected = normal if name == "menu" else normal * size / 100
                        self.assertAlmostEqual(fonts[name], expected, delta=0.01, msg=name)
                    self.assertEqual(self.greyed(), (size == 300, size == 100))
                    self.check_layout("%d discs at %d%%" % (discs, size))
                    page.press("F3")  # the game's message box at that size too
                    self.assertAlmostEqual(self.fonts()["message"], 12 * size / 100, delta=0.01)
                    page.answer()
            for size in reversed(TEXT_SIZES[:-1]):
                self.press_with_control("-")
                self.assertAlmostEqual(self.fonts()["caption"], 16 * size / 100, delta=0.01)
            self.assertEqual(self.greyed(), (False, True))

    def test_keys_and_entries_step_and_stop_at_both_ends(self):
        page = self.page
        page.js(WATCH_KEYS_JS)
        # (what is given, the text size after it, in percent of today's)
        steps = [("-", 100), ("=", 125), ("+", 150), ("click 放大", 200), ("=", 250), ("=", 300),
                 ("=", 300), ("+", 300), ("click 放大", 300), ("-", 250), ("click 缩小", 200),
                 ("0", 100), ("click 缩小", 100), ("=", 125), ("click 原始大小", 100)]
        for given, size in steps:
            if given.startswith("click "):
                page.click(given[len("click ") :])
            else:
                self.press_with_control(given)
            self.assertAlmostEqual(self.fonts()["move log"], 16 * size / 100, delta=0.01, msg=given)
        keys = page.js("return window.kestromKeys;")
        self.assertEqual(keys, [True] * len(keys), "the browser's zoom took a key")
        self.assertEqual(page.js("return window.devicePixelRatio;"), 1)

    def test_normal_size_gives_back_the_page_as_it_was(self):
        page = self.page
        page.choose_discs(10)
        page.press("F4")  # a long listing in the strategy box
        look = "return [...document.querySelectorAll('#client > *, [role=menubar] > *')].map(e => " \
               "[e.id || e.className, e.getAttribute('style'), getComputedStyle(e).font, " \
               "JSON.stringify(e.getBoundingClientRect())]);"
        before = page.js(look)
        for key in ("=", "=", "=", "=", "=", "0"):
            self.press_with_control(key)
        self.assertEqual(page.js(look), before)

    def test_a_run_shows_each_box_newest_line_at_every_size(self):
        # In the tests' laptop-sized window, where at 250% the boxes have room for little more
        # than one line and at 300% for less than one.
        page = self.page
        page.js(CLOCK_JS)  # the run's timer fires when the test fires it
        page.choose_discs(10)
        for size in TEXT_SIZES:
            if size != 100:
                self.press_with_control("=")
            moves = int(page.counter() or 0)
            page.press("Shift+F6")
            for _ in range(100):
                if int(page.counter() or 0) >= moves + 2:
                    break
                self.assertNotEqual(page.js("return window.kestromClock.fire();"), False)
            self.assertGreaterEqual(int(page.counter() or 0), moves + 2, "two more moves")
            page.press("Shift+F6")  # stopped, the boxes stay where the run left them
            page.js("return new Promise(r => requestAnimationFrame(() => setTimeout(r)));")
            seen = page.js(NEWEST_LINE_JS)
            self.assertEqual({box: what["room"] for box, what in seen.items()}, ROOM_FOR_A_LINE[size],
                             "%d%%: which boxes have room for a line" % size)
            for box, what in seen.items():
                if what["room"]:
                    self.assertTrue(what["shown"], "%d%%: %s hides its newest line" % (size, box))

    def test_the_counter_and_the_box_of_a_long_run_at_the_largest_size(self):
        # At a projector's size. In a window much narrower (under about 1300 pixels at 300%), the
        # counter's four digits, centred in a counter as wide as the text size makes it, reach
        # over the top disc of a full third peg.
        page = self.page
        page.driver.set_window_size(1920, 1080)
        self.addCleanup(page.driver.set_window_size, *kestrom_page.WINDOW_SIZE)
        for key in "=====":
            self.press_with_control(key)
        page.js(CLOCK_JS)  # the run's timer fires when the test fires it
        page.click(FASTEST)
        page.choose_discs(10)
        page.press("Shift+F5")
        # Step after step, each the run's own on its timer, until the run ends in its box.
        run = page.js(
            "const layer = document.getElementById('messageLayer');"
            "let steps = 0, delay = 10;"
            "while (layer.hidden && steps < 2000 && (delay = window.kestromClock.fire()) === 10)"
            "  steps++;"
            "return [steps, delay, !layer.hidden];"
        )
        self.assertEqual(run, [1022, 10, True],
                         "the run's steps after its first, the last delay, the box up at its end")
        page.wait_until(lambda: page.box_up(), "the 1023rd move")
        fits = page.js(
            "const d = document.getElementById('messageBox').getBoundingClientRect();"
            "return d.left >= 0 && d.top >= 0 && d.right <= innerWidth && d.bottom <= innerHeight;"
        )
        self.assertTrue(fits, "the message box is larger than the page")
        page.answer()
        self.assertEqual(page.counter(), "1023")
        self.check_layout("10 discs solved at 300%")


class FullScreen(PageTest):
    def full(self):
        return self.page.js("return !!document.fullscreenElement;")

    def test_full_screen_by_its_key_and_by_its_entry(self):
        page = self.page
        page.choose_discs(3)
        page.js(WATCH_KEYS_JS)
        width = page.js("return innerWidth;")

        def click_entry():
            # A real click on the menu and on its entry, as full screen waits for the user's hand.
            chain = kestrom_page.ActionChains(page.driver, duration=0)
            chain.click(page.js("return [...document.querySelectorAll('.bar-item')].pop();"))
            chain.click(page.entry("全屏"))
            chain.perform()

        for how, give in (("F11", lambda: page.press("F11")), ("its entry", click_entry)):
            with self.subTest(how):
                give()
                page.wait_until(self.full, "full screen")
                self.assertEqual(page.entry("全屏").get_attribute("aria-checked"), "true")
                page.wait_until(
                    lambda: page.js("return innerWidth;") != width or page.js(
                        "return screen.width;") == width, "the page to fill the screen")
                self.assertEqual(page.drawn_board(), START)
                give()
                page.wait_until(lambda: not self.full(), "full screen to end")
                self.assertEqual(page.entry("全屏").get_attribute("aria-checked"), "false")
                self.assertEqual(page.drawn_board(), START)
        self.assertEqual(page.js("return window.kestromKeys;"), [True, True])


class Settings(PageTest):
    def shown(self, page=None):
        """The settings as the page shows them: the text size (from the move log's font), whether
        moves glide, and the pace checked."""
        page = page or self.page
        return (
            round(page.js(FONT_SIZES_JS)["move log"] / 16 * 100),
            page.entry("移动动画").get_attribute("aria-checked") == "true",
            next(s for s in SPEEDS if page.entry(s).get_attribute("aria-checked") == "true"),
        )

    def kept(self):
        return self.page.js("return arguments[0].map(k => localStorage.getItem(k));", list(KEYS))

    def test_changes_are_kept_and_shown_at_the_next_visit(self):
        page = self.page
        self.assertEqual(self.shown(), (100, True, MEDIUM))
        self.assertEqual(self.kept(), [None, None, None], "nothing is kept before a change")
        for _ in range(3):
            page.press("Control+=")
        page.click("移动动画")
        page.click(SLOW)
        self.assertEqual(self.kept(), ["200", "false", "1000"])
        page.open()
        self.assertEqual(self.shown(), (200, False, SLOW))
        self.assertEqual(page.board(), "1: | 2: | 3:")
        # The slow pace is the run's: a demonstration takes a second a step, on the test's clock.
        page.js(CLOCK_JS)
        page.choose_discs(3)
        page.press("Shift+F5")
        self.assertEqual(page.counter(), "1")
        self.assertEqual(page.js("return window.kestromClock.fire();"), 1000)
        self.assertEqual(page.counter(), "2")
        page.press("Shift+F5")

    def test_broken_values_are_their_defaults_one_by_one(self):
        page = self.page
        long = "2" * 100000
        # (text size, glides, milliseconds as kept; None: not kept) -> what the page shows
        rows = [
            ((None, None, None), (100, True, MEDIUM)),
            (("", "", ""), (100, True, MEDIUM)),
            (("abc", "yes", "fast"), (100, True, MEDIUM)),
            (("175", "TRUE", "999"), (100, True, MEDIUM)),
            (("-100", "1", "-250"), (100, True, MEDIUM)),
            (("1e2", " true", "250.0"), (100, True, MEDIUM)),
            (("300 ", "false\n", "0x3E8"), (100, True, MEDIUM)),
            (("null", "undefined", "[object Object]"), (100, True, MEDIUM)),
            (("\u0000\ufffd\u00ff", "\u00e9", "１０００"), (100, True, MEDIUM)),
            ((long, long, long), (100, True, MEDIUM)),
            (("0300", "false", "0010"), (300, False, FASTEST)),
            (("150", "garbage", "1000"), (150, True, SLOW)),
            (("9999", "false", "50"), (100, False, FAST)),
        ]
        for kept, shown in rows:
            with self.subTest(kept=[k if k is None or len(k) < 20 else k[:5] + "..." for k in kept]):
                page.js(
                    "arguments[0].forEach((k, i) => arguments[1][i] === null ? localStorage.removeItem(k)"
                    " : localStorage.setItem(k, arguments[1][i]));",
                    list(KEYS),
                    list(kept),
                )
                page.open()
                self.assertEqual(self.shown(), shown)
                self.assertEqual(page.board(), "1: | 2: | 3:")
        with self.subTest("a change keeps every value afresh"):
            page.press("Control+=")
            self.assertEqual(self.kept(), ["125", "false", "50"])

    def test_a_browser_that_keeps_nothing(self):
        # Storage refused outright, as a browser that blocks the site's data does, and storage
        # that is full (in this class's own browser, for this test only): the page works with
        # the defaults and forgets.
        refusals = [
            ("refused", {"profile.default_content_setting_values.cookies": 2}, None),
            ("full", None, "Storage.prototype.setItem = function () {"
                           " throw new DOMException('full', 'QuotaExceededError'); };"),
        ]
        for what, prefs, script in refusals:
            with self.subTest(what):
                browser = Browser(prefs=prefs) if prefs else self.browser
                full = None
                try:
                    if script:
                        browser.driver.execute_cdp_cmd("Page.enable", {})
                        full = browser.driver.execute_cdp_cmd(
                            "Page.addScriptToEvaluateOnNewDocument", {"source": script})
                    page = Page(browser, self.page.url).open()
                    refused = page.js("try { localStorage.setItem('x', '1'); return false; }"
                                      " catch (e) { return true; }")
                    self.assertTrue(refused, "the browser kept what it should refuse")
                    self.assertEqual(self.shown(page), (100, True, MEDIUM))
                    page.press("Control+=")
                    page.click(SLOW)
                    self.assertEqual(self.shown(page), (125, True, SLOW))
                    page.choose_discs(1)
                    page.press("F7")
                    page.press("F9")
                    self.assertEqual(page.answer(), ("恭喜", "恭喜您在1次移动后完成任务！！"))
                    page.open()
                    self.assertEqual(self.shown(page), (100, True, MEDIUM))
                    self.assertEqual(browser.console_errors(), [])
                finally:
                    if full:
                        browser.driver.execute_cdp_cmd(
                            "Page.removeScriptToEvaluateOnNewDocument", full)
                    if browser is not self.browser:
                        browser.quit()


class ReducedMotion(ClockedPage):
    def test_a_browser_asking_for_less_motion_starts_without_glides_unless_the_user_chose(self):
        page = self.page
        driver = page.driver
        # (the browser's wish, what is kept for glides, whether moves glide)
        rows = [
            ("reduce", None, False),
            ("reduce", "garbage", False),
            ("reduce", "true", True),
            ("reduce", "false", False),
            ("no-preference", None, True),
            ("no-preference", "false", False),
        ]
        try:
            for wish, kept, glides in rows:
                with self.subTest(wish=wish, kept=kept):
                    driver.execute_cdp_cmd(
                        "Emulation.setEmulatedMedia",
                        {"features": [{"name": "prefers-reduced-motion", "value": wish}]},
                    )
                    if kept is None:
                        page.js("localStorage.removeItem('kestrom/view/glides');")
                    else:
                        page.js("localStorage.setItem('kestrom/view/glides', arguments[0]);", kept)
                    page.open()
                    checked = page.entry("移动动画").get_attribute("aria-checked")
                    self.assertEqual(checked, "true" if glides else "false")
                    page.choose_discs(3)
                    self.started()
                    page.press("F5")
                    self.assertEqual(self.started(), [1] if glides else [])
            with self.subTest("the user's choice is kept over the browser's wish"):
                page.click("移动动画")
                self.assertEqual(page.js("return localStorage.getItem('kestrom/view/glides');"), "true")
        finally:
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


if __name__ == "__main__":
    kestrom_page.main()
