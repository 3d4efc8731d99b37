#!/usr/bin/python3
"""The decomposition's marks in the page: the discs of the call at work outlined, each peg's part
beside its caption, the open calls' lines tinted behind the strategy box, and what a screen reader
reads of them, event by event exactly as the game code marks them natively; drawn where they
belong, the tints under the lines they mark, as the box scrolls too; and the box's text, what is
copied from it and where it stands as they were.

Run as `marks_test.py <kestrom.html> <web_game_marks>`: the second program prints the marks the
game code sets natively, one line of JSON per event (tests/web/game_marks.cpp).
"""

import json

import kestrom_page
from kestrom_page import PageTest
from png_pixels import decode_png

OPEN_CALL, CALL_AT_WORK = (255, 238, 160), (255, 210, 74)  # the tints, as the style sheet has them
OLIVE, OUTLINE, WHITE = (128, 128, 0), (255, 200, 0), (255, 255, 255)


def native_marks(discs, language="zh"):
    """The marks the game code sets natively at `discs`, before the first event and after each."""
    out = kestrom_page.native_run([str(discs)], language, text=True)
    marks = [json.loads(line) for line in out.splitlines()]
    texts = []
    for m in marks:
        del m["event"]
        texts.append(m.pop("strategy").replace("\r\n", "\n"))
    return marks, texts


# What the page shows of the marks, in the native program's form; `arguments`: the strategy box
# and the three peg bars, found by what a screen reader calls them.
PAGE_MARKS_JS = """
const [box, ...bars] = arguments;
const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
const tints = {'open-call': 1, 'call-at-work': 2};
const layer = document.querySelector('.line-marks');
const lines = [...layer.querySelectorAll(':scope > div > div')].map((e, i) => [i, tints[e.className] || 0]).filter(l => l[1]);
const discs = [...document.querySelectorAll('[data-disc]')].filter(shown);
const outlined = discs.filter(e => getComputedStyle(e).boxShadow !== 'none')
  .map(e => +e.dataset.disc).sort((a, b) => a - b);
// What a screen reader reads of an element: what it is described by, else its description.
const read = (e) => {
  const by = e.getAttribute('aria-describedby');
  if (by) return by.split(/\\s+/).map(id => document.getElementById(id).textContent).join(' ');
  return e.getAttribute('aria-description') || '';
};
// A peg's part: the text shown beside its caption, on its right.
const captions = [...document.querySelectorAll('#client > *')].filter(e => shown(e) &&
  e.childElementCount === 0 && /^(\\d+号柱|Peg \\d+)$/.test(e.textContent));
const besides = [...document.querySelectorAll('#client > *')].filter(shown);
const pegs = bars.map((bar) => {
  const b = bar.getBoundingClientRect();
  const caption = captions.find(c => { const r = c.getBoundingClientRect();
    return Math.abs((r.left + r.right) / 2 - (b.left + b.right) / 2) <= 1; });
  const c = caption.getBoundingClientRect();
  const part = besides.find(e => { const r = e.getBoundingClientRect();
    return e !== caption && Math.abs(r.left - c.right) <= 1 && Math.abs(r.top - c.top) <= 1; });
  return part ? part.textContent : '';
});
return {lines, discs: outlined, pegs, pegReadings: bars.map(read), box: read(box),
        discReadings: Object.fromEntries(discs.map(e => [e.dataset.disc, read(e)]))};
"""

# Where the strategy box stands and where the layer's lines are, relative to the box's corner:
# the box's client width and height, its scroll and the layer's, and each line's top and bottom.
BOX_LINES_JS = """
const box = arguments[0], layer = document.querySelector('.line-marks');
const b = box.getBoundingClientRect();
return {clientWidth: box.clientWidth, clientHeight: box.clientHeight, scrollTop: box.scrollTop,
        layerScrollTop: layer.scrollTop, layerClientWidth: layer.clientWidth,
        scrollHeight: box.scrollHeight, layerScrollHeight: layer.scrollHeight,
        caret: box.selectionStart, clientTop: box.clientTop,
        lines: [...layer.querySelectorAll(':scope > div > div')].map(e => { const r = e.getBoundingClientRect();
          return [r.top - b.top, r.bottom - b.top, e.textContent !== '\\u200b']; })};
"""


def near(colour, expected, tolerance=6):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def is_ink(colour):
    """A pixel of the strategy box's blue text, alone or blended into white or a tint."""
    r, g, b = colour
    return b > g + 30


