#!/usr/bin/python3
"""The page's layout in one engine (Chromium, Firefox or WebKit, engines.py): the divider between
the board and the recursion picture, dragged by every pointer the engine's driver gives and moved
by keyboard, its share kept between visits and a broken one taken for the default room, the board
laid out in the room left to it exactly as the game code lays it out (web_page_replay); peg names
never broken across two lines; a malformed prepared address taken out of the address bar once its
box shows; and phones held upright, 360 to 430 pixels wide, where nothing overlaps and every
caption shows whole, mid-decomposition with the recursion picture below the board.

Usage: layout_test.py <engine> <kestrom.html> <web_page_replay> [unittest options]
"""

import os
import shutil
import sys
import tempfile
import unittest

import engines
from kestrom_page import OrderedLoader, copy_alone, file_url, order_from_environment
from page_user import PageUser, difference

ENGINE = None
PAGE_FILE = None
REPLAY = None

SHARE_KEY = "kestrom/view/callPictureShare"
PICTURE_KEY = "kestrom/view/callPicture"
DIVIDER_NAME = "递归图的大小"
# The board keeps the room the game lays it out in, across the divider and down it (page.css).
BOARD_LEAST = (400, 270)
# WebDriver's values of the keys that move the divider.
KEYS = {"ArrowLeft": "\ue012", "ArrowUp": "\ue013", "ArrowRight": "\ue014", "ArrowDown": "\ue015",
        "PageUp": "\ue00e", "PageDown": "\ue00f", "Home": "\ue011", "End": "\ue010",
        "Tab": "\ue004"}

# The divider and what it divides, as drawn: the divider's role and values, the stage's and the
# panel's boxes, and the three pegs' middles across the board.
DIVIDER_JS = """
const d = document.getElementById('pictureDivider');
const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
const attrs = {};
for (const a of ['role', 'aria-label', 'aria-orientation', 'aria-valuenow', 'aria-valuemin',
                 'aria-valuemax', 'tabindex'])
  attrs[a] = d.getAttribute(a);
return {attrs, shown: d.getClientRects().length > 0, focused: document.activeElement === d,
        stage: box(document.getElementById('stage')), panel: box(document.getElementById('callPicture')),
        divider: box(d), client: box(document.getElementById('client')),
        pegs: [...document.querySelectorAll('#client .peg')].map(p => {
          const r = p.getBoundingClientRect(); return (r.left + r.right) / 2; }),
        kept: localStorage.getItem(arguments[0])};
"""

# Every occurrence of a peg name in the texts of `arguments[1]` (a selector) that show: the name
# and the number of lines its characters are drawn on.
PEG_NAME_LINES_JS = """
const names = arguments[0];
const out = [];
for (const e of document.querySelectorAll(arguments[1])) {
  if (!e.getClientRects().length) continue;
  const walker = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
  const nodes = [];
  let text = '';
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    nodes.push([n, text.length]);
    text += n.data;
  }
  const at = (i) => { let k = nodes.length - 1; while (nodes[k][1] > i) k--; return [nodes[k][0], i - nodes[k][1]]; };
  for (const name of names) {
    for (let i = text.indexOf(name); i >= 0; i = text.indexOf(name, i + 1)) {
      const range = document.createRange();
      range.setStart(...at(i));
      const [endNode, endOffset] = at(i + name.length - 1);
      range.setEnd(endNode, endOffset + 1);
      const tops = new Set([...range.getClientRects()].filter(r => r.width > 0).map(r => Math.round(r.top)));
      out.push([name, tops.size]);
    }
  }
}
return out;
"""

