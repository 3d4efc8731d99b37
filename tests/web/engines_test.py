#!/usr/bin/python3
"""The page's scenarios in one engine: Chromium, Firefox or WebKit (engines.py), each played as
a user plays it (page_user.py) and compared, after the events, with what the game code itself
shows for the same events (web_page_replay): the board as drawn, the counter, both boxes, the
greyed and checked entries and the message box.

Usage: engines_test.py <engine> <kestrom.html> <web_page_replay> [unittest options]
"""

import contextlib
import os
import shutil
import sys
import tempfile
import unittest

import engines
from engines import key_actions
from kestrom_page import (CHINESE, ENGLISH, OrderedLoader, copy_alone, file_url,
                          order_from_environment)
from page_user import PageUser, difference

ENGINE = None
PAGE_FILE = None
REPLAY = None

START = "1: 3 2 1 | 2: | 3:"
THREE_DISCS_SOLUTION = [(1, 3), (2, 2), (1, 2), (3, 3), (1, 1), (2, 3), (1, 3)]
POINTER_KINDS = ("mouse", "touch", "pen")
ONE_DISC_SOLVED = {"zh-CN": ("恭喜", "恭喜您在1次移动后完成任务！！"),
                   "en": ("Well done", "Well done! You solved the puzzle in 1 move!")}


class EngineTest(unittest.TestCase):
    """One browser of the engine for the whole class, the page copied alone into an empty folder
    as a teacher copies it onto a USB stick; each test opens it afresh."""

    languages = "zh-CN,zh"
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="kestrom-page-")
        cls.page_path = copy_alone(PAGE_FILE, cls.folder)
        cls.engine = engines.start(ENGINE, cls.languages)

    @classmethod
    def tearDownClass(cls):
        cls.engine.quit()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def setUp(self):
        self.user = self.open()

    def open(self, query=""):
        # No scenario here is about a glide (the View tests are): moves land at once.
        return PageUser(self.engine, file_url(self.page_path), REPLAY).open(query, glides=False)

    def assertAsNative(self, what):
        """The page shows what the game code shows after the same events."""
        page, native = self.user.seen(), self.user.expected_now()
        if page != native:
            self.fail("%s: the page and the game code differ after\n  %s\n%s" % (
                what, "\n  ".join(self.user.events[-12:]), difference(page, native)))

    def assertFollowsPointer(self, samples, what):
        """The disc stays under the pointer while it is dragged: the point where it was taken
        keeps its place inside it at every move."""
        (x0, y0, left0, top0), moves = samples[0], samples[1:]
        self.assertTrue(moves, "%s: no move with the button held reached the disc" % what)
        for x, y, left, top in moves:
            self.assertLessEqual(
                max(abs((x - left) - (x0 - left0)), abs((y - top) - (y0 - top0))), 1,
                "%s: taken at %s of the disc, the pointer at (%s, %s) is at %s of it"
                % (what, (x0 - left0, y0 - top0), x, y, (x - left, y - top)))

    @contextlib.contextmanager
    def row(self, *name, **names):
        """A row of a table in a subtest of its own, played on in the page the rows before it
        played in: each row begins by choosing its disc count, which starts a new game, and the
        page is compared with the game code given every event since the page opened. A row that
        fails leaves the next one a page opened afresh."""
        with self.subTest(*name, **names):
            try:
                yield self.user
            except unittest.SkipTest:
                raise
            except BaseException:
                self.user = self.open()
                raise

    def each_kind(self, scenario):
        """Plays scenario(kind) with each pointer kind, each a row (see row) that a failure
        names: the other kinds still play. A kind this engine's driver cannot give is
        skipped with the reason."""
        for kind in POINTER_KINDS:
            with self.row(pointer=kind):
                if kind not in self.engine.pointer_kinds:
                    self.skipTest(self.engine.missing_kinds[kind])
                scenario(kind)


