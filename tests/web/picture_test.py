#!/usr/bin/python3
"""The recursion picture beside the board (递归图, F10): read as a screen reader reads it, a list
of the open calls and a tree of the calls, event by event exactly as the game code pictures the
decomposition natively, in Chinese and in English; a click on a call that has opened going back to
it, a run stopping and a gliding disc landing first; its note outside a decomposition; its place
beside the board, or below it in a window held upright, overlapping nothing at every text size;
the setting kept between visits; its short movement on the test's clock.

Run as `picture_test.py <kestrom.html> <web_game_picture>`: the second program prints the picture
the game code derives natively, one line of JSON per event (tests/web/game_picture.cpp).
"""

import json

import kestrom_page
import view_test
from kestrom_page import PageTest
from page_user import CLOCK_JS
from view_test import MEDIUM, FAST, SLOW, TEXT_SIZES, WATCH_KEYS_JS, ClockedPage

NAMES = {"zh": ("递归图", "调用栈", "调用树"), "en": ("Recursion picture", "Call stack", "Call tree")}
KEY = "kestrom/view/callPicture"


def native_pictures(discs, language="zh"):
    """The picture the game code derives at `discs`, before the first event and after each."""
    out = kestrom_page.native_run([str(discs)], language, text=True)
    return [json.loads(line) for line in out.splitlines()]


# The picture as a screen reader reads it, in the native program's form; `arguments`: the names
# of the panel, of its list and of its tree. Where the tree's nesting (treeitems inside the group
# of the item that made them) disagrees with the levels it says, the disagreement is returned.
PICTURE_JS = """
const [panelName, stackName, treeName] = arguments;
const named = (role, name, within) => [...within.querySelectorAll('[role=' + role + ']')]
  .filter(e => e.getAttribute('aria-label') === name);
const panels = named('region', panelName, document);
if (panels.length !== 1) return {panels: panels.length};
const panel = panels[0];
const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
const read = (e) => {
  const by = e.getAttribute('aria-describedby');
  if (by) return by.split(/\\s+/).map(id => document.getElementById(id).textContent).join(' ');
  return e.getAttribute('aria-description') || '';
};
const out = {shown: shown(panel), note: '', stack: [], tree: [], nesting: []};
// The note: the panel's text outside its list and its tree, as shown.
const lists = named('list', stackName, panel), trees = named('tree', treeName, panel);
for (const p of panel.querySelectorAll('p')) if (shown(p)) out.note += p.textContent;
if (lists.length !== 1 || trees.length !== 1) return {lists: lists.length, trees: trees.length};
const [list] = lists, [tree] = trees;
if (shown(list))
  out.stack = [...list.querySelectorAll('[role=listitem]')].filter(i => i.closest('[role=list]') === list)
    .map(i => [i.getAttribute('aria-label'), read(i)]);
if (shown(tree)) {
  for (const item of tree.querySelectorAll('[role=treeitem]')) {
    const level = +item.getAttribute('aria-level');
    const expanded = item.getAttribute('aria-expanded');
    out.tree.push([level, item.getAttribute('aria-label'), read(item),
                   expanded === null ? null : expanded === 'true',
                   item.getAttribute('aria-current') === 'true']);
    const maker = item.parentElement.closest('[role=treeitem]');
    const group = item.parentElement.closest('[role=group],[role=tree]');
    const depth = (e) => { let d = 0; for (let a = e; a; a = a.parentElement.closest('[role=treeitem]')) d++; return d; };
    if (depth(item) !== level || (maker && group.closest('[role=treeitem]') !== maker) ||
        (!maker && group !== tree))
      out.nesting.push(item.getAttribute('aria-label') + ' at level ' + level);
  }
}
return out;
"""

# The boxes of the tree as drawn, by the name of their call: their place on the page.
BOXES_JS = """
return [...document.querySelectorAll('[role=treeitem]')].map(i => {
  const b = i.querySelector('.call-box').getBoundingClientRect();
  return [i.getAttribute('aria-label'), [b.left, b.top, b.right, b.bottom],
          i.querySelector('.call-box').style.transform];
});
"""


