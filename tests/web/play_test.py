#!/usr/bin/python3
"""Playing the page by hand: dragging discs with a mouse, a finger and a pen, the moves the game
refuses and the ones it silently puts back, the peg keys, and a message box that holds the page
until it is answered."""

import kestrom_page
from kestrom_page import PageTest

# The fewest moves for three discs: (disc, to peg).
THREE_DISCS_SOLUTION = [(1, 3), (2, 2), (1, 2), (3, 3), (1, 1), (2, 3), (1, 3)]
START = "1: 3 2 1 | 2: | 3:"
SOLVED = "1: | 2: | 3: 3 2 1"

THREE_DISCS_SOLVED_LOG = {
    "zh": "单步演示或手工操作过程如下：\n"
    "第1次：把第1号盘子从1号柱移到3号柱\n"
    "第2次：把第2号盘子从1号柱移到2号柱\n"
    "第3次：把第1号盘子从3号柱移到2号柱\n"
    "第4次：把第3号盘子从1号柱移到3号柱\n"
    "第5次：把第1号盘子从2号柱移到1号柱\n"
    "第6次：把第2号盘子从2号柱移到3号柱\n"
    "第7次：把第1号盘子从1号柱移到3号柱\n",
    "en": "Moves so far:\n"
    "Move 1: disc 1 from peg 1 to peg 3\n"
    "Move 2: disc 2 from peg 1 to peg 2\n"
    "Move 3: disc 1 from peg 3 to peg 2\n"
    "Move 4: disc 3 from peg 1 to peg 3\n"
    "Move 5: disc 1 from peg 2 to peg 1\n"
    "Move 6: disc 2 from peg 2 to peg 3\n"
    "Move 7: disc 1 from peg 1 to peg 3\n",
}
THREE_DISCS_SOLVED_BOX = {
    "zh": ("恭喜", "恭喜您在7次移动后完成任务！！"),
    "en": ("Well done", "Well done! You solved the puzzle in 7 moves!"),
}
WIDER_ON_NARROWER = ("警告！", "非法移动！")


class Board(PageTest):
    glides = False  # where a disc lands is judged, not the way it takes

    def test_each_disc_count_stacks_its_discs_on_peg_1(self):
        page = self.page
        for n in range(1, 11):
            with self.subTest(discs=n):
                page.choose_discs(n)
                board = "1:%s | 2: | 3:" % "".join(" %d" % d for d in range(n, 0, -1))
                self.assertEqual(page.board(), board)
                self.assertEqual(page.drawn_board(), board)
                self.assertEqual(page.counter(), "")


class Dragging(PageTest):
    glides = False  # where a disc lands is judged, not the way it takes

    def test_three_discs_solved_by_each_kind_of_pointer(self):
        for kind, lang in [("mouse", "zh"), ("touch", "zh"), ("pen", "zh"), ("mouse", "en")]:
            with self.subTest(pointer=kind, lang=lang):
                self.page.words = kestrom_page.LANGUAGES[lang]
                page = self.open_afresh("?lang=" + lang)
                page.choose_discs(3)
                self.assertEqual(page.board(), START)
                for move, (disc, peg) in enumerate(THREE_DISCS_SOLUTION, 1):
                    page.drag(disc, peg, kind)
                    if move < len(THREE_DISCS_SOLUTION):
                        self.assertFalse(page.box_up(), "a box after move %d" % move)
                        self.assertEqual(page.counter(), str(move), "the counter after move %d" % move)
                self.assertEqual(page.counter(), "7")
                self.assertEqual(page.answer(), THREE_DISCS_SOLVED_BOX[lang])
                self.assertTextEqual(page.move_log(), THREE_DISCS_SOLVED_LOG[lang], "the move log")
                self.assertEqual(page.board(), SOLVED)
                self.assertEqual(page.drawn_board(), SOLVED)

    def test_refused_and_returned_drops(self):
        # (what the user does, moves made first by keys, the drag, the box it brings up)
        rows = [
            ("a wider disc onto a narrower", ["F7", "F9"], (2, 3), WIDER_ON_NARROWER),
            # Disc 2 alone on peg 3, disc 1 on disc 3 on peg 1: leftward onto the narrower.
            ("leftward onto a narrower", ["F7", "F8", "F7", "F9", "F8", "F7"], (2, 1), WIDER_ON_NARROWER),
            ("a disc back onto its own peg", [], (1, 1), None),
            ("a disc dropped over the move log box", [], (1, "move log"), None),
            ("the covered disc at the bottom", [], (3, 3), None),
            (
                "a move that is not the demonstration's next",
                ["F5"],
                (1, 2),
                ("警告", "您的移动与单步演示操作不符！"),
            ),
            (
                "a move during the decomposition",
                ["F6", "F6"],
                (1, 2),
                ("警告", "当前正在进行递归执行过程分解演示，不得手动移动盘子！"),
            ),
        ]
        for what, keys, (disc, to), box in rows:
            with self.subTest(what):
                page = self.open_afresh()
                page.choose_discs(3)
                for key in keys:
                    page.press(key)
                board, counter, log = page.board(), page.counter(), page.move_log()
                target = page.named(page.words.move_log) if to == "move log" else to
                page.drag(disc, target)
                if box:
                    # The disc is back on its peg while the warning is up.
                    self.assertEqual(page.drawn_board(), board, "the board behind the box")
                    self.assertEqual(page.answer(), box)
                else:
                    self.assertFalse(page.box_up(), "a box came up")
                self.assertEqual((page.board(), page.counter()), (board, counter))
                self.assertEqual(page.drawn_board(), board)
                self.assertTextEqual(page.move_log(), log, "the move log")

    def test_nothing_but_the_box_reacts_while_it_is_up(self):
        page = self.page
        page.choose_discs(3)
        page.drag(1, 3)
        page.drag(2, 3)
        self.assertEqual(page.read_box(), WIDER_ON_NARROWER)
        strategy = page.strategy()
        # Keys that would list the solution, start again, lift a disc; a click on an entry;
        # a drag of the top disc.
        for key in ("F4", "F2", "F7"):
            page.press(key)
        page.click("游戏破解")
        page.drag(2, 2)
        self.assertEqual(page.read_box(), WIDER_ON_NARROWER, "the box after the keys and clicks")
        page.answer()
        self.assertFalse(page.box_up(), "another box came up once the first was answered")
        self.assertEqual(
            (page.board(), page.counter(), page.strategy()),
            ("1: 3 2 | 2: | 3: 1", "1", strategy),
            "the board, the counter and the strategy box once the box was answered",
        )