class Play(EngineTest):
    def test_three_discs_solved_by_each_pointer_which_the_disc_follows(self):
        def solve(kind):
            user = self.user
            user.choose_discs(3)
            for move, (disc, peg) in enumerate(THREE_DISCS_SOLUTION, 1):
                samples = user.drag(disc, peg, kind)
                self.assertFollowsPointer(samples, "disc %d by %s" % (disc, kind))
                if move < len(THREE_DISCS_SOLUTION):
                    self.assertEqual(user.counter(), str(move),
                                     "after move %d by %s" % (move, kind))
            self.assertEqual(user.answer(), ("恭喜", "恭喜您在7次移动后完成任务！！"))
            self.assertEqual(user.board(), "1: | 2: | 3: 3 2 1")
            self.assertAsNative("three discs solved by " + kind)

        self.each_kind(solve)

    def test_refused_and_returned_drops(self):
        beside_the_log = lambda u: u.js(
            "const r = document.getElementById('moveLogBox').getBoundingClientRect();"
            "return [r.left + 40, r.top + 30];")
        # (what the user does, keys first, the drag, the box it brings up)
        rows = [
            ("a wider disc onto a narrower", ["F7", "F9"], (2, 3), ("警告！", "非法移动！")),
            ("a wider disc onto a narrower, leftward", ["F7", "F8", "F7", "F9"], (2, 2),
             ("警告！", "非法移动！")),
            ("a disc back onto its own peg", [], (1, 1), None),
            ("a disc dropped over the move log box", [], (1, beside_the_log), None),
            ("the covered disc at the bottom", [], (3, 3), None),
            ("a move that is not the demonstration's next", ["F5"], (1, 2),
             ("警告", "您的移动与单步演示操作不符！")),
            ("a move during the decomposition", ["F6", "F6"], (1, 2),
             ("警告", "当前正在进行递归执行过程分解演示，不得手动移动盘子！")),
        ]
        for what, keys, (disc, to), box in rows:
            with self.row(what) as user:
                user.choose_discs(3)
                for key in keys:
                    user.press(key)
                board = user.board()
                user.drag(disc, to(user) if callable(to) else to)
                self.assertEqual(user.box(), box)
                if box:
                    self.assertEqual(user.board(), board, "the board behind the box")
                    user.answer()
                self.assertEqual(user.board(), board)
                self.assertAsNative(what)

    def test_other_buttons_do_what_they_do_on_the_desktop(self):
        # (what the user does, keys first, the drag's button, its chord, the board after)
        rows = [
            ("the right button clicked in mid-drag", [], 0, ("click", 2), START),
            ("the right button held to the end", [], 0, ("press", 2), START),
            ("the middle button clicked in mid-drag", [], 0, ("click", 1), START),
            ("a drag with the right button", [], 2, None, START),
            ("a drag with the middle button", [], 1, None, START),
            ("the left button clicked in a right-button drag", [], 2, ("click", 0), START),
            ("the right button clicked while a disc is lifted", ["F7"], 0, ("click", 2),
             "1: 3 2 1 | 2: | 3:"),
        ]
        for what, keys, button, chord, board in rows:
            with self.row(what) as user:
                user.choose_discs(3)
                for key in keys:
                    user.press(key)
                user.drag(1, 3, button=button, chord=chord)
                self.assertIsNone(user.box())
                self.assertEqual(user.board(), board)
                self.assertAsNative(what)
        with self.row("a gesture begun beside the discs, with a disc lifted") as user:
            user.choose_discs(3)
            user.press("F7")
            lifted = user.board()
            left, top, right, bottom = user.disc_place(2)
            beside = (user.origin[0] + 8, user.origin[1] + 8)
            user.pointer("mouse", [("move",) + beside, ("down", 0), ("move", left + 30, top + 10),
                                   ("down", 2), ("up", 2), ("move", left + 40, top + 12),
                                   ("up", 0)])
            self.assertEqual(user.board(), lifted, "the disc lifted by the keys was put back")
            self.assertAsNative("a gesture begun beside the discs")