class PictureTest(PageTest):
    def setUp(self):
        super().setUp()
        self.page.js("localStorage.clear();")
        self.page.open()

    def seen(self, lang="zh"):
        seen = self.page.js(PICTURE_JS, *NAMES[lang])
        self.assertTrue(seen.get("shown"), "the picture does not show: %s" % seen)
        self.assertEqual(seen.pop("nesting"), [], "treeitems nested otherwise than their levels")
        del seen["shown"]
        return seen

    def show(self):
        self.page.press("F10")
        self.assertEqual(self.page.entry(NAMES[self.lang()][0]).get_attribute("aria-checked"), "true")

    def lang(self):
        return "en" if self.page.words is kestrom_page.ENGLISH else "zh"

    def box_of(self, name):
        return self.page.js(
            "return [...document.querySelectorAll('[role=treeitem]')]"
            ".find(i => i.getAttribute('aria-label') === arguments[0]).querySelector('.call-box');",
            name,
        )

    def click_box(self, name):
        """A real click of the mouse on the middle of the call's box as drawn."""
        box = self.box_of(name)
        kestrom_page.ActionChains(self.page.driver, duration=0).click(box).perform()


class Reading(PictureTest):
    def test_read_as_the_game_code_pictures_it(self):
        # (language, discs, the events compared; shown from the start or only after them)
        rows = [("zh", 3, None, True), ("en", 3, None, True), ("zh", 10, 40, True),
                ("en", 10, 25, True), ("zh", 4, 12, False)]
        for lang, discs, events, from_start in rows:
            with self.subTest(lang=lang, discs=discs, shown_from_start=from_start):
                self.page.js("localStorage.clear();")
                page = self.page.open_in(lang)
                native = native_pictures(discs, lang)
                if from_start:
                    self.show()
                page.choose_discs(discs)
                if from_start:
                    self.assertEqual(self.seen(lang), native[0], "before the first event")
                last = len(native) - 1 if events is None else events
                for k in range(1, last + 1):
                    page.press("F6")
                    if k == len(native) - 1:
                        page.answer()  # the congratulation
                    if from_start:
                        self.assertEqual(self.seen(lang), native[k], "event %d" % k)
                if not from_start:  # kept up to date while hidden, drawn as it stands once shown
                    self.show()
                    self.assertEqual(self.seen(lang), native[last], "shown after event %d" % last)
        self.assertEqual(native_pictures(3, "en")[2]["stack"][1][0], "tolvar(2,1,3,2)")

    def test_hidden_and_shown_again_it_pictures_the_decomposition_as_it_stands(self):
        page = self.page
        # (discs, events while shown, events while hidden)
        rows = [(4, 5, 7), (10, 20, 30), (3, 0, 3), (3, 4, 0)]
        for discs, shown, hidden in rows:
            with self.subTest(discs=discs, shown=shown, hidden=hidden):
                native = native_pictures(discs)
                self.show()
                page.choose_discs(discs)
                for _ in range(shown):
                    page.press("F6")
                self.assertEqual(self.seen(), native[shown])
                page.press("F10")
                for _ in range(hidden):
                    page.press("F6")
                self.show()
                self.assertEqual(self.seen(), native[shown + hidden])
                page.press("F6")
                self.assertEqual(self.seen(), native[shown + hidden + 1], "and goes on")
                page.press("F10")

    def test_the_note_outside_a_decomposition(self):
        page = self.page
        native = native_pictures(3)
        self.show()
        self.assertEqual(self.seen(), {"note": native[0]["note"], "stack": [], "tree": []})
        self.assertTrue(native[0]["note"].startswith("按F6"))
        for leave in ("F2", "F4", "F5", "Shift+F5"):
            with self.subTest(leave=leave):
                page.choose_discs(3)
                for _ in range(4):
                    page.press("F6")
                self.assertEqual(self.seen(), native[4])
                page.press(leave)
                if leave == "Shift+F5":
                    page.press(leave)  # the demonstration's run stopped after its first step
                self.assertEqual(self.seen(), {"note": native[0]["note"], "stack": [], "tree": []})

    def test_an_ended_decomposition_keeps_its_finished_tree(self):
        # Every call finished with its moves and no frame on the stack, until a command changes
        # the game: hiding and showing the panel, the text size and the hint leave it; 撤销 brings
        # the last step back, 重做 the finished tree again, 重新加载 the note.
        page = self.page
        native = native_pictures(3)
        finished = native[-1]
        self.assertEqual((finished["note"], finished["stack"]), ("", []))
        self.assertEqual([state for _, _, state, _, _ in finished["tree"]],
                         ["已完成（7步）", "已完成（3步）", "已完成（1步）", "已完成（1步）",
                          "已完成（3步）", "已完成（1步）", "已完成（1步）"])
        self.show()
        page.choose_discs(3)
        for _ in range(1, len(native)):
            page.press("F6")
        page.answer()  # the congratulation
        self.assertEqual(self.seen(), finished, "at the end")
        page.press("F10")
        self.show()
        self.assertEqual(self.seen(), finished, "hidden and shown again")
        page.click("放大")
        self.assertEqual(self.seen(), finished, "larger text")
        page.click("原始大小")
        page.press("F12")
        page.answer()
        self.assertEqual(self.seen(), finished, "the hint")
        page.press("Control+z")
        self.assertEqual(self.seen(), native[-2], "撤销")
        page.press("Control+y")
        page.answer()
        self.assertEqual(self.seen(), finished, "重做")
        page.press("F2")
        self.assertEqual(self.seen(), native[0], "重新加载")


