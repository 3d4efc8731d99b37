#!/usr/bin/python3
"""Practice in the page, as a pupil and a screen reader meet it: the Practice menu and its keys;
following the recursion with slips by the peg keys and by the mouse, each disc gliding back on
the test's clock and the practice line (role=status) saying why; a hint and the summary box;
random positions from a seed, the same as the game code's; the prepared moment of the page's
address, good and malformed; the board's link copied; what ends a practice; the line's room and
its text size. Chinese and English.

Run as `practice_test.py <kestrom.html> <web_game_texts>`.
"""

import re

import kestrom_page
from kestrom_page import CHINESE, ENGLISH, LANGUAGES, PageTest
from view_test import ClockedPage

START = "1: | 2: | 3:"  # the start-up board: no disc count chosen yet

# The practice line as a screen reader finds it: the polite live region of role status that is
# not the named move counter; its text, and the room and text size it has on the screen.
PRACTICE_LINE_JS = """
const lines = [...document.querySelectorAll('[role=status]')].filter(
  e => e.getAttribute('aria-live') === 'polite' && !e.hasAttribute('aria-label'));
if (lines.length !== 1) return {count: lines.length};
const e = lines[0], client = document.getElementById('client');
return {count: 1, text: e.textContent, height: e.getBoundingClientRect().height,
        fontSize: parseFloat(getComputedStyle(e).fontSize),
        clientHeight: client.clientHeight, clientWidth: client.clientWidth,
        pageHeight: innerHeight, lineTop: e.getBoundingClientRect().top,
        clientBottom: client.getBoundingClientRect().bottom};
"""

# Waits for the page to have laid the board out again after the client area changed size.
SETTLED_JS = """
return new Promise(r => setTimeout(() => requestAnimationFrame(() => setTimeout(r))));
"""


def line_of(page):
    seen = page.js(PRACTICE_LINE_JS)
    if seen["count"] != 1:
        raise AssertionError("%d practice lines (polite live regions of role status)" % seen["count"])
    return seen


def practice_line(page):
    return line_of(page)["text"]


def open_at(page, address, words=CHINESE):
    """Opens the page afresh at `address` ("?lang=en#discs=4"): a new document even where only the
    fragment differs from the page open now."""
    page.driver.get("about:blank")
    page.words = words
    return page.open(address)


def pegs_of(page):
    """The board as the peg of each disc, smallest first ("13312"), read as a screen reader reads
    the discs; checks that each peg holds its discs largest at the bottom."""
    place = {}
    levels = {1: [], 2: [], 3: []}
    for d, seen in page.discs().items():
        m = re.fullmatch(page.words.place, seen["place"] or "")
        if not m:
            raise AssertionError("disc %d is described as %r" % (d, seen["place"]))
        place[d] = int(m[1])
        levels[int(m[1])].append((int(m[2]), d))
    for p, stack in levels.items():
        discs = [d for _, d in sorted(stack)]
        if discs != sorted(discs, reverse=True) or [k for k, _ in sorted(stack)] != list(
            range(1, len(stack) + 1)
        ):
            raise AssertionError("peg %d holds %s (level, disc)" % (p, sorted(stack)))
    return "".join(str(place[d]) for d in sorted(place))


def boxes_in_turn(page, count):
    """Answers `count` boxes that come up one right after the other, each by its button; returns
    them as (title, body)."""
    seen = []
    for _ in range(count):
        box = page.read_box()
        page.js("document.getElementById('messageOk').click();")
        page.wait_until(lambda: not page.box_up() or page.read_box() != box, "the next box")
        seen.append(box)
    page.wait_until(lambda: not page.box_up(), "the last box to close")
    return seen


def hint_count(page):
    """The least moves left, as the hint (F12) tells them; the hint's box is answered."""
    page.press("F12")
    title, body = page.answer()
    return int(re.search(r"(\d+)(?:次移动| moves? )", body)[1])