# What must not overlap on the board, each by its box as drawn (a caption and the counter by the
# line of their text), and whether it is cut: its text wider or taller than its box, or the box not
# all inside the board's client area.
BOARD_THINGS_JS = """
const client = document.getElementById('client').getBoundingClientRect();
const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
const things = [];
const add = (name, e, textOnly) => {
  if (!shown(e)) return;
  let r = e.getBoundingClientRect();
  const outer = r;
  if (textOnly) {
    if (!e.textContent) return;
    const line = document.createRange();
    line.selectNodeContents(e);
    r = line.getBoundingClientRect();
  }
  // The two text boxes scroll their text: only where they lie counts.
  const scrolls = e.getAttribute('role') === 'textbox';
  const cut = (!scrolls && !e.dataset.disc &&
               (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)) ||
    (textOnly && (r.left < outer.left - 0.5 || r.right > outer.right + 0.5)) ||
    r.left < client.left - 0.5 || r.top < client.top - 0.5 || r.right > client.right + 0.5 ||
    r.bottom > client.bottom + 0.5;
  things.push({name, box: [r.left, r.top, r.right, r.bottom], cut, text: e.textContent});
};
document.querySelectorAll('#client .disc').forEach((e) => add('disc ' + e.textContent, e));
document.querySelectorAll('#client .peg').forEach((e, i) => add('peg ' + (i + 1), e));
document.querySelectorAll('#client .caption').forEach((e, i) => add('caption ' + (i + 1), e, true));
document.querySelectorAll('#client .role').forEach((e, i) => add('role ' + (i + 1), e, true));
add('counter', document.getElementById('moveCounter'), true);
add('move log', document.getElementById('moveLogBox'));
add('strategy', document.getElementById('strategyBox'));
return things;
"""


def overlap(a, b):
    """Whether boxes (left, top, right, bottom) share more than half a pixel each way."""
    return min(a[2], b[2]) - max(a[0], b[0]) > 0.5 and min(a[3], b[3]) - max(a[1], b[1]) > 0.5


class LayoutTest(unittest.TestCase):
    """One browser of the engine for the whole class, the page copied alone into an empty folder;
    each test opens it afresh, in a viewport of the size it asks for."""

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

    def setUp(self):
        self.user = self.open()

    def tearDown(self):
        self.viewport(*engines.WINDOW_SIZE)

    def viewport(self, width, height):
        """The page's viewport becomes width x height CSS pixels: Chromium's emulated as a phone's
        (its headless window is never narrower than 500), the others' by the window's size; the
        engine's usual window for engines.WINDOW_SIZE."""
        usual = (width, height) == engines.WINDOW_SIZE
        if self.engine.name == "chromium":
            if usual:
                self.engine.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            else:
                self.engine.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
            return
        self.engine.resize(width, height)
        if usual:
            return
        inner = self.engine.js("return [innerWidth, innerHeight];")
        if inner != [width, height]:  # the window's own frame and bars, taken once
            self.engine.resize(2 * width - inner[0], 2 * height - inner[1])

    def open(self, query="", size=None):
        """The page opened afresh as a new user finds it, in a viewport of `size` (the engine's
        usual window for none)."""
        self.viewport(*(size or engines.WINDOW_SIZE))
        user = PageUser(self.engine, file_url(self.page_path), REPLAY).open(query, glides=False)
        if size and tuple(user.viewport) != tuple(size):
            self.skipTest("this engine's window cannot be made %dx%d (it is %dx%d)"
                          % (size + tuple(user.viewport)))
        return user

    def note_client(self):
        """The board's room as the page now has it, written down for the game code's answer."""
        client = self.user.js("const c = document.getElementById('client');"
                              "return [c.clientWidth, c.clientHeight];")
        self.user.note("client %d %d" % tuple(client))
        return client

    def show_picture(self):
        self.user.press("F10")
        self.note_client()

    def assertAsNative(self, what):
        """The board shows what the game code shows for the same events in the same room."""
        page, native = self.user.seen(), self.user.expected_now()
        # The View menu's entries are the page's own, not the game code's.
        page["checked"] = [name for name in page["checked"] if name != "递归图"]
        if page != native:
            self.fail("%s: the page and the game code differ after\n  %s\n%s" % (
                what, "\n  ".join(self.user.events[-12:]), difference(page, native)))

    def keys(self, *names):
        actions = []
        for name in names:
            actions += [{"type": "keyDown", "value": KEYS[name]}, {"type": "keyUp", "value": KEYS[name]}]
        self.user.perform([{"type": "key", "id": "keyboard", "actions": actions}])
        self.user.settle()

    def divider(self):
        return self.user.js(DIVIDER_JS, SHARE_KEY)