class GoingBack(PictureTest):
    def nine_events_into_three_discs(self):
        """The picture shown, three discs and nine F6: returns the game code's pictures."""
        native = native_pictures(3)
        self.show()
        self.page.choose_discs(3)
        for _ in range(9):
            self.page.press("F6")
        return native

    def test_a_click_on_an_opened_call_goes_back_to_it_and_redo_comes_forward(self):
        page = self.page
        native = self.nine_events_into_three_discs()
        self.assertEqual(page.entry("重做").get_attribute("aria-disabled"), "true")
        rows = dict((name, int(self.box_of(name).get_attribute("data-row")))
                    for _, name, *_ in native[9]["tree"])
        # A call not made yet does nothing, nor does the call at work; finished calls and the open
        # top call go back.
        for name in ("tolvar(1,2,3,1)", "tolvar(2,2,1,3)"):
            self.click_box(name)
            self.assertEqual(self.seen(), native[9], "after a click on %s" % name)
        for name in ("tolvar(1,3,1,2)", "tolvar(2,1,3,2)", "tolvar(3,1,2,3)"):
            with self.subTest(name):
                before = self.seen()
                self.click_box(name)
                row = rows[name]
                self.assertEqual(self.seen(), native[row], "gone back to where %s opened" % name)
                self.assertEqual(page.js(
                    "const t = document.querySelector('[role=tree]');"
                    "const i = document.getElementById(t.getAttribute('aria-activedescendant'));"
                    "return i && i.getAttribute('aria-label');"), name, "the keyboard's box")
                self.assertNotEqual(page.entry("重做").get_attribute("aria-disabled"), "true")
                page.press("Control+y")
                self.assertEqual(self.seen(), native[row + 1], "one redo, one step")
                for _ in range(9):
                    if self.seen() == before:
                        break
                    page.press("Control+y")
                self.assertEqual(self.seen(), before)
        self.assertEqual(page.entry("重做").get_attribute("aria-disabled"), "true")


    def test_the_keyboard_walks_the_tree_and_goes_back_to_a_call(self):
        # The tree answers the keyboard as a tree does: Tab reaches it, the arrows walk it (up and
        # down through the boxes top call first, left to the call that made a box, right to the
        # first call it makes), Home and End go to its ends, and Enter or Space on a call already
        # opened goes back to it as a click does. A screen reader reads the box the keyboard is on
        # as the tree's active item.
        page = self.page
        native = self.nine_events_into_three_discs()
        on_box = lambda: page.js(
            "const tree = document.querySelector('[role=tree]');"
            "const id = tree.getAttribute('aria-activedescendant');"
            "const item = id && document.getElementById(id);"
            "if (!item || item.getAttribute('role') !== 'treeitem' || !tree.contains(item))"
            "  return '(no active item)';"
            "const drawn = [...tree.querySelectorAll('.call-box.keyed')];"
            "if (drawn.length !== 1 || drawn[0].closest('[role=treeitem]') !== item)"
            "  return '(the ring is elsewhere)';"
            "return item.getAttribute('aria-label');")
        for _ in range(12):  # Tab, as a keyboard user comes to it
            if page.js("return document.activeElement.getAttribute('role');") == "tree":
                break
            page.press("Tab")
        self.assertEqual(page.js("return document.activeElement.getAttribute('role');"), "tree",
                         "Tab does not reach the tree")
        self.assertEqual(on_box(), "tolvar(2,2,1,3)", "the keyboard starts on the call at work")
        # (the key, the box the keyboard is on after it)
        keys = [("ArrowUp", "tolvar(1,3,1,2)"), ("ArrowLeft", "tolvar(2,1,3,2)"),
                ("ArrowLeft", "tolvar(3,1,2,3)"), ("ArrowLeft", "tolvar(3,1,2,3)"),
                ("ArrowUp", "tolvar(3,1,2,3)"), ("End", "tolvar(1,1,2,3)"),
                ("ArrowDown", "tolvar(1,1,2,3)"), ("Enter", "tolvar(1,1,2,3)"),
                ("Home", "tolvar(3,1,2,3)"), ("ArrowRight", "tolvar(2,1,3,2)"),
                ("ArrowRight", "tolvar(1,1,2,3)"), ("ArrowRight", "tolvar(1,1,2,3)"),
                ("ArrowDown", "tolvar(1,3,1,2)")]
        for key, on in keys:
            page.press(key)
            self.assertEqual(on_box(), on, "after " + key)
        self.assertEqual(self.seen(), native[9], "Enter on a call not yet made goes nowhere")
        self.assertEqual(page.js("return scrollY;"), 0, "the arrows scrolled the page")
        row = int(self.box_of("tolvar(1,3,1,2)").get_attribute("data-row"))
        page.press("Space")
        self.assertEqual(self.seen(), native[row], "gone back to where tolvar(1,3,1,2) opened")
        page.press("F6")
        self.assertEqual(self.seen(), native[row + 1], "F6 with the tree's focus")
        self.assertEqual(on_box(), "tolvar(1,3,1,2)")