class PegKeys(PageTest):
    glides = False  # where a disc lands is judged, not the way it takes

    def test_peg_keys_and_escape(self):
        # (keys pressed after choosing three discs, board, counter, boxes)
        rows = [
            (["F7"], "1: 3 2 | 2: | 3: + 1(已拿起)", "", []),
            (["F7", "F9"], "1: 3 2 | 2: | 3: 1", "1", []),
            (["F7", "F7"], START, "", []),
            (["F7", "Escape"], START, "", []),
            (["F8"], START, "", []),
            (["F7", "F9", "F7", "F9"], "1: 3 2 | 2: | 3: 1", "1", [WIDER_ON_NARROWER]),
            (["F7", "F8", "F7", "F9", "F8", "F9"], "1: 3 | 2: | 3: 2 1", "3", []),
            # Leftward: from peg 3 to peg 2, from peg 2 to peg 1.
            (["F7", "F9", "F9", "F8", "F8", "F7"], START, "3", []),
        ]
        for keys, board, counter, boxes in rows:
            with self.subTest(keys=" ".join(keys)):
                page = self.open_afresh()
                page.choose_discs(3)
                for key in keys:
                    page.press(key)
                    if page.box_up():
                        page.answer()
                self.assertEqual(page.board(), board)
                self.assertEqual(page.counter(), counter)
                self.assertEqual(page.take_boxes(), boxes)
                if "已拿起" not in board:
                    self.assertEqual(page.drawn_board(), board)

    def test_a_lifted_disc_hangs_over_its_peg(self):
        # (the peg, the keys that lift disc 1 there, the board once Escape puts it back)
        rows = [
            (1, ["F7"], START),
            (2, ["F7", "F8", "F8"], "1: 3 2 | 2: 1 | 3:"),
            (3, ["F7", "F9", "F9"], "1: 3 2 | 2: | 3: 1"),
        ]
        for peg, keys, board in rows:
            with self.subTest(peg=peg):
                page = self.open_afresh()
                page.choose_discs(3)
                for key in keys:
                    page.press(key)
                self.assertEqual(page.board(), "1: 3 2 | 2: | 3: + 1(已拿起)")
                disc = page.discs()[1]
                bar = page.named(page.words.peg.format(p=peg)).rect
                middle = (disc["left"] + disc["right"]) / 2
                self.assertAlmostEqual(middle, bar["x"] + bar["width"] / 2, delta=2)
                self.assertLessEqual(disc["bottom"], bar["y"] + 1, "the lifted disc is not above its peg")
                page.press("Escape")
                self.assertEqual(page.board(), board)
                self.assertEqual(page.drawn_board(), board)


class TextBoxes(PageTest):
    glides = False  # where a disc lands is judged, not the way it takes

    def test_what_is_typed_into_a_box_gives_way_to_the_next_update(self):
        page = self.page
        page.choose_discs(3)
        log_box = page.named(page.words.move_log)
        log_box.click()
        log_box.send_keys("typed by a pupil")
        self.assertIn("typed by a pupil", page.move_log())
        # The peg keys work with the focus in the box, and the move's update shows the log alone.
        page.press("F7")
        page.press("F9")
        self.assertEqual(page.counter(), "1")
        self.assertTextEqual(
            page.move_log(), THREE_DISCS_SOLVED_LOG["zh"].split("第2次")[0], "the move log box"
        )
        # The next move too: what is typed after one update is gone after the next.
        log_box.send_keys("x")
        page.press("F7")
        page.press("F8")
        self.assertEqual(page.counter(), "2")
        self.assertTextEqual(
            page.move_log(),
            THREE_DISCS_SOLVED_LOG["zh"].split("第2次")[0] + "第2次：把第2号盘子从1号柱移到2号柱\n",
            "the move log box",
        )


if __name__ == "__main__":
    kestrom_page.main()