class Commands(EngineTest):
    def test_each_entry_by_click_and_by_key_with_the_browsers_action_prevented(self):
        # (command, its key); three discs and one move by keys first
        rows = [("intro", "F1"), ("again", "F2"), ("minimum", "F3"), ("list", "F4"),
                ("demo", "F5"), ("decomp", "F6"), ("help", "Shift+F1"), ("hint", "F12"),
                ("undo", "Control+Z")]
        for command, key in rows:
            for by in ("click", key):
                with self.row(command=command, by=by) as user:
                    user.choose_discs(3)
                    user.press("F7")
                    user.press("F9")
                    if by == "click":
                        user.click(command)
                    else:
                        self.assertTrue(user.key_was_prevented(key),
                                        "the browser's own action for %s" % key)
                    self.assertAsNative("%s by %s" % (command, by))
                    user.answer_all()
                    self.assertAsNative("%s by %s, its boxes answered" % (command, by))
        for key in ("F7", "F8", "F9", "Escape", "Control+Y", "Control+Shift+Z", "Shift+F5",
                    "Shift+F6"):
            with self.row(key=key) as user:
                user.choose_discs(3)
                self.assertTrue(user.key_was_prevented(key), "the browser's own action for " + key)
                self.assertAsNative(key)

    def test_message_box_closes_by_enter_escape_and_its_button(self):
        for how in ("Enter", "Escape", "button"):
            with self.row(how=how) as user:
                user.choose_discs(3)
                user.press("F3")
                # Nothing but the box reacts while it is up.
                for key in ("F4", "F2", "F7"):
                    user.press(key)
                user.click("list")
                # Its text, selected, is copied but never dragged away.
                dragged = user.js("const body = document.getElementById('messageBody');"
                                  "getSelection().selectAllChildren(body);"
                                  "return body.dispatchEvent(new DragEvent('dragstart', "
                                  "{bubbles: true, cancelable: true}));")
                self.assertFalse(dragged, "a drag of the box's selected text is refused")
                self.assertEqual(user.answer(how), ("提示", "最少需要7次移动才能完成任务！"))
                self.assertIsNone(user.box())
                self.assertAsNative("the box answered by " + how)

    def test_undo_and_redo(self):
        user = self.user
        self.assertEqual(user.seen()["greyed"], ["redo", "undo"])
        user.press("Control+Z")  # greyed: nothing
        user.choose_discs(3)
        user.drag(1, 3)
        for key in ("F6", "F6", "F6", "Control+Z", "Control+Z", "Control+Y", "Control+Z",
                    "Control+Shift+Z", "Control+Z", "Control+Z", "Control+Z"):
            user.press(key)
            self.assertAsNative("after " + key)
        user.click("undo")
        user.click("redo")
        self.assertAsNative("undo and redo by their entries")

    def test_a_greyed_entrys_key_leaves_a_running_demonstration_running(self):
        user = self.user
        user.choose_discs(10)
        user.press("Shift+F5")
        self.assertIn("redo", user.seen()["greyed"])
        for step in ("Control+Y", "Control+Shift+Z", "click"):
            if step == "click":
                user.click("redo")
            else:
                user.press(step)
            self.assertIn("demo-run", user.seen()["checked"], "the run after " + step)
            moves = int(user.counter())
            user.tick()
            self.assertEqual(int(user.counter()), moves + 1, "the run's next step after " + step)
            self.assertAsNative("the run after " + step)
        user.press("Shift+F5")
        self.assertNotIn("demo-run", user.seen()["checked"])
        self.assertAsNative("the run stopped")

    def test_decomposition_runs_to_its_end(self):
        user = self.user
        user.choose_discs(4)
        user.click("speed3")
        user.click("decomp-run")
        # The 30 events of the decomposition: the first at once, the others as the run's clock
        # ticks, the last of them bringing up the congratulation.
        for _ in range(29):
            self.assertIsNone(user.box())
            user.tick()
        self.assertEqual(user.answer(), ("恭喜", "恭喜您在15次移动后完成任务！！"))
        self.assertNotIn("decomp-run", user.seen()["checked"])
        self.assertEqual(user.board(), "1: | 2: | 3: 4 3 2 1")
        self.assertAsNative("a decomposition of four discs run to its end")


