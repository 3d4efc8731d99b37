#!/usr/bin/python3
"""Pupils' own programs in the page, in one engine (engines.py), as a pupil and a screen reader
meet them: 练习 › 写程序 (Ctrl+F7) and its panel beside the board, the editor 代码 and the result
line 运行结果 found by their roles and names; typing with the editor's own indent and undo while
the game's keys still play; the right recursion run in the page's Python giving the same record
as the desktop's python3 gives with the same harness; a loop ended by 停止 and by the time limit
(on the test's clock), each followed by a run that works; the record then played on the board a
move a tick of the test's clock, with its output, its result line and the program's line it
speaks of marked, as the game tells them; the program kept over a reload and
carried by 复制链接; a link whose program cannot be read refused with a box, changing nothing.

Usage: program_test.py <engine> <kestrom.html> [unittest options]
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

import engines
from kestrom_page import OrderedLoader, copy_alone, file_url, order_from_environment
from page_user import CLOCKS_THEN_SEEN_JS, SEEN_JS, PageUser

ENGINE = None
PAGE_FILE = None
HARNESS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "game",
                       "program_harness.py")

RIGHT_RECURSION = """def tolvar(n, a, b, c):
    if n == 1:
        move(a, c)
    else:
        tolvar(n - 1, a, c, b)
        move(a, c)
        tolvar(n - 1, b, a, c)


tolvar(discs, 1, 2, 3)
"""
# Runs a moment where the harness sees its lines (so that the page hears where it stands), then
# stays inside one long call of the interpreter's, where no line of the pupil's is reached: only
# 停止 or the page's own time limit ends it.
ENDLESS = """import time
start = time.ticks_ms()
while time.ticks_diff(time.ticks_ms(), start) < 300:
    pass
sum(range(10 ** 9))
"""
PROGRAM_KEY = "kestrom/program/text"
LINK_TITLE = "无法打开准备好的练习"
TOO_LONG = "链接里的程序太长，读不出来。页面没有改变。"
GARBLED = "链接里的程序读不出来：链接可能没有复制完整，或被改动过。页面没有改变。"
STOPPED, RUNNING = "程序已停止。", "正在运行……"
TOO_QUIET = "程序运行太久，3秒内没有移动盘子，已被停止。"


def solved(moves):
    return "恭喜您在%d次移动后完成任务！！" % moves

# The panel as a screen reader finds it: the region named 写程序, the one text box named 代码 in
# it, the one status named 运行结果, and the buttons; the editor's lines as they are drawn.
PANEL_JS = """
const named = (role, name) => [...document.querySelectorAll('[role=' + role + ']')]
  .filter(e => e.getAttribute('aria-label') === name);
const regions = named('region', '写程序'), editors = named('textbox', '代码');
const results = named('status', '运行结果');
const region = regions[0], editor = editors[0], result = results[0];
const entry = [...document.querySelectorAll('#menubar [data-command]')]
  .filter(e => e.querySelector('.label').textContent === '写程序');
return {
  regions: regions.length, editors: editors.length, results: results.length,
  shown: !!region && region.getClientRects().length > 0,
  editorInPanel: !!region && !!editor && region.contains(editor),
  multiline: editor ? editor.getAttribute('aria-multiline') : null,
  focused: !!editor && editor.contains(document.activeElement),
  live: result ? result.getAttribute('aria-live') : null,
  result: result ? result.textContent : null,
  buttons: region ? [...region.querySelectorAll('button')].map(b => [b.textContent, b.disabled])
                  : [],
  checked: entry.length === 1 && entry[0].getAttribute('aria-checked') === 'true',
  text: editor ? [...editor.querySelectorAll('.cm-line')].map(l => l.textContent).join('\\n')
               : null,
  client: document.getElementById('client').clientWidth,
  fontSize: editor ? parseFloat(getComputedStyle(editor).fontSize) : null,
  marked: editor ? [...editor.querySelectorAll('.cm-line[aria-current=true]')].map(l => l.textContent)
                 : null,
  output: (() => { const o = document.getElementById('programOutput');
                   return o.hidden ? null : [o.getAttribute('aria-label'), o.textContent]; })(),
};
"""
EDITOR_READY_JS = "return document.documentElement.dataset.programEditor === 'ready';"
CLICK_JS = """
const b = [...document.querySelectorAll('#programPanel button')]
  .filter(b => b.textContent === arguments[0]);
