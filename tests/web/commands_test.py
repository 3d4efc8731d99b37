#!/usr/bin/python3
"""The menu's commands in the page: each by its entry and by its key, with the browser's own
action for the key kept away; the solution listed at ten discs and a decomposition run to its
end, both exactly as the game code writes them natively; the self-running demonstrations; the
hint."""

import kestrom_page
from kestrom_page import PageTest
from page_user import CLOCK_JS

START = "1: 3 2 1 | 2: | 3:"
ONE_MOVE = "1: 3 2 | 2: | 3: 1"
MOVE_LOG_HEADER = "单步演示或手工操作过程如下：\n"

INTRODUCTION = (
    "游戏介绍:\n"
    "    Kestrom是源于印度的一个古老传说益智类游戏。传说上帝创造世界的时候做了三根金刚石柱子，"
    "在第一根柱子上从下往上按从大到小的顺序摆着若干个片黄金圆盘。"
    "上帝命令婆罗门把第一个柱子上的圆盘按同样的顺序移动到第三根柱子上。"
    "并且规定移动圆盘过程中不能出现大盘压着小盘的情况，"
    "在三根柱子之间一次只能移动一个圆盘,只能取最上面的盘子，放盘子时也只能放在最上面。\n"
    "\n"
    "移动规则：\n"
    "    拖动要移动的盘子到目标柱即可。"
)

KEYBOARD_HELP = (
    "用键盘移动盘子：\n"
    "    F7、F8、F9分别代表1号柱、2号柱、3号柱。"
    "先按一根柱子的键，拿起这根柱子最上面的盘子，盘子升到柱子上方；"
    "再按目标柱子的键，把盘子放到那根柱子上，规则与用鼠标拖动盘子相同。"
    "按盘子原来那根柱子的键或Esc键，把盘子放回原处。\n"
    "\n"
    "其他快捷键：\n"
    "    Shift+F1  键盘操作：显示本说明。\n"
    "    Shift+F5  自动演示：按所选速度连续执行单步演示，直到演示结束；再按一次停止。\n"
    "    Shift+F6  自动分解：按所选速度连续执行单步分解，直到分解结束；再按一次停止。\n"
    "    F12  下一步提示：从当前局面把所有盘子移到3号柱，最少步数中的下一步。\n"
    "    Ctrl+F6  跟着递归走：按递归的顺序亲手一步一步移动盘子；不是递归下一步的移动会被退回，练习行说明现在该走哪一步。\n"
    "    Ctrl+F5  随机局面：摆出一个还没有完成的随机局面，练习行写着它最少需要几步；把所有盘子移到3号柱。\n"
    "    Ctrl+F7  写程序：打开写程序面板，用自己写的Python程序移动盘子。面板中Ctrl+Enter运行，Ctrl+.停止，Ctrl+F8单步运行；在代码中先按Esc再按Tab离开代码。\n"
    "    F10  递归图：在棋盘旁边显示或隐藏递归分解的调用栈和调用树；点击树中已开始的调用，"
    "分解退回到这个调用开始的那一步。\n"
    "    Ctrl+Z  撤销：收回上一步，无论是移动盘子、单步演示还是单步分解的一步。\n"
    "    Ctrl+Y或Ctrl+Shift+Z  重做：重新走出刚收回的一步。\n"
    "\n"
    "自动演示和自动分解的速度在“游戏解密”菜单的“演示速度”中选择，运行中也可以改变。"
    "其他任何菜单命令或快捷键，以及用鼠标按下盘子，都会停止自动演示和自动分解。\n"
    "\n"
    "递归分解中的标记：\n"
    "    正在执行的调用（当前调用）要移动的盘子带黄色边框；"
    "柱子名称旁边写着它们在当前调用中的角色：源柱、辅助柱、目标柱。"
    "右边框中，还没有执行完的调用所在的行带底色，当前调用那一行颜色最深。"
)

