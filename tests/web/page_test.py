#!/usr/bin/python3
"""The page as a whole: opened from disk and from a web server without fetching anything, its
menu as a screen reader reads it, its language chosen by the browser or the address, and the
board laid out again as the window changes size."""

import http.server
import threading

import kestrom_page
from kestrom_page import CHINESE, ENGLISH, LANGUAGES, Page, PageTest

CHINESE_MENU = """开始游戏
  游戏介绍 F1
  选择盘数
    1个盘子
    2个盘子
    3个盘子
    4个盘子
    5个盘子
    6个盘子
    7个盘子
    8个盘子
    9个盘子
    10个盘子
  重新加载 F2
  ----
  键盘操作 Shift+F1
  ----
  撤销 Control+Z
  重做 Control+Y Control+Shift+Z
游戏解密
  最少步数 F3
  游戏破解 F4
  单步演示 F5
  ----
  自动演示 Shift+F5 [ ]
  演示速度
    慢速（1秒一步） [ ]
    中速（0.25秒一步） [x]
    快速（0.05秒一步） [ ]
    极速（0.01秒一步） [ ]
  下一步提示 F12
递归分解
  单步分解 F6
  ----
  自动分解 Shift+F6 [ ]
练习
  跟着递归走 Control+F6
  随机局面 Control+F5
  写程序 Control+F7 [ ]
  复制链接
视图
  移动动画 [x]
  放大 Control+= Control+Plus
  缩小 Control+-
  原始大小 Control+0
  ----
  递归图 F10 [ ]
  ----
  全屏 F11 [ ]
"""

ENGLISH_MENU = """Game
  Introduction F1
  Number of discs
    1 disc
    2 discs
    3 discs
    4 discs
    5 discs
    6 discs
    7 discs
    8 discs
    9 discs
    10 discs
  Start again F2
  ----
  Keyboard play Shift+F1
  ----
  Undo Control+Z
  Redo Control+Y Control+Shift+Z
Solution
  Minimum moves F3
  List the solution F4
  Show next move F5
  ----
  Run the demonstration Shift+F5 [ ]
  Speed
    Slow (1 second a step) [ ]
    Medium (0.25 seconds a step) [x]
    Fast (0.05 seconds a step) [ ]
    Fastest (0.01 seconds a step) [ ]
  Hint F12
Recursion
  Show next step F6
  ----
  Run the recursion Shift+F6 [ ]
Practice
  Follow the recursion Control+F6
  Random position Control+F5
  Write the program Control+F7 [ ]
  Copy link
View
  Moves glide [x]
  Larger text Control+= Control+Plus
  Smaller text Control+-
  Normal size Control+0
  ----
  Recursion picture F10 [ ]
  ----
  Full screen F11 [ ]
"""

# One disc carried to peg 3 with the peg keys, as each language writes it.
ONE_DISC = {
    "zh": {
        "box": ("恭喜", "恭喜您在1次移动后完成任务！！"),
        "move log": "单步演示或手工操作过程如下：\n第1次：把第1号盘子从1号柱移到3号柱\n",
    },
    "en": {
        "box": ("Well done", "Well done! You solved the puzzle in 1 move!"),
        "move log": "Moves so far:\nMove 1: disc 1 from peg 1 to peg 3\n",
    },
}


def play_one_disc(page):
    """Chooses one disc and carries it to peg 3 with the keys; returns what the user read."""
    page.choose_discs(1)
    page.press("F7")
    page.press("F9")
    box = page.answer()
    return {"box": box, "move log": page.move_log()}