def native_positions(discs, seed):
    """The five positions the game code draws at `discs` from a generator seeded with `seed`."""
    out = kestrom_page.native_run(["random", str(discs), str(seed)], text=True)
    return re.findall(r"^position \d+ \d+\n(\d+)$", out, re.M)


def recursion(n, source=1, via=2, target=3):
    """The recursion's moves for n discs, as (disc, from, to)."""
    if n == 0:
        return []
    return (recursion(n - 1, source, target, via) + [(n, source, target)]
            + recursion(n - 1, via, source, target))


PEG_KEYS = {1: "F7", 2: "F8", 3: "F9"}

# Four discs followed: three slips (two by the peg keys, one by the mouse), a move against the
# rules, which is no slip, and a hint. Each row: (what the pupil does, the practice line after
# it in Chinese and in English; None where the row brings up a box).
LINE_TWO_ONE = ("现在是 tolvar(2,1,2,3) 的第①步：先把上面1个盘子从1号柱移到2号柱",
                "Now tolvar(2,1,2,3) is in its step ①: first the top 1 discs from peg 1 to peg 2")
LINE_TWO_TWO = ("现在是 tolvar(2,1,2,3) 的第②步：再把2号盘子从1号柱移到3号柱",
                "Now tolvar(2,1,2,3) is in its step ②: then disc 2 from peg 1 to peg 3")
LINE_TWO_THREE = ("现在是 tolvar(2,1,2,3) 的第③步：最后把1个盘子从2号柱移到3号柱",
                  "Now tolvar(2,1,2,3) is in its step ③: last the 1 discs from peg 2 to peg 3")
FOLLOW_SCENARIO = [
    (("keys", 1, 3), LINE_TWO_ONE, "slip"),
    (("keys", 1, 2), ("", ""), "move"),
    (("mouse", 1, 3), LINE_TWO_TWO, "slip"),
    (("hint",), LINE_TWO_TWO, "hint"),
    (("mouse", 2, 3), ("", ""), "move"),
    (("keys", 2, 1), LINE_TWO_THREE, "slip"),
    (("keys", 1, 3), LINE_TWO_THREE, "illegal"),  # disc 3 onto disc 2
]
FOLLOW_BOXES = {
    "zh": {
        "hint": ("提示", "下一步：把第2号盘子从1号柱移到3号柱。从现在起最少还需14次移动。"),
        "illegal": ("警告！", "非法移动！"),
        "end": [("恭喜", "恭喜您在15次移动后完成任务！！"),
                ("练习结果", "跟着递归走完了：一共走了15步（最少需要15步），其中12步一次走对，"
                            "走错3次，看了1次提示。")],
    },
    "en": {
        "hint": ("Hint", "Next: move disc 2 from peg 1 to peg 3. From here at least 14 moves are "
                         "still needed."),
        "illegal": ("Warning!", "Not allowed: a disc can never go on a smaller disc!"),
        "end": [("Well done", "Well done! You solved the puzzle in 15 moves!"),
                ("Practice result", "You followed the recursion to the end. Moves made: 15 (the "
                                    "least: 15). Right at the first try: 12. Moves taken back: 3. "
                                    "Hints: 1.")],
    },
}