class Layout(PictureTest):
    def panel_rect(self):
        return self.page.js(
            "const r = document.querySelector('[role=region]').getBoundingClientRect();"
            "return [r.left, r.top, r.right, r.bottom];")

    def check_layout(self, what, below=False):
        page = self.page
        page.wait_for_landing()
        # The boxes read where they stay, not on their way there.
        page.wait_until(lambda: page.js("return !document.querySelector('#callPicture.moving');"),
                        "the picture's movement to end")
        page.js("return new Promise(r => requestAnimationFrame(() => setTimeout(r)));")
        things = page.js(view_test.LAYOUT_JS)
        panel = self.panel_rect()
        width, height = page.js("return [innerWidth, innerHeight];")
        self.assertTrue(panel[0] >= -0.5 and panel[1] >= 0 and panel[2] <= width + 0.5
                        and panel[3] <= height + 0.5, "%s: the panel %s is not all in view" % (what, panel))
        self.assertEqual([t["name"] for t in things if t["cut"]], [], "%s: cut off" % what)
        self.assertEqual([t["name"] for t in things if view_test.overlap(t["box"], panel)], [],
                         "%s: overlapping the panel %s" % (what, panel))
        overlaps = [(a["name"], b["name"]) for i, a in enumerate(things) for b in things[i + 1 :]
                    if {a["name"].split()[0], b["name"].split()[0]} != {"disc", "peg"}
                    and "counter" not in a["name"] + b["name"] and view_test.overlap(a["box"], b["box"])]
        self.assertEqual(overlaps, [], "%s: overlapping" % what)
        boxes = page.js(BOXES_JS)
        self.assertEqual([(a[0], b[0]) for i, a in enumerate(boxes) for b in boxes[i + 1 :]
                          if view_test.overlap(a[1], b[1])], [], "%s: boxes of the tree overlap" % what)
        # The call at work's box is in view, inside the panel.
        current = page.js("const b = document.querySelector('[aria-current=true] .call-box');"
                          "if (!b) return null; const r = b.getBoundingClientRect();"
                          "return [r.left, r.top, r.right, r.bottom];")
        if current:
            self.assertTrue(panel[0] - 0.5 <= current[0] and current[2] <= panel[2] + 0.5
                            and panel[1] - 0.5 <= current[1] and current[3] <= panel[3] + 0.5,
                            "%s: the call at work %s is out of the panel's view %s" % (what, current, panel))
        client = page.js("const r = document.getElementById('client').getBoundingClientRect();"
                         "return [r.left, r.top, r.right, r.bottom];")
        if below:
            self.assertGreaterEqual(panel[1], client[3] - 0.5, "%s: the panel is not below the board" % what)
        else:
            self.assertGreaterEqual(panel[0], client[2] - 0.5, "%s: the panel is not right of the board" % what)
        font = page.js("return parseFloat(getComputedStyle(document.querySelector('[role=listitem]')"
                       " || document.querySelector('[role=region]')).fontSize);")
        return font

    def test_nothing_overlaps_at_every_text_size(self):
        page = self.page
        for size in ((1920, 1080), (1280, 800)):
            with self.subTest(window=size):
                page.driver.set_window_size(*size)
                self.addCleanup(page.driver.set_window_size, *kestrom_page.WINDOW_SIZE)
                page.js("localStorage.clear();")
                page.open()
                self.show()
                for discs in (4, 10):
                    page.choose_discs(discs)
                    for _ in range(20):
                        page.press("F6")
                    for step, percent in enumerate(TEXT_SIZES):
                        if step:
                            page.press("Control+=")
                        font = self.check_layout("%dx%d, %d discs at %d%%" % (*size, discs, percent))
                        self.assertAlmostEqual(font, 16 * percent / 100, delta=0.01)
                    page.press("Control+0")

    def test_below_the_board_in_a_window_held_upright(self):
        page = self.page
        page.driver.set_window_size(480, 900)
        self.addCleanup(page.driver.set_window_size, *kestrom_page.WINDOW_SIZE)
        page.open()
        self.show()
        page.choose_discs(4)
        for _ in range(6):
            page.press("F6")
        self.check_layout("a phone held upright", below=True)
        self.assertEqual(self.seen(), native_pictures(4)[6])

    def test_hidden_again_the_board_is_as_it_was(self):
        page = self.page
        page.choose_discs(5)
        look = "return [...document.querySelectorAll('#client > *')].map(e => " \
               "[e.id || e.className, JSON.stringify(e.getBoundingClientRect())]);"
        before = page.js(look)
        self.show()
        self.assertNotEqual(page.js(look), before, "the board keeps its room beside the panel")
        page.press("F10")
        self.assertEqual(page.js(look), before)