# Records, after each keydown has gone through the page, whether the page kept the browser's
# own action for it (reloading, finding, help...) from happening.
WATCH_KEYS_JS = """
window.kestromKeys = [];
window.addEventListener('keydown', e => {
  if (!['Shift', 'Control', 'Alt', 'Meta'].includes(e.key))
    setTimeout(() => window.kestromKeys.push([e.key, e.shiftKey, e.defaultPrevented]));
}, true);
window.kestromMarker = arguments[0];
"""


def seen(page):
    """Everything a command can change that the user sees."""
    return {
        "boxes": page.take_boxes(),
        "board": page.board(),
        "counter": page.counter(),
        "move log": page.move_log(),
        "strategy": page.strategy(),
    }


class Shortcuts(PageTest):
    glides = False

    def give(self, entry, key):
        """Three discs, one move made by keys, then the entry's command by a click (key None)
        or by its key; answers the boxes it brings up; returns what the user then sees."""
        page = self.open_afresh()
        page.choose_discs(3)
        page.press("F7")
        page.press("F9")
        if key is None:
            page.click(entry)
        else:
            url = page.driver.current_url
            page.js(WATCH_KEYS_JS, "marker")
            page.press(key)
            page.wait_until(lambda: page.js("return window.kestromKeys.length > 0"), "the key")
            self.assertEqual(
                page.js("return [location.href, window.kestromMarker, window.kestromKeys[0]]"),
                [url, "marker", [key.split("+")[-1], key.startswith("Shift+"), True]],
                "the page reloaded or left, or the browser's action for %s was not prevented" % key,
            )
        while page.box_up():
            page.answer()
        return seen(page)

    def test_each_key_and_its_entry_give_the_command(self):
        listing = (
            "最优策略如下：\n"
            "第1次：把第1号盘子从1号柱移到第3号柱\n"
            "第2次：把第2号盘子从1号柱移到第2号柱\n"
            "第3次：把第1号盘子从3号柱移到第2号柱\n"
            "第4次：把第3号盘子从1号柱移到第3号柱\n"
            "第5次：把第1号盘子从2号柱移到第1号柱\n"
            "第6次：把第2号盘子从2号柱移到第3号柱\n"
            "第7次：把第1号盘子从1号柱移到第3号柱\n"
        )
        after_one_move = {
            "boxes": [],
            "board": ONE_MOVE,
            "counter": "1",
            "move log": MOVE_LOG_HEADER + "第1次：把第1号盘子从1号柱移到3号柱\n",
            "strategy": "最优策略如下：\n",
        }
        new_game = dict(after_one_move, board=START, counter="", **{"move log": MOVE_LOG_HEADER})
        # (entry, what the user sees after it, starting from three discs and one move)
        rows = [
            ("游戏介绍", dict(after_one_move, boxes=[("介绍", INTRODUCTION)])),
            ("重新加载", new_game),
            ("最少步数", dict(after_one_move, boxes=[("提示", "最少需要7次移动才能完成任务！")])),
            ("游戏破解", dict(new_game, strategy=listing)),
            # The demonstration starts on a new board and makes its first move.
            ("单步演示", after_one_move),
            ("单步分解", dict(new_game, strategy="递归执行过程如下：\n\n调用tolvar(3,1,2,3)\n")),
            ("键盘操作", dict(after_one_move, boxes=[("键盘操作", KEYBOARD_HELP)])),
            (
                "下一步提示",
                dict(
                    after_one_move,
                    boxes=[("提示", "下一步：把第2号盘子从1号柱移到2号柱。从现在起最少还需6次移动。")],
                ),
            ),
        ]
        for entry, expected in rows:
            key = self.page.shortcut(entry)
            with self.subTest(entry=entry, by="click"):
                self.assertEqual(self.give(entry, None), expected)
            with self.subTest(entry=entry, by=key):
                self.assertTrue(key, "%s shows no key" % entry)
                self.assertEqual(self.give(entry, key), expected)

    def test_message_box_closes_with_enter_escape_and_its_button(self):
        for how in ("Enter", "Escape", "button"):
            with self.subTest(how=how):
                page = self.open_afresh()
                page.choose_discs(3)
                page.press("F3")
                self.assertEqual(page.answer(how), ("提示", "最少需要7次移动才能完成任务！"))
                self.assertFalse(page.box_up())
                page.press("F3")  # the page answers keys again
                self.assertEqual(page.answer(), ("提示", "最少需要7次移动才能完成任务！"))