class WholePage(EngineTest):
    def test_language_by_the_browser_and_by_the_address(self):
        # (the browser's languages, the query, the language spoken)
        rows = [("en-US,en", "", ENGLISH), ("zh-CN,zh", "", CHINESE),
                ("zh-CN,zh", "?lang=en", ENGLISH), ("en-US,en", "?lang=zh", CHINESE)]
        # The class's browser told each row's languages where its driver can tell it (what the
        # page then reads is checked); else a browser of each set of languages, started once.
        started = {self.languages: self.engine}
        told = False
        try:
            for languages, query, words in rows:
                with self.subTest(browser=languages, query=query):
                    read = self.engine.tell_languages(languages)
                    if read:
                        told, engine = True, self.engine
                    else:
                        if languages not in started:
                            started[languages] = engines.start(ENGINE, languages)
                        engine = started[languages]
                    user = PageUser(engine, file_url(self.page_path)).open(query, glides=False)
                    if read:
                        self.assertEqual(user.js("return navigator.languages;"), read,
                                         "the languages the page reads")
                    self.assertEqual(user.js("return document.documentElement.lang"), words.lang)
                    self.assertEqual(
                        user.js("return [...document.querySelectorAll('[aria-label]')]"
                                ".map(e => e.getAttribute('aria-label'))"
                                ".filter(n => n === arguments[0]).length", words.move_log), 1)
                    user.click("1个盘子" if words is CHINESE else "1 disc")
                    user.press("F7")
                    user.press("F9")
                    self.assertEqual(user.answer("Enter"), ONE_DISC_SOLVED[words.lang])
                    captions = [c[0] for c in user.seen()["captions"]]
                    self.assertEqual(captions, [words.peg.format(p=p) for p in (1, 2, 3)])
        finally:
            if told:
                self.engine.tell_languages(self.languages)
            for engine in started.values():
                if engine is not self.engine:
                    engine.quit()

    def test_board_laid_out_again_as_the_window_changes_size(self):
        user = self.user
        user.choose_discs(3)
        user.drag(1, 3)
        try:
            for size in [(1000, 640), (1600, 900), (1280, 800)]:
                client = user.resize(*size)
                self.assertAsNative("the window at %dx%d (client %dx%d)" % (size + client))
            user.press("F3")
            user.resize(1100, 700)
            user.answer()
            self.assertAsNative("resized while a box was up")
            user.resize(300, 300)
            self.assertAsNative("too small a window")
        finally:
            self.engine.resize(*engines.WINDOW_SIZE)

    def test_menus_open_and_choose_under_the_pointer(self):
        user = self.user
        for name in ("开始游戏", "选择盘数", "3个盘子"):
            x, y = user.js(
                "const e = [...document.querySelectorAll('#menubar [role^=menuitem]')].find(e =>"
                " e.querySelector('.label').textContent === arguments[0]);"
                "const r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];",
                name)
            user.pointer("mouse", [("move", x, y), ("down", 0), ("up", 0)], note=False)
        user.note("command discs3")
        self.assertEqual(user.board(), START)
        self.assertFalse(user.js("return [...document.querySelectorAll('#menubar [role=menu]')]"
                                 ".some(m => !m.hidden)"), "a menu stayed open")
        self.assertAsNative("three discs chosen through the menus")


# Beside each text box, a text area of the same size and face that is given the box's whole log
# at every update, its caret and view put where the page puts the box's (its own call,
# showBoxEnd, tells where): what a box shows when its whole text is written each time. The
# text areas are hidden from the eye and from screen readers.
MIRROR_BOXES_JS = """
window.kestromMirrors = {};
for (const [number, id] of [[5, 'moveLogBox'], [6, 'strategyBox']]) {
  const mirror = document.createElement('textarea');
  mirror.className = 'box';
  mirror.setAttribute('aria-hidden', 'true');
  document.getElementById('client').append(mirror);
  kestromMirrors[number] = {box: document.getElementById(id), mirror, written: null};
}
const show = KestromPage.showBoxEnd;
KestromPage.showBoxEnd = function (box, end) {
  show.call(this, box, end);
  kestromMirrors[box].written = end;
};
"""
# The mirrors given the logs the game code shows, where a box was written since the last look,
# and each box beside its mirror: its text as read, as drawn, and its caret, selection and view.
BOXES_BESIDE_MIRRORS_JS = """
const [logs, selections] = arguments;
const seen = {};
for (const [number, name] of [[5, 'log'], [6, 'strategy']]) {
  const m = kestromMirrors[number], box = m.box, mirror = m.mirror;
  mirror.style.cssText = box.style.cssText + '; visibility: hidden; z-index: -1';
  if (m.written !== null) {
    mirror.value = logs[name];
    const at = m.written ? mirror.value.length : 0;
    mirror.setSelectionRange(at, at);
    mirror.scrollTop = m.written ? mirror.scrollHeight : 0;
    m.written = null;
  }
  if (selections[name]) {
    box.focus();
    box.setSelectionRange(...selections[name]);
    mirror.setSelectionRange(...selections[name]);
    mirror.scrollTop = box.scrollTop;
  }
  const place = (e) => [e.value, e.selectionStart, e.selectionEnd, e.scrollTop, e.scrollHeight,
                        e.clientHeight];
  seen[name] = {box: place(box), mirror: place(mirror), drawn: box.innerText};
}
return seen;
"""
# What the browser gives the clipboard when the user copies the box's selection.
WATCH_COPY_JS = """
window.kestromCopied = null;
document.addEventListener('copy', (e) => {
  kestromCopied = e.clipboardData.getData('text/plain');
}, {once: true});
"""