# What a teacher must see of the tree now, and whether it is in the tree's view: every box up to
# four discs (or `whole`), otherwise the path from the top call to the call at work; each box with
# the keyboard's ring round it (6 pixels). Returns the boxes out of view, the size of all of them
# and of the view, the call at work's box if out of view, and the tree's font size.
MUST_SEE_JS = """
const [whole] = arguments;
const tree = document.querySelector('[role=tree]');
const view = document.getElementById('treeView');
const v = view.getBoundingClientRect();
const inside = [v.left, v.top, v.left + view.clientWidth, v.top + view.clientHeight];
const items = [...tree.querySelectorAll('[role=treeitem]')];
const current = tree.querySelector('[aria-current=true]');
let must = items;
if (items.length && !whole && items.some(i => +i.getAttribute('aria-level') > 4 ||
    i.getAttribute('aria-expanded') === 'false')) {
  must = [];
  for (let i = current; i; i = i.parentElement.closest('[role=treeitem]')) must.push(i);
}
const ringed = (i) => { const b = i.querySelector('.call-box').getBoundingClientRect();
  return [b.left - 6, b.top - 6, b.right + 6, b.bottom + 6]; };
const out = (r) => r[0] < inside[0] - 0.5 || r[1] < inside[1] - 0.5 || r[2] > inside[2] + 0.5 ||
  r[3] > inside[3] + 0.5;
let all = null;
const missing = [];
for (const i of must) {
  const r = ringed(i);
  all = all ? [Math.min(all[0], r[0]), Math.min(all[1], r[1]), Math.max(all[2], r[2]),
    Math.max(all[3], r[3])] : r;
  if (out(r)) missing.push(i.getAttribute('aria-label'));
}
return {missing, all: all ? [all[2] - all[0], all[3] - all[1]] : [0, 0],
        view: [inside[2] - inside[0], inside[3] - inside[1]],
        atWorkOut: current ? out(ringed(current)) : false, count: must.length,
        font: parseFloat(getComputedStyle(tree).fontSize)};
"""