class Divider(LayoutTest):
    default_room = None  # the panel's width as a new visit finds it, once measured

    def expected_panel(self, seen, share):
        """The panel's extent across the divider for a kept share (0: the default room)."""
        stage = seen["stage"][2] - seen["stage"][0]
        if not share:
            return self.default_room
        return min(stage * share / 100, stage - BOARD_LEAST[0] - 1)

    def measure_default_room(self, seen):
        """The default room, as a visit that kept no share shows it: at least what the panel's
        text asks for (26em, or 30% of a narrow window), and never more than the board leaves."""
        stage = seen["stage"][2] - seen["stage"][0]
        panel = seen["panel"][2] - seen["panel"][0]
        self.assertGreaterEqual(panel, min(26 * 16, 0.30 * self.user.viewport[0]) - 1)
        self.assertLessEqual(panel, stage - BOARD_LEAST[0])
        Divider.default_room = panel

    def assertPlaced(self, seen, share, what):
        panel = seen["panel"][2] - seen["panel"][0]
        stage = seen["stage"][2] - seen["stage"][0]
        self.assertAlmostEqual(panel, self.expected_panel(seen, share), delta=1, msg=what)
        self.assertEqual(seen["attrs"]["aria-valuenow"], str(round(100 * panel / stage)), what)
        # The board has the rest, and the game has laid it out there: the pegs at the middles of
        # the thirds of the window it takes the board for (the board and a desktop window's frame
        # of 205 twips, web/page_frame.h).
        client = seen["client"]
        self.assertLessEqual(client[2], seen["panel"][0] + 0.5, what)
        window = client[2] - client[0] + 205 / 15
        for p, middle in enumerate(seen["pegs"]):
            self.assertAlmostEqual(middle - client[0], window * (2 * p + 1) / 6, delta=1.5,
                                   msg="%s: peg %d" % (what, p + 1))

    def test_a_kept_share_comes_back_and_a_broken_one_is_the_default_room(self):
        # (what the page finds kept, the share it gives the picture; 0 the default room)
        rows = [(None, 0), ("50", 50), ("10", 10), ("90", 90), ("050", 50), ("45", 45),
                ("0", 0), ("9", 0), ("91", 0), ("-20", 0), ("50.5", 0), (" 50", 0), ("50%", 0),
                ("5e1", 0), ("abc", 0), ("", 0), ("null", 0), ("5" * 100000, 0)]
        user = self.user
        for kept, share in rows:
            with self.subTest(kept=kept if kept is None or len(kept) < 10 else kept[:5] + "..."):
                user.js("localStorage.setItem(arguments[0], 'true');"
                        "if (arguments[2] === null) localStorage.removeItem(arguments[1]);"
                        "else localStorage.setItem(arguments[1], arguments[2]);",
                        PICTURE_KEY, SHARE_KEY, kept)
                user.load("")
                seen = self.divider()
                self.assertTrue(seen["shown"], "the divider shows with the picture")
                if kept is None:
                    self.measure_default_room(seen)
                self.assertPlaced(seen, share, "kept %r" % kept[:10] if kept else kept)
                self.assertEqual(seen["kept"], kept, "reading changes nothing kept")

    def test_dragged_by_each_pointer_and_kept(self):
        for kind in ("mouse", "touch", "pen"):
            with self.subTest(pointer=kind):
                if kind not in self.engine.pointer_kinds:
                    self.skipTest(self.engine.missing_kinds[kind])
                self.user = self.open()
                user = self.user
                user.choose_discs(4)
                for _ in range(5):
                    user.press("F6")
                self.show_picture()
                # Taken two pixels off its line, dragged left and then back right a little.
                for by in (-300, 120):
                    seen = self.divider()
                    x, y = seen["divider"][0] + 2, (seen["divider"][1] + seen["divider"][3]) / 2
                    stage = seen["stage"][2] - seen["stage"][0]
                    steps = [("move", x, y), ("down", 0), ("move", x + by / 3, y + 5),
                             ("move", x + by, y + 9), ("up", 0)]
                    user.pointer(kind, steps, note=False)
                    share = round(100 * (seen["stage"][2] - (seen["panel"][0] + by)) / stage)
                    seen = self.divider()
                    self.assertEqual(seen["kept"], str(share), "kept after a drag by %d" % by)
                    self.assertPlaced(seen, share, "dragged by %d" % by)
                    self.note_client()
                    self.assertAsNative("the board after a drag by %d" % by)
                user.load("")
                self.assertPlaced(self.divider(), share, "at the next visit")

    def test_a_separator_moved_by_keyboard(self):
        user = self.user
        user.choose_discs(3)
        self.show_picture()
        seen = self.divider()
        self.measure_default_room(seen)
        # The default room's share, as the separator tells it; the keys move on from there.
        first = round(100 * self.default_room / (seen["stage"][2] - seen["stage"][0]))
        self.assertGreaterEqual(first, 20)
        self.assertEqual(seen["attrs"], {
            "role": "separator", "aria-label": DIVIDER_NAME, "aria-orientation": "vertical",
            "aria-valuenow": str(first), "aria-valuemin": "10", "aria-valuemax": "90",
            "tabindex": "0"})
        # The next stop after the board's boxes, for Tab.
        user.js("document.getElementById('moveLogBox').focus();")
        self.keys("Tab")
        self.assertTrue(self.divider()["focused"], "Tab from the move log reaches the divider")
        # (keys, the share then)
        rows = [(["ArrowLeft"], first + 1), (["ArrowLeft", "ArrowLeft"], first + 3),
                (["ArrowRight"], first + 2), (["PageUp"], first + 12),
                (["PageDown", "PageDown"], first - 8), (["Home"], 10),
                (["ArrowRight"], 10), (["End"], 90),
                # Shown no wider than the board leaves it (69%), the divider moves on from there.
                (["ArrowLeft"], 70), (["ArrowRight", "ArrowRight"], 67), (["Home", "PageUp"], 20)]
        for keys, share in rows:
            with self.subTest(keys=keys):
                self.keys(*keys)
                seen = self.divider()
                self.assertEqual(seen["kept"], str(share))
                self.assertPlaced(seen, share, "after %s" % keys)
                self.assertTrue(seen["focused"], "the divider keeps the focus")
        self.note_client()
        self.assertAsNative("the board after the keys")
        # The game's keys work on with the divider focused.
        user.press("F6")
        self.assertAsNative("a step of the decomposition from the divider")

    def test_below_the_board_it_lies_and_moves_up_and_down(self):
        user = self.user = self.open(size=(390, 844))
        user.choose_discs(3)
        self.show_picture()
        seen = self.divider()
        self.assertEqual(seen["attrs"]["aria-orientation"], "horizontal")
        stage = seen["stage"][3] - seen["stage"][1]
        height = lambda s: s["panel"][3] - s["panel"][1]
        self.assertAlmostEqual(height(seen), 0.42 * stage, delta=1)
        self.assertGreaterEqual(seen["panel"][1], seen["client"][3] - 0.5, "below the board")
        x, y = 200, seen["divider"][1]
        user.pointer("mouse", [("move", x, y), ("down", 0), ("move", x, y - 60), ("up", 0)],
                     note=False)
        share = round(100 * (height(seen) + 60) / stage)
        seen = self.divider()
        self.assertEqual(seen["kept"], str(share))
        self.assertAlmostEqual(height(seen), stage * share / 100, delta=1)
        user.js("document.getElementById('pictureDivider').focus();")
        self.keys("ArrowDown", "ArrowDown", "ArrowUp")
        seen = self.divider()
        self.assertEqual(seen["kept"], str(share - 1))
        self.assertEqual(seen["attrs"]["aria-valuenow"], str(share - 1))
        self.note_client()
        self.assertAsNative("the board above the picture")