class Follow(ClockedPage):
    def act(self, action):
        page = self.page
        if action[0] == "keys":
            page.press(PEG_KEYS[action[1]])
            page.press(PEG_KEYS[action[2]])
        elif action[0] == "mouse":
            page.drag(action[1], action[2])
        else:
            page.press("F12")

    def follow_four_discs(self, lang):
        page = self.page.open_in(lang)
        page.choose_discs(4)
        page.press("Control+F6")
        self.assertEqual(practice_line(page), "")
        moves = recursion(4)
        made = 0
        for action, lines, kind in FOLLOW_SCENARIO:
            before = page.board()
            self.started()
            self.act(action)
            with self.subTest(lang=lang, action=action):
                if kind in ("hint", "illegal"):
                    self.assertEqual(page.answer(), FOLLOW_BOXES[lang][kind])
                glided = self.started()
                if kind == "slip":
                    # The disc glides back on the test's clock: it is in the air until the
                    # clock moves, and then lands on its peg.
                    self.assertTrue(glided, "the disc glides back")
                    disc = glided[-1]
                    if action[0] == "mouse":
                        self.assertEqual(disc, action[1])
                    self.assertTrue(self.drawn()[disc]["gliding"], "in the air")
                    self.land()
                    self.assertFalse(self.drawn()[disc]["gliding"])
                self.land()
                if kind == "move":
                    made += 1
                    disc, source, target = moves[made - 1]
                    self.assertEqual((disc if action[0] == "mouse" else source, target),
                                     action[1:], "the recursion's move")
                    self.assertEqual(page.counter(), str(made))
                else:
                    self.assertEqual(page.board(), before, "the board as it was")
                    self.assertEqual(page.drawn_board(), before, "drawn as it was")
                self.assertEqual(practice_line(page), lines[0 if lang == "zh" else 1])
        for disc, source, target in moves[made:]:
            page.press(PEG_KEYS[source])
            page.press(PEG_KEYS[target])
            if (disc, source, target) != moves[-1]:
                self.assertEqual(practice_line(page), "")
        self.assertEqual(boxes_in_turn(page, 2), FOLLOW_BOXES[lang]["end"])
        self.assertEqual(page.board(), "1: | 2: | 3: 4 3 2 1")
        self.assertEqual(line_of(page)["text"], "")

    def test_four_discs_with_three_slips_a_move_against_the_rules_and_a_hint(self):
        for lang in ("zh", "en"):
            self.follow_four_discs(lang)

    def test_a_step_taken_back_clears_the_slips_words(self):
        page = self.page
        page.choose_discs(3)
        page.press("Control+F6")
        page.press("F7")
        page.press("F9")  # the recursion's first move: disc 1 to peg 3
        page.press("F7")
        page.press("F9")  # disc 2 onto disc 1: against the rules
        page.answer()
        page.press("F7")
        page.press("F8")  # disc 2 to peg 2: the move due
        page.press("F9")
        page.press("F7")  # disc 1 back to peg 1: a slip
        self.land()
        self.assertEqual(practice_line(page),
                         "现在是 tolvar(2,1,3,2) 的第③步：最后把1个盘子从3号柱移到2号柱")
        page.press("Control+z")  # the move of disc 2 taken back
        self.assertEqual(practice_line(page), "")
        self.land()
        self.assertEqual(page.board(), "1: 3 2 | 2: | 3: 1")


class LeavingPractice(PageTest):
    def test_each_described_command_ends_the_practice_and_its_line_goes(self):
        # (what ends it, the counter after it)
        rows = [("F2", ""), ("disc count", ""), ("F4", ""), ("F5", "1"), ("F6", "")]
        for start in ("Control+F6", "Control+F5"):
            for leave, counter in rows:
                with self.subTest(start=start, leave=leave):
                    page = self.page
                    page.choose_discs(3)
                    page.press(start)
                    if start == "Control+F6":
                        page.press("F7")
                        page.press("F8")  # a slip
                    self.assertNotEqual(practice_line(page), "")
                    self.assertGreater(line_of(page)["height"], 0)
                    if leave == "disc count":
                        page.choose_discs(3)
                    else:
                        page.press(leave)
                    page.js(SETTLED_JS)
                    self.assertEqual(line_of(page)["text"], "")
                    self.assertEqual(line_of(page)["height"], 0)
                    self.assertEqual(page.counter(), counter)