class Fit(PictureTest):
    """The tree seen whole in front of a class: on a 1920 x 1080 screen every call up to four
    discs, the path from the top call to the call at work with more, and the whole folded tree
    once the panel has half the window, at every text size, its text never below 100%'s. A
    1280 x 800 laptop has room beside the board for less: there the call at work is always in
    view, and what must be seen is whenever it would fit the view."""

    glides = False

    def settled(self):
        page = self.page
        page.wait_for_landing()
        page.js("return new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)));")

    def expect_seen(self, what, projector, whole=False):
        self.settled()
        seen = self.page.js(MUST_SEE_JS, whole)
        self.assertGreater(seen["count"], 0, what)
        fits = seen["all"][0] <= seen["view"][0] + 0.5 and seen["all"][1] <= seen["view"][1] + 0.5
        if projector or fits:
            self.assertEqual(seen["missing"], [], "%s: out of the view %s (all of them %s)"
                             % (what, seen["view"], seen["all"]))
        self.assertFalse(seen["atWorkOut"], "%s: the call at work is out of view" % what)
        self.assertGreaterEqual(seen["font"], 11 * 4 / 3 - 0.01,
                                "%s: the boxes' text is smaller than at 100%%" % what)
        return seen

    def test_what_a_teacher_points_at_is_in_view_at_every_text_size(self):
        page = self.page
        for size in ((1920, 1080), (1280, 800)):
            projector = size[0] >= 1920
            # The page as a browser in full screen shows it: all of the screen its own.
            page.driver.set_window_size(*size)
            self.addCleanup(page.driver.set_window_size, *kestrom_page.WINDOW_SIZE)
            outer, inner = page.js("return [outerHeight, innerHeight];")
            page.driver.set_window_size(size[0], size[1] + outer - inner)
            page.js("localStorage.clear();")
            page.open()
            self.assertEqual(page.js("return [innerWidth, innerHeight];"), list(size))
            self.show()
            for discs in range(1, 11):
                page.choose_discs(discs)
                events = (1 << (discs + 1)) - 2
                done = 0
                for moment in (discs, events // 2 + discs if discs <= 5 else events):
                    if moment >= events:
                        continue
                    for _ in range(moment - done):
                        page.press("F6")
                    done = moment
                    page.press("Control+0")
                    for step, percent in enumerate(TEXT_SIZES):
                        if step:
                            page.press("Control+=")
                        what = "%dx%d, %d discs, %d steps, at %d%%" % (*size, discs, moment, percent)
                        with self.subTest(what):
                            seen = self.expect_seen(what, projector)
                            if percent == 100 and projector:
                                self.assertAlmostEqual(seen["font"], 11 * 4 / 3, delta=0.01,
                                                       msg="%s: shrunk at 100%%" % what)
                            if discs > 4:
                                page.js("document.getElementById('callPicture').style.width ="
                                        " innerWidth / 2 + 'px';")
                                self.expect_seen(what + ", the panel at half the window",
                                                 projector, whole=True)
                                page.js("dispatchEvent(new Event('resize'));")


class Setting(PictureTest):
    def test_kept_between_visits_by_its_key_and_its_entry(self):
        page = self.page
        page.js(WATCH_KEYS_JS)
        self.assertEqual(page.js("return localStorage.getItem(arguments[0]);", KEY), None)
        self.assertFalse(page.js(PICTURE_JS, *NAMES["zh"])["shown"], "hidden at first")
        self.show()
        self.assertEqual(page.js("return localStorage.getItem(arguments[0]);", KEY), "true")
        self.assertEqual(page.js("return window.kestromKeys;"), [True], "the browser's F10 went on")
        page.open()
        self.assertTrue(page.js(PICTURE_JS, *NAMES["zh"])["shown"], "shown at the next visit")
        page.click("递归图")
        self.assertEqual(page.js("return localStorage.getItem(arguments[0]);", KEY), "false")
        page.open()
        self.assertFalse(page.js(PICTURE_JS, *NAMES["zh"])["shown"])

    def test_broken_values_are_hidden(self):
        page = self.page
        for kept in ("", "yes", "TRUE", "1", " true", "true\n", "null", "t" * 100000):
            with self.subTest(kept=kept[:10]):
                page.js("localStorage.setItem(arguments[0], arguments[1]);", KEY, kept)
                page.open()
                self.assertFalse(page.js(PICTURE_JS, *NAMES["zh"])["shown"])
                self.assertEqual(page.entry("递归图").get_attribute("aria-checked"), "false")
                self.assertEqual(page.board(), "1: | 2: | 3:")


class Movement(ClockedPage):
    """The boxes move to their new places in about 150 ms on the test's clock, when moves glide
    and the step leaves the time; at once otherwise."""

    def moved(self):
        """The boxes of the tree drawn away from their places, by name."""
        return {name: t for name, _, t in self.page.js(BOXES_JS) if t}

    def step_that_moves(self, give):
        """Gives steps (with `give`) until one moves a box; returns what it moved."""
        for _ in range(30):
            shown = self.page.strategy()
            give()
            # The key reaches the game in its own time: the step is read once its line is shown.
            self.page.wait_until(lambda: self.page.strategy() != shown, "the step to be shown")
            moved = self.moved()
            if moved:
                return moved
            self.land()
        return {}

    def test_the_boxes_move_on_the_clock(self):
        page = self.page
        page.press("F10")
        page.choose_discs(10)
        moved = self.step_that_moves(lambda: page.press("F6"))
        self.assertTrue(moved, "no step of the decomposition moved a box")
        before = self.page.js(BOXES_JS)
        # The stack above grows as calls open, and the tree's room shrinks in height: the page
        # hears of it at the browser's next rendering, which the test's clock does not hold
        # back. The movement goes on through it.
        page.js("window.testHeard = 0; new ResizeObserver(() => testHeard++)"
                ".observe(document.getElementById('treeView'));")
        page.wait_until(lambda: page.js("return testHeard;") == 1, "the tree's height heard")
        page.js("const v = document.getElementById('treeView');"
                "v.style.maxHeight = (v.clientHeight - 20) + 'px';")
        page.wait_until(lambda: page.js("return testHeard;") == 2, "the tree's new height heard")
        self.assertEqual(sorted(self.moved()), sorted(moved), "moving after the new height")
        self.frame(75)
        halfway = {name: t for name, _, t in self.page.js(BOXES_JS) if t}
        self.assertEqual(sorted(halfway), sorted(moved), "still moving half way")
        self.assertNotEqual(halfway, moved)
        self.frame(80)
        self.assertEqual(self.moved(), {}, "in place after 155 ms")
        self.assertNotEqual(self.page.js(BOXES_JS), before)

    def test_what_goes_fades_out_on_the_clock(self):
        """A frame that leaves and a box that goes are drawn going for the movement, told to no
        one, and gone when it ends; the list and the tree say at once what stands."""
        page = self.page
        page.press("F10")
        page.choose_discs(5)
        going = ("return [...document.querySelectorAll('.leaving')].map(e => [e.className,"
                 " e.getAttribute('role'), e.getAttribute('aria-hidden'), e.style.opacity,"
                 " e.style.transform, e.offsetHeight]);")
        count = ("return [document.querySelectorAll('#callStack [role=listitem]').length,"
                 " document.querySelectorAll('#callTree [role=treeitem]').length];")
        kinds = set()
        for _ in range(40):
            frames, boxes = page.js(count)
            shown = page.strategy()
            page.press("F6")
            page.wait_until(lambda: page.strategy() != shown, "the step to be shown")
            now = page.js(count)
            started = page.js(going)
            gone = {"frame": frames - now[0], "call-box": boxes - now[1]}
            for kind, many in gone.items():
                with self.subTest(kind=kind, frames=frames, boxes=boxes):
                    drawn = [g for g in started if kind in g[0].split()]
                    self.assertEqual(len(drawn), max(many, 0), "drawn going as the movement starts")
                    for _, role, hidden, opacity, _, _ in drawn:
                        self.assertEqual((role, hidden), (None, "true"), "told to no one")
                        self.assertIn(opacity, ("", "1"), "whole as the movement starts")
                    if drawn:
                        kinds.add(kind)
            if started:
                self.frame(75)
                halfway = page.js(going)
                self.assertEqual(len(halfway), len(started), "still going half way")
                for (name, _, _, opacity, transform, height), was in zip(halfway, started):
                    self.assertTrue(0 < float(opacity) < 1, "fading half way: %s" % opacity)
                    if "call-box" in name.split():
                        self.assertIn("translate", transform, "going into its caller")
                    else:  # a frame folds up, and what is below it moves up with it
                        self.assertTrue(0 < height < was[5], "folding half way: %s of %s"
                                        % (height, was[5]))
            self.land()
            self.assertEqual(page.js(going), [], "gone at the end of the movement")
            if kinds == {"frame", "call-box"}:
                break
        self.assertEqual(kinds, {"frame", "call-box"}, "no frame left, or no box went")

    def test_at_once_where_there_is_no_time_for_it(self):
        page = self.page
        # (what is set before, how a step is given, whether boxes move)
        rows = [("glides off", lambda: self.turn_glides_off(), "F6", False),
                (MEDIUM, lambda: page.click(MEDIUM), "run", True),
                (SLOW, lambda: page.click(SLOW), "run", True),
                (FAST, lambda: page.click(FAST), "run", False)]
        for what, before, how, moves in rows:
            with self.subTest(what):
                self.open_afresh()
                page.js(CLOCK_JS)
                page.press("F10")
                before()
                page.choose_discs(10)
                if how == "run":
                    page.press("Shift+F6")
                    give = self.tick
                else:
                    give = lambda: page.press("F6")
                self.assertEqual(bool(self.step_that_moves(give)), moves)
                if how == "run":
                    page.press("Shift+F6")

    def test_a_click_stops_a_run_and_lands_a_glide_first(self):
        page = self.page
        native = native_pictures(3)
        page.js(CLOCK_JS)
        page.press("F10")
        page.choose_discs(3)
        page.press("Shift+F6")
        self.tick_until(lambda: page.counter() == "2", "two moves")
        self.started()
        self.assertTrue(page.js("return !!document.querySelector('.disc.gliding');"), "a disc glides")
        row = int(page.js("return [...document.querySelectorAll('[role=treeitem]')].find(i =>"
                          " i.getAttribute('aria-label') === 'tolvar(2,1,3,2)')"
                          ".querySelector('.call-box').dataset.row;"))
        page.js("arguments[0].click();", self.page.js(
            "return [...document.querySelectorAll('[role=treeitem]')].find(i =>"
            " i.getAttribute('aria-label') === 'tolvar(2,1,3,2)').querySelector('.call-box');"))
        # The disc in the air landed, and the moves taken back glide back from where they stood.
        self.assertEqual(self.started()[-1:], [1])
        self.assertEqual(page.entry("自动分解").get_attribute("aria-checked"), "false")
        self.assertIs(self.tick(), False, "the run's timer was stopped")
        self.land()
        seen = page.js(PICTURE_JS, *NAMES["zh"])
        self.assertEqual((seen["note"], seen["stack"], seen["tree"]),
                         (native[row]["note"], native[row]["stack"], native[row]["tree"]))
        self.assertEqual(page.drawn_board(), page.board())

    def test_none_when_the_browser_asks_for_less_motion(self):
        page = self.page
        driver = page.driver
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        try:
            page.js("localStorage.setItem('kestrom/view/glides', 'true');")  # glides chosen on
            page.open()
            page.press("F10")
            page.choose_discs(10)
            self.assertEqual(self.step_that_moves(lambda: page.press("F6")), {})
        finally:
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


if __name__ == "__main__":
    kestrom_page.main()