class PegNames(LayoutTest):
    NAMES = ["1号柱", "2号柱", "3号柱"]

    def broken(self, selector):
        lines = self.user.js(PEG_NAME_LINES_JS, self.NAMES, selector)
        self.assertTrue(lines, "no peg name shows in %s" % selector)
        return [name for name, count in lines if count != 1]

    def larger(self, steps):
        for _ in range(steps):
            self.user.press("Control+=")

    def test_never_broken_across_two_lines(self):
        # (viewport, None for the usual window; larger-text steps, what brings up the text,
        # where it shows)
        rows = [((360, 740), 5, ["Shift+F1"], "#messageBody"),
                ((390, 844), 4, ["F12"], "#messageBody"),
                (None, 5, ["Shift+F1"], "#messageBody"),
                ((360, 740), 5, ["Control+F6", "F7", "F9"], "#practiceLine"),
                ((430, 932), 3, ["F6", "F6", "F6"], "#callStack .step")]
        for size, steps, keys, selector in rows:
            with self.subTest(size=size, text=steps, keys=keys):
                self.user = self.open(size=size)
                self.user.choose_discs(4)
                self.larger(steps)
                if selector == "#callStack .step":
                    self.user.press("F10")
                for key in keys:
                    self.user.press(key)
                self.assertEqual(self.broken(selector), [])
                self.user.answer_all()

    def test_never_broken_in_the_narrowest_picture(self):
        self.user.js("localStorage.setItem(arguments[0], 'true');"
                     "localStorage.setItem(arguments[1], '10');", PICTURE_KEY, SHARE_KEY)
        self.user.load("")
        self.user.choose_discs(4)
        self.larger(2)
        for _ in range(4):
            self.user.press("F6")
        self.assertEqual(self.broken("#callStack .step"), [])