class RandomPositions(PageTest):
    def test_seeded_positions_are_the_game_codes_legal_unsolved_with_the_hints_least_moves(self):
        for lang, seed in (("zh", 7), ("en", 20260101)):
            native = native_positions(6, seed)
            words = LANGUAGES[lang]
            page = open_at(self.page, "?lang=%s&seed=%d" % (lang, seed), words)
            page.choose_discs(6)
            shown = []
            for k in range(1, 6):
                page.press("Control+F5")
                with self.subTest(lang=lang, seed=seed, position=k):
                    pegs = pegs_of(page)
                    shown.append(pegs)
                    self.assertNotEqual(pegs, "333333", "solved")
                    self.assertEqual(pegs, native[k - 1], "the game code's position")
                    least = int(re.search(r"\d+", practice_line(page))[0])
                    self.assertEqual(
                        practice_line(page),
                        "这个局面最少需要%d步。" % least if lang == "zh"
                        else "This position needs at least %d move%s." % (least, "s" * (least != 1)))
                    self.assertEqual(hint_count(page), least)
                    self.assertEqual(page.counter(), "")
            self.assertTrue(all(a != b for a, b in zip(shown, shown[1:])), shown)

    def test_solved_position_sums_up_and_an_unseeded_page_draws_anew_at_each_visit(self):
        page = open_at(self.page, "#discs=2&position=13")
        self.assertEqual(practice_line(page), "这个局面最少需要1步。")
        page.press("F7")
        page.press("F9")
        self.assertEqual(page.take_boxes(), [])
        self.assertEqual(
            boxes_in_turn(page, 2),
            [("恭喜", "恭喜您在1次移动后完成任务！！"),
             ("练习结果", "这个局面最少需要1步，你走了1步，看了0次提示。")])
        self.assertEqual(practice_line(page), "")
        draws = set()
        for _ in range(3):
            page = open_at(self.page, "")
            page.choose_discs(10)
            page.press("Control+F5")
            draws.add(pegs_of(page))
        self.assertEqual(len(draws), 3, "three visits without a seed drew %s" % draws)


# Prepared moments of the address: (fragment, the board, the practice line, the box in Chinese
# and in English; None for none). A malformed moment leaves the start-up board.
TITLE = ("无法打开准备好的练习", "The prepared practice cannot be opened")
MOMENTS = [
    ("discs=5&position=13312", "1: 4 1 | 2: 5 | 3: 3 2",
     ("这个局面最少需要22步。", "This position needs at least 22 moves."), None),
    ("discs=4&practice=follow", "1: 4 3 2 1 | 2: | 3:", ("", ""), None),
    ("discs=10", "1: 10 9 8 7 6 5 4 3 2 1 | 2: | 3:", None, None),
    ("", START, None, None),
    ("hello", START, None,
     ("只能给出discs（盘数）、position（局面）和practice（练习方式），每样一次。",
      "Only discs (the number of discs), position and practice can be given, each once.")),
    ("discs=11", START, None, ("盘数必须是1到10之间的整数。", None)),
    ("discs=5&position=1331", START, None,
     ("局面必须给出每个盘子所在的柱子，从最小的盘子开始，位数与盘数相同。", None)),
    ("discs=4&practice=lead", START, None,
     ("练习方式只能是follow（跟着递归走）。",
      "The only practice that can be named is follow (Follow the recursion).")),
    ("discs=4&position=1111&practice=follow", START, None,
     ("局面和跟着递归走不能同时给出。", "A position and Follow the recursion cannot both be given.")),
    ("discs=3&position=333", START, None, ("这个局面的盘子已经全部在3号柱上。", None)),
]