class Marks(PageTest):
    glides = False  # the marks are read and pictured where the discs stand

    def setUp(self):
        super().setUp()
        self.page.choose_discs(4)

    def bars(self):
        return [self.page.named(self.page.words.peg.format(p=p)) for p in (1, 2, 3)]

    def seen(self):
        page = self.page
        return page.js(PAGE_MARKS_JS, page.named(page.words.strategy), *self.bars())

    def check_box_drawn(self, what):
        """Every tint stands under the line it marks: the box's ink, line by line, falls within
        the layer's line of the same number, and each line's right end shows its tint."""
        page = self.page
        box = page.named(page.words.strategy)
        place = page.js(BOX_LINES_JS, box)
        self.assertEqual(place["layerScrollTop"], place["scrollTop"], what)
        self.assertEqual(place["layerClientWidth"], place["clientWidth"], what)
        self.assertEqual(place["layerScrollHeight"], place["scrollHeight"], what)
        tinted = {line: tint for line, tint in self.seen()["lines"]}
        width, height, rows = decode_png(box.screenshot_as_png)
        top, bottom = place["clientTop"], place["clientTop"] + place["clientHeight"]
        inked = [y for y in range(top, bottom) if any(is_ink(c) for c in rows[y][4 : place["clientWidth"] - 4])]
        runs = []
        for y in inked:
            if runs and y == runs[-1][1] + 1:
                runs[-1][1] = y
            else:
                runs.append([y, y])
        visible = [
            (i, t, b) for i, (t, b, has_text) in enumerate(place["lines"])
            if has_text and t >= top and b <= bottom
        ]
        self.assertGreater(len(visible), 2, what)
        # The runs of ink of the fully visible lines, in order, one for each of those lines.
        inside = [r for r in runs if any(t <= r[0] and r[1] <= b for _, t, b in visible)]
        self.assertEqual(
            [next(i for i, t, b in visible if t <= r[0] and r[1] <= b) for r in inside],
            [i for i, _, _ in visible],
            "%s: the box's lines of text and the layer's lines differ: ink %s, lines %s"
            % (what, runs, visible),
        )
        x = place["clientWidth"] - 3
        for i, t, b in visible:
            colour = rows[int((t + b) / 2)][x]
            expected = {1: OPEN_CALL, 2: CALL_AT_WORK}.get(tinted.get(i), WHITE)
            self.assertTrue(near(colour, expected), "%s: line %d shows %s at its right end, not %s"
                            % (what, i, colour, expected))

    def check_discs_drawn(self, marked):
        for d, seen in self.page.discs().items():
            width, height, rows = decode_png(self.page.disc(d).screenshot_as_png)
            edge, middle = rows[height // 2][width - 3], rows[height // 2][width // 2]
            self.assertTrue(near(middle, OLIVE), "disc %d's own colour: %s" % (d, middle))
            self.assertTrue(near(edge, OUTLINE if d in marked else OLIVE),
                            "disc %d's edge shows %s" % (d, edge))

    def test_same_marks_as_the_game_code_drawn_where_they_belong(self):
        page = self.page
        native, texts = native_marks(4)
        self.assertEqual(self.seen(), native[0], "before the first event")
        box = page.named(page.words.strategy)
        for k in range(1, len(native)):
            page.press("F6")
            if k == len(native) - 1:
                page.answer()  # the congratulation
            with self.subTest(event=k):
                self.assertEqual(self.seen(), native[k])
                # The box's text and its place are a whole assignment's, as without marks.
                place = page.js(BOX_LINES_JS, box)
                self.assertEqual((place["scrollTop"], place["caret"]), (0, 0))
                self.assertEqual(page.strategy(), texts[k])
                if k in (5, 12):
                    self.check_box_drawn("event %d" % k)
                    self.check_discs_drawn(native[k]["discs"])

    def test_the_tints_follow_the_box_as_it_scrolls(self):
        page = self.page
        page.choose_discs(6)
        for _ in range(40):
            page.press("F6")
        box = page.named(page.words.strategy)
        for where in ("box.scrollHeight", "box.scrollHeight / 3"):
            page.js("const box = arguments[0]; box.scrollTop = %s;" % where, box)
            page.js("return new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)));")
            self.check_box_drawn("scrolled to %s" % where)

    def test_what_is_copied_and_clicked_is_the_box_alone(self):
        page = self.page
        for _ in range(5):
            page.press("F6")
        box = page.named(page.words.strategy)
        copied = page.js(
            "const box = arguments[0]; box.focus(); box.select();"
            "return box.value.substring(box.selectionStart, box.selectionEnd);", box)
        self.assertEqual(copied, page.strategy())
        # The whole page selected and copied: the layer's lines are not there a second time.
        whole = page.js("getSelection().selectAllChildren(document.body); return getSelection().toString();")
        self.assertNotIn("tolvar(4,1,2,3)", whole)
        # A click on the box lands in the box, not on the layer behind it.
        self.assertTrue(page.js(
            "const b = arguments[0].getBoundingClientRect();"
            "return arguments[0].contains(document.elementFromPoint(b.left + 40, b.top + 60));", box))

    def test_ten_undos_and_redos_move_the_marks_back_and_forth(self):
        page = self.page
        native, _ = native_marks(4)
        for _ in range(12):
            page.press("F6")
        self.assertEqual(self.seen(), native[12])
        for k in range(11, 1, -1):
            page.press("Control+z")
            self.assertEqual(self.seen(), native[k], "undone back to event %d" % k)
        self.check_box_drawn("after ten undos")
        for k in range(3, 13):
            page.press("Control+y")
            self.assertEqual(self.seen(), native[k], "made again up to event %d" % k)

    def test_gone_when_the_decomposition_is_left(self):
        page = self.page
        for leave in ("F2", "F4", "F5"):
            with self.subTest(leave=leave):
                page.choose_discs(4)
                for _ in range(3):
                    page.press("F6")
                self.assertNotEqual(self.seen()["lines"], [])
                page.press(leave)
                self.assertEqual(self.seen()["lines"], [])
                self.assertEqual(self.seen()["discs"], [])
                self.assertEqual(self.seen()["pegs"], ["", "", ""])
                self.assertEqual(self.seen()["box"], "")

    def test_read_in_english(self):
        page = self.page.open_in("en")
        page.choose_discs(3)
        native, _ = native_marks(3, "en")
        for k in range(1, 8):
            page.press("F6")
            self.assertEqual(self.seen(), native[k], "event %d" % k)
        self.assertEqual(native[3]["box"], "Call at work: tolvar(1,1,2,3), level 3")


if __name__ == "__main__":
    kestrom_page.main()