if (b.length === 1) b[0].click();
return b.length;
"""
RECORD_JS = "return KestromPage.programRecord();"


def desktop_record(program, discs):
    """What the desktop's python3 writes running `program` with the same harness."""
    with open(HARNESS, encoding="utf-8") as f:
        harness = f.read()
    done = subprocess.run(["/usr/bin/python3", "-I", "-c", harness, str(discs)],
                          input=program.encode("utf-8"), capture_output=True, check=True)
    return done.stdout.decode("utf-8")


def timeless(record):
    """A record without its "line" events, which say where the program stands whenever nothing
    else was told for 100 ms: how many there are depends on the machine's speed."""
    return [line for line in record.split("\n") if not line.startswith("line\t")]


def link(discs=None, program=None, raw=None):
    fields = []
    if discs:
        fields.append("discs=%d" % discs)
    if program is not None:
        # as the page writes it: encodeURIComponent
        fields.append("program=" + urllib.parse.quote(program, safe="-_.!~*'()"))
    if raw is not None:
        fields.append(raw)
    return "#" + "&".join(fields)


class ProgramTest(unittest.TestCase):
    """One browser of the engine for the whole class, the page copied alone into an empty folder;
    each test opens it afresh with no program kept."""

    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="kestrom-page-")
        cls.page_path = copy_alone(PAGE_FILE, cls.folder)
        cls.engine = engines.start(ENGINE)

    @classmethod
    def tearDownClass(cls):
        cls.engine.quit()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def open(self, address="", kept=None):
        """The page opened at `address` for a user whose browser keeps `kept` as the program (or
        none), the page's timers on the test's clock."""
        user = PageUser(self.engine, file_url(self.page_path))
        user.open(glides=False)
        user.js("localStorage.removeItem(arguments[0]);"
                "if (arguments[1] !== null) localStorage.setItem(arguments[0], arguments[1]);",
                PROGRAM_KEY, kept)
        return self.reload(user, address)

    def reload(self, user, address):
        """The page loaded again at `address`, with what the browser keeps for it."""
        self.engine.open("about:blank")
        user.load(address)
        user.js(CLOCKS_THEN_SEEN_JS)
        return user

    def discs_shown(self, user):
        return len(user.js(SEEN_JS)["discs"])

    def panel(self, user):
        return user.js(PANEL_JS)

    def wait_for_editor(self, user):
        user.wait_until(lambda: user.js(EDITOR_READY_JS), "the editor to be unpacked")

    def run_program(self, user):
        """运行 clicked; waits for the run to end and its record to play, and gives the result
        line."""
        self.assertEqual(user.js(CLICK_JS, "运行"), 1)
        return self.wait_for_result(user)

    def wait_for_result(self, user):
        """Waits for the run to end, then plays its record on the board, a move each time the
        test's clock fires the page's pace, until the result line tells how it ended."""
        user.wait_until(lambda: self.panel(user)["buttons"][0] == ["运行", False],
                        "the run to end", seconds=60)
        for _ in range(5000):
            result = self.panel(user)["result"]
            if result not in ("", RUNNING):
                return result
            if user.box():  # the congratulation of a move that solved the puzzle
                user.answer()
            elif user.js("return window.kestromClock.fire();") is False:
                time.sleep(0.02)
        self.fail("the record never played to its end")

    def test_panel_editor_and_result_line_as_a_screen_reader_finds_them(self):
        user = self.open()
        user.choose_discs(3)
        board_alone = self.panel(user)["client"]
        user.press("Control+F7")
        self.wait_for_editor(user)
        seen = self.panel(user)
        self.assertEqual((seen["regions"], seen["editors"], seen["results"]), (1, 1, 1))
        self.assertTrue(seen["shown"] and seen["editorInPanel"] and seen["checked"], seen)
        self.assertEqual(seen["multiline"], "true")
        self.assertTrue(seen["focused"], "the editor has the focus as the panel opens")
        self.assertEqual((seen["live"], seen["result"]), ("polite", ""))
        self.assertEqual(seen["buttons"], [["运行", False], ["停止", True], ["单步运行", False]])
        self.assertLess(seen["client"], board_alone, "the board makes room for the panel")
        self.assertIn("def tolvar(n, a, b, c):", seen["text"])
        self.assertIn("（现在是 3 个）", seen["text"])
        user.press("Control+=")  # 放大: the editor's text grows with the page's
        self.assertAlmostEqual(self.panel(user)["fontSize"] / seen["fontSize"], 1.25, places=2)
        user.press("Control+0")
        user.press("Control+F7")
        seen = self.panel(user)
        self.assertFalse(seen["shown"] or seen["checked"], seen)
        self.assertEqual(seen["client"], board_alone)

    def test_typing_indents_and_undoes_in_the_editor_while_game_keys_still_play(self):
        user = self.open("#discs=3")
        user.press("Control+F7")
        self.wait_for_editor(user)
        user.press("Control+a")
        user.perform([{"type": "key", "id": "keyboard",
                       "actions": engines.text_actions("def f(n):") + engines.key_actions("Enter")
                       + engines.text_actions("return n")}])
        self.assertEqual(self.panel(user)["text"], "def f(n):\n    return n",
                         "a new line after ':' is indented by four spaces")
        user.press("Control+Home")
        user.press("Tab")
        self.assertEqual(self.panel(user)["text"], "    def f(n):\n    return n", "Tab indents")
        # The peg keys play while the editor has the focus; Ctrl+Z there takes back typing, not
        # the move.
        user.press("F7")
        user.press("F9")
        self.assertEqual(user.js("return document.getElementById('moveCounter').textContent;"),
                         "1")
        user.press("Control+z")
        seen = self.panel(user)
        self.assertEqual(seen["text"], "def f(n):\n    return n")
        self.assertEqual(user.js("return document.getElementById('moveCounter').textContent;"),
                         "1")
        self.assertTrue(seen["focused"])
        user.press("Escape")
        user.press("Tab")
        self.assertFalse(self.panel(user)["focused"], "Escape then Tab leaves the editor")

    def test_the_right_recursion_gives_the_desktops_record(self):
        # discs chosen by the link, or none chosen yet: the program runs with three, as in the
        # window
        for chosen, discs in ((3, 3), (4, 4), (None, 3)):
            with self.subTest(chosen=chosen):
                user = self.open(link(chosen, RIGHT_RECURSION))
                self.wait_for_editor(user)
                seen = self.panel(user)
                self.assertTrue(seen["shown"])
                self.assertEqual(seen["text"], RIGHT_RECURSION)
                user.press("Control+Enter")
                self.assertEqual(self.wait_for_result(user), solved(2 ** discs - 1))
                self.assertEqual(user.take_boxes(), [("恭喜", solved(2 ** discs - 1))],
                                 "the last move solved the puzzle, as the user's own would")
                seen = user.js(SEEN_JS)
                self.assertEqual(seen["counter"], str(2 ** discs - 1))
                pegs = [p[0] + p[2] / 2 for p in seen["pegs"]]
                for disc, place in seen["discs"].items():
                    middle = place[0] + place[2] / 2
                    self.assertAlmostEqual(middle, pegs[2], delta=1.5, msg="disc %s" % disc)
                record = user.js(RECORD_JS)
                self.assertEqual(timeless(record),
                                 timeless(desktop_record(RIGHT_RECURSION, discs)))
                self.assertEqual(record.split("\n")[0], "start\t1\t%d" % discs)
                self.assertEqual(sum(line.startswith("move\t") for line in record.split("\n")),
                                 2 ** discs - 1)
                self.assertEqual(self.panel(user)["buttons"],
                                 [["运行", False], ["停止", True], ["单步运行", False]])

    def test_a_loop_ended_by_stop_or_by_the_time_limit_and_a_run_after_it(self):
        for how, result in (("停止", STOPPED), ("clock", TOO_QUIET)):
            with self.subTest(ended_by=how):
                user = self.open(link(3, ENDLESS))
                self.wait_for_editor(user)
                self.assertEqual(user.js(CLICK_JS, "运行"), 1)
                # Under way: the harness has said where the program stands.
                user.wait_until(lambda: "\nline\t" in user.js(RECORD_JS), "the loop to run")
                self.assertEqual(self.panel(user)["buttons"],
                                 [["运行", True], ["停止", False], ["单步运行", True]])
                # The page answers while the program loops: a move by the peg keys.
                user.press("F7")
                user.press("F9")
                self.assertEqual(user.js(SEEN_JS)["counter"], "1")
                if how == "停止":
                    self.assertEqual(user.js(CLICK_JS, "停止"), 1)
                else:  # the 3 s without a move, on the test's clock (the editor's own
                    # timers, held too, fire on the way)
                    fired = []
                    while not fired or fired[-1] not in (3000, False):
                        fired.append(user.js("return window.kestromClock.fire();"))
                    self.assertEqual(fired[-1], 3000, fired)
                told = self.wait_for_result(user)
                if how == "停止":
                    self.assertEqual(told, result)
                else:  # and where the program stood as its time ran out
                    self.assertRegex(told, "^" + re.escape(result) + "它当时在第[345]行。$")
                self.assertEqual(self.panel(user)["buttons"],
                                 [["运行", False], ["停止", True], ["单步运行", False]])
                user.js("KestromPage.setProgram(arguments[0]);", RIGHT_RECURSION)
                self.assertEqual(self.run_program(user), solved(7))
                self.assertEqual(timeless(user.js(RECORD_JS)),
                                 timeless(desktop_record(RIGHT_RECURSION, 3)))

    def test_a_record_plays_on_the_board_and_its_end_is_told_as_the_game_tells_it(self):
        # (program, the counter after the play, the result line, the marked line's text, the
        # output shown)
        rows = [
            ("move(1, 3)\nmove(1, 2)\nmove(3, 2)\n", "3",
             "程序运行完了，但盘子还没有全部移到3号柱：1号柱上是3，2号柱上是2、1，3号柱是空的。",
             None, None),
            ("def tolvar(n, a, b, c):\n    if n == 1:\n        move(a, 4)\n    else:\n"
             "        tolvar(n - 1, a, c, b)\n\n\ntolvar(discs, 1, 2, 3)\n", "",
             "第3行，tolvar(1,1,2,3) 中的 move(1, 4)：没有4号柱，柱子只有1、2、3号。",
             "        move(a, 4)", None),
            ("for k in range(3):\n    print('第', k)\nmove(1, 3)\nx = 1 / 0\n", "1",
             None, "x = 1 / 0", ["输出", "第 0\n第 1\n第 2\n"]),
        ]
        user = self.open(link(3, ""))
        self.wait_for_editor(user)
        for program, counter, result, marked, output in rows:
            with self.subTest(program=program.split("\n")[0]):
                user.js("KestromPage.setProgram(arguments[0]);", program)
                told = self.run_program(user)
                if result is not None:
                    self.assertEqual(told, result)
                else:
                    self.assertTrue(told.startswith("第4行出错：除以零。（"), told)
                self.assertEqual(user.js(SEEN_JS)["counter"], counter)
                seen = self.panel(user)
                self.assertEqual(seen["marked"], [marked] if marked else [])
                self.assertEqual(seen["output"], output)
        # 单步运行 runs the program and plays its first move, then a move a press; 停止 ends the
        # play where it stands; the next press runs the program again from the start.
        user.js("KestromPage.setProgram(arguments[0]);", RIGHT_RECURSION)
        counter = lambda: user.js(SEEN_JS)["counter"]
        played = lambda: (lambda p: p["buttons"][0] == ["运行", False] and p["result"] == RUNNING)(
            self.panel(user))
        user.press("Control+F8")
        user.wait_until(played, "the run to end and its first move to be played")
        self.assertEqual(counter(), "1")
        user.press("Control+F8")
        self.assertEqual((counter(), self.panel(user)["result"]), ("2", RUNNING))
        for _ in range(20):  # whatever the page's timers do, the play waits for the next press
            if user.js("return window.kestromClock.fire();") is False:
                break
        self.assertEqual(counter(), "2", "a record played by 单步运行 waits for the next press")
        user.press("Control+.")
        self.assertEqual((counter(), self.panel(user)["result"]), ("2", STOPPED))
        user.press("Control+F8")
        user.wait_until(played, "a new run's first move")
        self.assertEqual(counter(), "1")

    def test_the_program_is_kept_over_a_reload(self):
        user = self.open("#discs=3", kept="x = 1\n")
        user.press("Control+F7")
        self.wait_for_editor(user)
        self.assertEqual(self.panel(user)["text"], "x = 1\n")
        user.press("Control+End")
        user.perform([{"type": "key", "id": "keyboard", "actions": engines.text_actions("y = 2")}])
        self.reload(user, "#discs=3")
        self.assertFalse(self.panel(user)["shown"])
        user.press("Control+F7")
        self.wait_for_editor(user)
        self.assertEqual(self.panel(user)["text"], "x = 1\ny = 2")
        self.assertEqual(user.js("return localStorage.getItem(arguments[0]);", PROGRAM_KEY),
                         "x = 1\ny = 2")

    def test_copy_link_carries_the_program_and_opens_it_again(self):
        program = "# 汉字 & 100% = ok\nmove(1, 3)\n"
        user = self.open("#discs=2", kept=program)
        user.press("Control+F7")
        self.wait_for_editor(user)
        user.click("复制链接")
        if user.box():  # a browser that refuses the clipboard shows the link
            user.answer()
        fragment = user.js("return location.hash;")
        self.assertEqual(fragment, link(2, program))
        again = self.open(fragment)
        self.wait_for_editor(again)
        seen = self.panel(again)
        self.assertTrue(seen["shown"] and seen["checked"])
        self.assertEqual(seen["text"], program)
        self.assertEqual(self.discs_shown(again), 2)

    def test_a_link_whose_program_cannot_be_read_changes_nothing(self):
        cases = [
            ("broken escape", "program=%ZZ", GARBLED),
            ("not UTF-8", "program=%E4%B8", GARBLED),
            ("two programs", "program=a&program=b", GARBLED),
            ("too long", "program=" + "a" * 30001, TOO_LONG),
        ]
        kept = "kept = 1\n"
        for name, field, why in cases:
            with self.subTest(name):
                user = self.open(link(4, raw=field), kept=kept)
                user.wait_until(user.box, "the box saying why")
                self.assertEqual(user.answer(), (LINK_TITLE, why))
                self.assertFalse(self.panel(user)["shown"])
                self.assertEqual(self.discs_shown(user), 0, "the start-up board stays")
                self.assertEqual(
                    user.js("return localStorage.getItem(arguments[0]);", PROGRAM_KEY), kept)


def main():
    global ENGINE, PAGE_FILE
    if len(sys.argv) < 3 or sys.argv[1] not in engines.ENGINES:
        sys.exit(__doc__)
    ENGINE, PAGE_FILE = sys.argv[1], sys.argv[2]
    order, seed = order_from_environment()
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], testLoader=OrderedLoader(order, seed))


if __name__ == "__main__":
    main()