class PreparedMoments(PageTest):
    def test_each_moment_of_the_address_as_the_user_sees_it(self):
        for lang, words in (("zh", CHINESE), ("en", ENGLISH)):
            i = 0 if lang == "zh" else 1
            for fragment, board, line, box in MOMENTS:
                if box and box[i] is None:
                    continue  # the English of these is the catalogue's, as the others show
                with self.subTest(lang=lang, fragment=fragment):
                    page = open_at(self.page, "?lang=%s#%s" % (lang, fragment), words)
                    if box:
                        self.assertEqual(page.answer(), (TITLE[i], box[i]))
                    self.assertFalse(page.box_up(), "one box at most")
                    self.assertEqual(page.board(), board)
                    self.assertEqual(page.counter(), "")
                    shown = line_of(page)
                    self.assertEqual(shown["text"], line[i] if line else "")
                    self.assertEqual(shown["height"] > 0, line is not None, "the line's room")
                    if fragment == "discs=4&practice=follow":
                        page.press("F7")
                        page.press("F9")
                        self.assertEqual(practice_line(page), LINE_TWO_ONE[i])

    def test_a_malformed_moment_leaves_the_start_up_board_as_a_plain_visit_shows_it(self):
        page = open_at(self.page, "")
        plain = (page.board(), page.move_log(), page.strategy(), page.menu_tree())
        page = open_at(self.page, "#discs=4&practice=lead")
        page.answer()
        self.assertEqual((page.board(), page.move_log(), page.strategy(), page.menu_tree()), plain)
        page.choose_discs(3)
        self.assertEqual(page.board(), "1: 3 2 1 | 2: | 3:")


# Puts a recording clipboard in the page's way: `refuse` makes it refuse as a browser may.
FAKE_CLIPBOARD_JS = """
window.kestromCopied = [];
window.kestromMarker = 'not reloaded';
const refuse = arguments[0];
Object.defineProperty(navigator, 'clipboard', {configurable: true, value: {
  writeText: (text) => refuse ? Promise.reject(new DOMException('refused', 'NotAllowedError'))
                              : (kestromCopied.push(text), Promise.resolve())}});
"""


class CopyLink(PageTest):
    def copied(self, page):
        page.wait_until(lambda: page.js("return kestromCopied.length > 0"), "the link copied")
        return page.js("return kestromCopied;")

    def test_the_link_opens_the_board_as_it_stands_again(self):
        page = self.page
        base = page.driver.current_url.split("#")[0]
        # (how the board is set, the fields after '#' (None: the random position's), the board
        # the link opens (None: the same))
        rows = [
            (lambda p: p.choose_discs(3), "discs=3", None),
            (lambda p: (p.choose_discs(3), p.press("F7"), p.press("F9")), "discs=3&position=311",
             None),
            # Following the recursion starts again from the first move.
            (lambda p: (p.choose_discs(4), p.press("Control+F6"), p.press("F7"), p.press("F8")),
             "discs=4&practice=follow", "1: 4 3 2 1 | 2: | 3:"),
            (lambda p: (p.choose_discs(7), p.press("Control+F5")), None, None),
        ]
        for setup, fields, opens in rows:
            with self.subTest(fields=fields):
                page = open_at(self.page, "")
                setup(page)
                board, line = page.board(), practice_line(page)
                page.js(FAKE_CLIPBOARD_JS, False)
                page.click("复制链接")
                [link] = self.copied(page)
                if fields is None:
                    fields = "discs=7&position=" + pegs_of(page)
                self.assertEqual(link, base + "#" + fields)
                self.assertEqual(page.js("return [location.href, window.kestromMarker, "
                                         "history.length]")[:2], [link, "not reloaded"])
                self.assertEqual(page.board(), board, "the board stays")
                page = open_at(self.page, link[len(base):])
                self.assertEqual(page.board(), opens or board, "the board the link opens")
                if line:  # a position to solve is that again; a slip is not kept
                    self.assertEqual(practice_line(page), line if "position" in fields else "")

    def test_a_browser_that_refuses_shows_the_link_in_a_box(self):
        for lang, words, title in (("zh", CHINESE, "复制链接"), ("en", ENGLISH, "Copy link")):
            with self.subTest(lang=lang):
                page = open_at(self.page, "?lang=" + lang, words)
                page.choose_discs(5)
                page.js(FAKE_CLIPBOARD_JS, True)
                page.click(title)
                base = page.driver.current_url.split("#")[0]
                self.assertEqual(page.answer(), (title, base + "#discs=5"))
                self.assertTrue(base.endswith("?lang=" + lang))
                self.assertEqual(page.js("return window.kestromMarker"), "not reloaded")