class QuietServer(http.server.ThreadingHTTPServer):
    """A static web server on this machine that keeps the paths it was asked for."""

    def __init__(self, folder):
        paths = self.paths = []

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def do_GET(self):
                paths.append(self.path)
                super().do_GET()

            def log_message(self, *args):
                pass

        super().__init__(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.shutdown()
        self.server_close()


class WholePage(PageTest):
    def assertFetchedNothing(self, page_url):
        asked = [u for u in self.browser.requests() if u.split("#")[0] != page_url]
        self.assertEqual(
            [u[:80] for u in asked if not u.startswith(("data:", "blob:"))],
            [],
            "the page asked for more than itself",
        )
        self.assertEqual(
            self.page.js(
                "return performance.getEntriesByType('resource').map(e => e.name)"
                ".filter(n => !/^(data|blob):/.test(n));"
            ),
            [],
        )

    def test_opened_from_disk_and_from_a_web_server_it_fetches_nothing(self):
        with self.subTest("from disk"):
            self.browser.requests()  # forgets the browser's own start
            self.page.open()
            self.assertEqual(play_one_disc(self.page), ONE_DISC["zh"])
            self.assertFetchedNothing(self.page.url)
        server = QuietServer(self.folder)
        try:
            with self.subTest("from a web server"):
                url = "http://127.0.0.1:%d/kestrom.html" % server.server_address[1]
                self.browser.requests()
                self.page = Page(self.browser, url).open()
                self.assertEqual(play_one_disc(self.page), ONE_DISC["zh"])
                self.assertFetchedNothing(url)
                self.assertEqual(server.paths, ["/kestrom.html"])
        finally:
            server.stop()

    def test_menu_as_a_screen_reader_reads_it(self):
        for query, words, menu in [("", CHINESE, CHINESE_MENU), ("?lang=en", ENGLISH, ENGLISH_MENU)]:
            with self.subTest(query=query):
                self.page.open(query)
                self.assertTextEqual(self.page.menu_tree(), menu, "the menu")

    def test_board_is_laid_out_again_as_the_window_changes_size(self):
        page = self.page
        driver = page.driver
        page.choose_discs(3)
        page.press("F7")
        page.press("F9")

        def peg_middles():
            return [
                round(r["x"] + r["width"] / 2, 1)
                for r in (page.named(page.words.peg.format(p=p)).rect for p in (1, 2, 3))
            ]

        def widened():
            """How much wider than the page the game takes its window to be (a desktop window's
            frame), from the pegs: equally spaced, a third of that width apart; None when they
            are not equally spaced."""
            m = peg_middles()
            if abs((m[1] - m[0]) - (m[2] - m[1])) > 2:
                return None
            return 1.5 * (m[2] - m[0]) - page.js("return window.innerWidth;")

        frame = widened()
        self.assertTrue(frame is not None and 0 <= frame <= 40, "pegs at %s" % peg_middles())

        try:
            for size in [(1000, 640), (1600, 900), (1280, 800)]:
                with self.subTest(size=size):
                    driver.set_window_size(*size)
                    page.wait_until(
                        lambda: abs((widened() or 1e9) - frame) <= 4,
                        "the pegs a third of the window apart at %dx%d" % size,
                    )
                    self.assertEqual(page.drawn_board(), "1: 3 2 | 2: | 3: 1")
                    self.assertEqual(page.board(), "1: 3 2 | 2: | 3: 1")
            with self.subTest("resized while a message box is up"):
                page.press("F3")
                page.read_box()
                driver.set_window_size(1100, 700)
                page.wait_until(lambda: page.js("return window.innerWidth;") == 1100, "the resize")
                page.answer()
                page.wait_until(
                    lambda: abs((widened() or 1e9) - frame) <= 4,
                    "the pegs a third of the window apart once the box is answered",
                )
                self.assertEqual(page.drawn_board(), "1: 3 2 | 2: | 3: 1")
            with self.subTest("too small a window is left as it is"):
                laid_out = peg_middles()
                driver.set_window_size(300, 300)
                page.wait_until(
                    lambda: page.js("return window.innerWidth;") < 350, "the window to shrink"
                )
                page.js("return new Promise(r => requestAnimationFrame(() => setTimeout(r)));")
                self.assertEqual(peg_middles(), laid_out)
        finally:
            driver.set_window_size(*kestrom_page.WINDOW_SIZE)


class Language(PageTest):
    glides = False  # the language is under test, not the way a disc takes

    def told_languages(self, accept_language):
        """Has the browser tell the page that its user reads `accept_language`, for the pages
        it opens from now on, as a browser started with those languages does."""
        self.browser.driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {
            "userAgent": self.user_agent, "acceptLanguage": accept_language})

    def test_language_follows_the_browser_and_the_address(self):
        # (the browser's languages, the query, the language spoken)
        rows = [
            ("en-US,en", "", "en"),
            ("en-GB", "", "en"),
            ("zh-CN,zh", "", "zh"),
            ("de-DE,en", "", "zh"),
            ("zh-CN,zh", "?lang=en", "en"),
            ("en-US,en", "?lang=zh", "zh"),
        ]
        # One browser for every row, told each row's languages in turn: what the page reads
        # (navigator.languages) is checked to be the row's before the page is judged.
        self.user_agent = self.page.js("return navigator.userAgent;")
        own = self.page.js("return navigator.languages;")
        try:
            for accept_language, query, lang in rows:
                with self.subTest(browser=accept_language, query=query):
                    self.told_languages(accept_language)
                    words = LANGUAGES[lang]
                    page = Page(self.browser, self.page.url, words).open_as_new_user(
                        query, glides=False)
                    self.assertEqual(page.js("return navigator.languages;"),
                                     accept_language.split(","), "the languages the page reads")
                    self.assertEqual(page.js("return document.documentElement.lang"), words.lang)
                    for p in (1, 2, 3):
                        page.named(words.peg.format(p=p))
                    for name in (words.move_log, words.strategy, words.counter):
                        page.named(name)
                    self.assertEqual(play_one_disc(page), ONE_DISC[lang])
                    self.assertEqual(page.board(), "1: | 2: | 3: 1")
        finally:
            self.told_languages(",".join(own))
            self.page.open()
        self.assertEqual(self.page.js("return navigator.languages;"), own)


if __name__ == "__main__":
    kestrom_page.main()