class BadAddress(LayoutTest):
    def reload(self):
        """The browser's reload of the address as it stands, once the page is ready again."""
        self.user.js("window.kestromBeforeReload = 1; setTimeout(() => location.reload());")

        def reloaded():
            try:
                return self.user.js("return !window.kestromBeforeReload &&"
                                    " document.documentElement.dataset.ready === '1';")
            except Exception:  # asked while the page was going
                return False

        self.user.wait_until(reloaded, "the page to load again")

    def test_taken_out_of_the_address_bar_once_its_box_shows(self):
        # (query, fragment, whether a box says it is malformed)
        rows = [("?lang=en", "discs=11", True), ("?lang=zh&seed=7", "hello", True),
                ("", "discs=4&practice=lead", True), ("?lang=zh", "discs=5&position=13312", False),
                ("", "discs=3", False)]
        base = file_url(self.page_path)
        for query, fragment, malformed in rows:
            with self.subTest(query=query, fragment=fragment):
                user = self.user
                self.engine.open("about:blank")  # a new page, not a move inside this one
                user.load(query + "#" + fragment)
                if malformed:
                    self.assertIsNotNone(user.box())
                    self.assertEqual(user.js("return location.href;"), base + query,
                                     "the fragment goes as its box shows")
                    user.answer()
                    self.assertEqual(user.js("return location.href;"), base + query)
                    self.reload()
                    self.assertIsNone(user.box(), "the box again after a reload")
                else:
                    self.assertIsNone(user.box())
                    self.assertEqual(user.js("return location.href;"), base + query + "#" + fragment)


# Phones held upright, 844 pixels tall: (width, the page's language, the text sizes at which
# nothing overlaps and every caption shows whole there).
PHONES = [(360, "zh", (100, 125, 150)), (390, "zh", (100, 125, 150)),
          (430, "zh", (100, 125, 150)), (360, "en", (100, 125)), (430, "en", (100, 125, 150))]


class Phones(LayoutTest):
    def check(self, what):
        things = self.user.js(BOARD_THINGS_JS)
        self.assertEqual([(t["name"], t["text"]) for t in things if t["cut"]], [],
                         "%s: cut off" % what)
        overlaps = []
        for i, a in enumerate(things):
            for b in things[i + 1:]:
                kinds = {a["name"].split()[0], b["name"].split()[0]}
                if kinds == {"disc", "peg"} or kinds == {"disc"}:
                    continue  # a disc stands on its peg, on the disc under it
                if overlap(a["box"], b["box"]):
                    overlaps.append((a["name"], b["name"]))
        self.assertEqual(overlaps, [], "%s: overlapping" % what)
        roles = [t for t in things if t["name"].startswith("role")]
        self.assertEqual(len(roles), 3, "%s: the roles of the call at work show" % what)

    def test_nothing_overlaps_and_every_caption_shows_whole(self):
        for width, lang, sizes in PHONES:
            with self.subTest(width=width, lang=lang):
                self.user = user = self.open("?lang=" + lang, size=(width, 844))
                user.click("discs4" if lang == "zh" else "4 discs")
                for _ in range(9):
                    user.press("F6")
                self.show_picture()
                if lang == "zh":  # the game code's answer speaks Chinese
                    self.assertAsNative("%d wide, the picture below the board" % width)
                for step, size in enumerate(sizes):
                    if step:
                        user.press("Control+=")
                    self.check("%d wide in %s at %d%%" % (width, lang, size))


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