class SelfRunning(PageTest):
    glides = False

    def checked(self, entry):
        return self.page.entry(entry).get_attribute("aria-checked")

    def test_runs_start_stop_and_give_way(self):
        # (keys and clicks after choosing ten discs, then whether each run goes on)
        rows = [
            (["Shift+F5"], "true", "false"),
            (["Shift+F5", "Shift+F5"], "false", "false"),
            (["Shift+F6"], "false", "true"),
            (["Shift+F6", "Shift+F6"], "false", "false"),
            (["Shift+F5", "Shift+F6"], "false", "true"),
            (["Shift+F5", "F2"], "false", "false"),
            (["Shift+F5", "click 极速（0.01秒一步）"], "true", "false"),
        ]
        for steps, demonstration, decomposition in rows:
            with self.subTest(" ".join(steps)):
                page = self.open_afresh()
                page.js(CLOCK_JS)  # the run's timer fires when the test fires it
                page.choose_discs(10)
                for step in steps:
                    if step.startswith("click "):
                        page.click(step[len("click ") :])
                    else:
                        page.press(step)
                self.assertEqual(
                    (self.checked("自动演示"), self.checked("自动分解")), (demonstration, decomposition)
                )
                if demonstration == "true":
                    counter = int(page.counter() or 0)
                    self.assertNotEqual(self.fire(), False, "the demonstration's timer waits")
                    self.assertEqual(page.counter(), str(counter + 1), "the demonstration moves")
                if "false" == demonstration == decomposition:
                    # Stopped runs stay stopped: no step waits on their timer, and the board
                    # stays as it is.
                    board = page.board()
                    self.assertEqual(self.fire(), False, "a stopped run's timer still waits")
                    self.assertEqual(page.board(), board)

    def fire(self):
        """The run's timer fires: the delay the page gave it, or False when none waits."""
        return self.page.js("return window.kestromClock.fire();")

    def test_decomposition_at_fastest_speed_runs_to_its_end(self):
        for lang in ("zh", "en"):
            with self.subTest(lang=lang):
                native = kestrom_page.game_texts("decomposition", 4, lang)
                self.page.words = kestrom_page.LANGUAGES[lang]
                page = self.open_afresh("?lang=" + lang)
                words = page.words
                page.choose_discs(4)
                fastest, run = (
                    ("极速（0.01秒一步）", "自动分解")
                    if lang == "zh"
                    else ("Fastest (0.01 seconds a step)", "Run the recursion")
                )
                page.click(fastest)
                self.assertEqual(page.entry(fastest).get_attribute("aria-checked"), "true")
                page.click(run)
                # The last move completes the puzzle: the congratulation ends the run.
                page.read_box()
                for box in (words.move_log, words.strategy):
                    self.assertTrue(page.scrolled_to_end(box), "%s is not at its newest line" % box)
                page.answer()
                page.wait_until(
                    lambda: page.entry(run).get_attribute("aria-checked") == "false",
                    "the run to end",
                )
                self.assertEqual(page.take_boxes(), native["messages"])
                self.assertTextEqual(page.strategy(), native["strategy"], "the strategy box")
                self.assertTextEqual(page.move_log(), native["moves"], "the move log box")
                self.assertEqual(page.counter(), native["counter"])
                self.assertEqual(page.board(), "1: | 2: | 3: 4 3 2 1")
                self.assertEqual(page.drawn_board(), "1: | 2: | 3: 4 3 2 1")