class MenuAndLine(PageTest):
    def test_menu_between_recursion_and_view_with_its_keys(self):
        for lang, words, expected in (
            ("zh", CHINESE, ["开始游戏", "游戏解密", "递归分解", "练习", "视图"]),
            ("en", ENGLISH, None),
        ):
            page = open_at(self.page, "?lang=" + lang, words)
            bar = page.js("return [...document.querySelectorAll('.bar-item .label')]"
                          ".map(e => e.textContent);")
            tree = page.menu_tree()
            with self.subTest(lang=lang):
                if expected:
                    self.assertEqual(bar, expected)
                    section = ("练习\n  跟着递归走 Control+F6\n  随机局面 Control+F5\n"
                               "  写程序 Control+F7 [ ]\n  复制链接\n视图\n")
                else:
                    self.assertEqual(bar[3], "Practice")
                    section = ("Practice\n  Follow the recursion Control+F6\n"
                               "  Random position Control+F5\n  Write the program Control+F7 [ ]\n"
                               "  Copy link\nView\n")
                self.assertIn(section, tree)
                shown = page.js("return [...document.querySelectorAll("
                                "'#menubar [aria-keyshortcuts^=\"Control+F\"]')]"
                                ".map(e => e.querySelector('.key').textContent);")
                self.assertEqual(shown, ["Ctrl+F6", "Ctrl+F5", "Ctrl+F7"])

    def test_the_keys_replace_the_browsers_own_action(self):
        page = self.page
        page.choose_discs(3)
        url = page.driver.current_url
        page.js("window.kestromMarker = 'marker'; window.kestromKeys = [];"
                "addEventListener('keydown', e => { if (e.key.startsWith('F')) "
                "setTimeout(() => kestromKeys.push([e.key, e.ctrlKey, e.defaultPrevented])); }, true);")
        for key, line in (("Control+F5", r"这个局面最少需要\d+步。"), ("Control+F6", "")):
            page.press(key)
            page.wait_until(lambda: page.js("return kestromKeys.length > 0"), "the key")
            self.assertEqual(page.js("return [location.href, kestromMarker, kestromKeys.shift()]"),
                             [url, "marker", [key.split("+")[1], True, True]])
            self.assertRegex(practice_line(page), "^%s$" % line)

    def test_the_line_takes_its_room_only_in_practice_and_follows_the_text_size(self):
        page = self.page
        page.choose_discs(10)
        page.js(SETTLED_JS)
        plain = line_of(page)
        self.assertEqual((plain["height"], plain["text"]), (0, ""))
        self.assertEqual(plain["clientBottom"], plain["pageHeight"], "the board as without practice")
        page.press("Control+F5")
        page.js(SETTLED_JS)
        seen = line_of(page)
        self.assertGreater(seen["height"], seen["fontSize"])
        self.assertEqual(seen["clientHeight"] + seen["height"], plain["clientHeight"])
        self.assertEqual(seen["lineTop"], seen["clientBottom"], "the line right below the board")
        discs = page.discs()
        self.assertTrue(all(d["bottom"] <= seen["clientBottom"] for d in discs.values()),
                        "every disc above the line")
        self.assertEqual(page.drawn_board(), page.board())
        for _ in range(3):
            page.press("Control+=")
        page.js(SETTLED_JS)
        larger = line_of(page)
        self.assertAlmostEqual(larger["fontSize"] / seen["fontSize"], 2.0, places=2)
        self.assertGreater(larger["height"], seen["height"])
        self.assertEqual(larger["clientHeight"] + larger["height"], plain["clientHeight"])
        page.press("Control+0")
        page.press("F2")
        page.js(SETTLED_JS)
        self.assertEqual(line_of(page)["clientHeight"], plain["clientHeight"])


if __name__ == "__main__":
    kestrom_page.main()