class LongLogs(EngineTest):
    def seen_beside(self, selections=None):
        """Each box, and its text area given the whole log, once the page has settled."""
        native = self.user.expected_now()
        logs = {name: native[name] for name in ("log", "strategy")}
        return logs, self.user.js(BOXES_BESIDE_MIRRORS_JS, logs, selections or {})

    def accessible_values(self):
        """Each box's role and value as the browser tells a screen reader, where its driver can
        ask (Chromium's DevTools protocol)."""
        driver = getattr(self.engine, "driver", None)
        if not hasattr(driver, "execute_cdp_cmd"):
            return None
        document = driver.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
        told = {}
        for name, id in (("log", "moveLogBox"), ("strategy", "strategyBox")):
            node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": document, "selector": "#" + id})
            ax = driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                        {"nodeId": node["nodeId"], "fetchRelatives": False})["nodes"][0]
            told[name] = (ax["role"]["value"], ax.get("value", {}).get("value"))
        return told

    def test_long_logs_read_as_a_whole_assignment_leaves_them(self):
        # 10 discs, 1,020 steps of the demonstration (the keys handed to the page as the browser
        # hands them, for speed), then the moments below, each played on from the one before:
        # (moment, what the user does, a selection made in a box afterwards; the selections
        # cross the boundaries of the boxes' runs of lines, every 64 lines).
        user = self.user
        user.choose_discs(10)
        user.js(MIRROR_BOXES_JS)

        def keys(key, count):
            user.js("for (let i = 0; i < arguments[1]; i++) document.dispatchEvent(new"
                    " KeyboardEvent('keydown', {key: arguments[0], bubbles: true, cancelable: true}));",
                    key, count)
            user.events += ["key " + key] * count
            user.settle()

        keys("F5", 1020)

        def run():
            user.click("speed3")
            user.press("Shift+F5")
            user.tick()

        def run_to_its_end():
            user.tick()
            user.tick()
            self.assertEqual(user.answer(), ("恭喜", "恭喜您在1023次移动后完成任务！！"))

        moments = [
            ("1,020 single steps", lambda: None, {"log": (1300, 1700)}),
            ("a run", run, {}),
            ("a run to its end", run_to_its_end, {}),
            ("an undo", lambda: user.press("Control+Z"), {"log": (20000, 20040)}),
            ("a listing", lambda: user.click("list"), {"strategy": (0, 0)}),
            ("a new game", lambda: user.choose_discs(10), {}),
            ("a listing in the new game", lambda: user.click("list"), {"strategy": (2800, 3000)}),
            ("300 steps of a decomposition, its open calls tinted", lambda: keys("F6", 300),
             {"strategy": (1300, 1700)}),
            ("an undo of one", lambda: user.press("Control+Z"), {}),
        ]
        for moment, act, selections in moments:
            with self.subTest(moment=moment):
                act()
                self.assertAsNative(moment)
                logs, seen = self.seen_beside(selections)
                for name, box in seen.items():
                    self.assertEqual(box["box"], box["mirror"],
                                     "%s, the %s box: [text, selection start and end, scroll, "
                                     "its height, the height shown] as its whole text written gives"
                                     % (moment, name))
                    self.assertEqual(box["drawn"], logs[name], "%s, the %s box as drawn" % (moment, name))
                told = self.accessible_values()
                if told:
                    self.assertEqual(told, {name: ("textbox", logs[name]) for name in logs},
                                     "%s: what a screen reader is told" % moment)
                for name, (start, end) in selections.items():
                    if start == end:
                        continue
                    user.js(WATCH_COPY_JS)
                    user.perform([{"type": "key", "id": "keyboard", "actions": key_actions("Control+c")}])
                    self.assertEqual(user.js("return kestromCopied;"), logs[name][start:end],
                                     "%s: copied from the %s box" % (moment, name))
                user.js("document.activeElement.blur();")


def main():
    global ENGINE, PAGE_FILE, REPLAY
    args = sys.argv[1:]
    if len(args) < 3 or args[0] not in engines.ENGINES or not os.path.isfile(args[1]):
        sys.exit("usage: %s chromium|firefox|webkit <kestrom.html> <web_page_replay> "
                 "[unittest options]" % sys.argv[0])
    ENGINE, PAGE_FILE, REPLAY = args[:3]
    unittest.main(module="__main__", argv=[sys.argv[0], "-v"] + args[3:],
                  testLoader=OrderedLoader(*order_from_environment()))


if __name__ == "__main__":
    main()