class UndoRedo(PageTest):
    glides = False

    def greyed(self, page):
        return [page.entry(name).get_attribute("aria-disabled") == "true" for name in ("撤销", "重做")]

    def test_steps_are_taken_back_and_made_again_by_entry_and_key(self):
        page = self.page
        self.assertEqual(self.greyed(page), [True, True])
        self.assertEqual(page.shortcut("撤销"), "Control+Z")
        self.assertEqual(page.shortcut("重做"), "Control+Y Control+Shift+Z")
        page.choose_discs(3)
        page.drag(1, 3)
        one_move = seen(page)
        self.assertEqual(one_move["board"], ONE_MOVE)
        self.assertEqual(self.greyed(page), [False, True])

        page.press("Control+z")
        self.assertEqual(seen(page), dict(one_move, board=START, counter="", **{"move log": MOVE_LOG_HEADER}))
        self.assertEqual(page.disc(1).get_attribute("aria-description"), "在1号柱第3层")
        self.assertEqual(self.greyed(page), [True, False])
        page.press("Control+y")
        self.assertEqual(seen(page), one_move)
        page.click("撤销")
        page.press("Control+Shift+z")
        self.assertEqual(seen(page), one_move)

        # Typed into a box, the keys are the box's while there is typing to undo or redo.
        box = page.named(page.words.move_log)
        box.click()
        box.send_keys("abc")
        page.press("Control+z")
        self.assertEqual(page.move_log(), one_move["move log"])
        self.assertEqual(page.board(), ONE_MOVE, "the box's typing went, not the game's move")
        page.press("Control+z")
        self.assertEqual(page.board(), START, "nothing typed left: the game's step goes")

        # A 3-disc decomposition, ten events forward and ten back: its first line again.
        for _ in range(10):
            page.press("F6")
        ten = page.strategy()
        for _ in range(10):
            page.press("Control+z")
        self.assertEqual(page.strategy(), "递归执行过程如下：\n\n")
        self.assertEqual(page.move_log(), MOVE_LOG_HEADER)
        for _ in range(10):
            page.press("Control+y")
        self.assertEqual(page.strategy(), ten)
        self.assertEqual(page.take_boxes(), [])


class Solution(PageTest):
    glides = False

    def test_listing_at_ten_discs_is_the_game_codes_byte_for_byte(self):
        for lang in ("zh", "en"):
            with self.subTest(lang=lang):
                native = kestrom_page.game_texts("listing", 10, lang)
                page = self.page.open_in(lang)
                page.choose_discs(10)
                page.press("F4")
                self.assertTextEqual(page.strategy(), native["strategy"], "the strategy box")
                self.assertTextEqual(page.move_log(), native["moves"], "the move log box")
                self.assertEqual(page.take_boxes(), native["messages"])

    def test_hint(self):
        # (disc count, keys before the hint, its box); the hint itself changes nothing
        rows = [
            (0, [], ("提示", "请选择盘子数!")),
            (3, [], ("提示", "下一步：把第1号盘子从1号柱移到3号柱。从现在起最少还需7次移动。")),
            (3, ["F7", "F8"], ("提示", "下一步：把第1号盘子从2号柱移到3号柱。从现在起最少还需7次移动。")),
            (1, ["F7", "F9"], ("提示", "所有盘子都已在3号柱上！")),
        ]
        key = self.page.shortcut("下一步提示")
        for discs, keys, box in rows:
            with self.subTest(discs=discs, keys=keys):
                page = self.open_afresh()
                if discs:
                    page.choose_discs(discs)
                for k in keys:
                    page.press(k)
                    if page.box_up():
                        page.answer()
                page.take_boxes()
                before = seen(page)
                page.press(key)
                self.assertEqual(page.answer(), box)
                self.assertEqual(seen(page), dict(before, boxes=[box]))


if __name__ == "__main__":
    kestrom_page.main()
