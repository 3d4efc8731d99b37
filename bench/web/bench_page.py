#!/usr/bin/python3
"""What the page costs its user, each figure against a baseline measured in the same run:

  (a) the size of kestrom.html against the goal of 1 MiB;
  (b) the wait from navigation until the board is drawn (the first frame after the page says its
      board is ready) against an empty page that shows one line of Chinese, in the same browser,
      the two opened in turns;
  (c) 游戏破解 at 10 discs in the page (a click on its entry, timed inside the page) against the
      game code doing the same natively on a recording window, taken in turns;
  (d) during a 10-disc 自动演示 at 慢速, the display frames drawn while a disc glides against
      the display frames that passed meanwhile (the display's pace measured in the same page
      while nothing moves);
  (e) the browser's main-thread work for one frame of a glide against one step of the same disc
      dragged by the mouse (real mouse moves, one a frame), in turns;
  (f) the layouts one step of the text size costs, with the solution listed in its box;
  (g)-(i) the recursion picture beside the board (bench_picture.py).
  (j) practice at 10 discs played by the peg keys (bench_practice_page.py);
  (k), (l) a whole step late in a long game against one early in it (bench_steps.py).
  (m)-(o) pupils' programs: a run, a stop, and the start-up with what programs need
      (bench_program_page.py).

Usage: bench_page.py <kestrom.html> <web_listing_native>
"""

import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from kestrom_page import Page, file_url, page_alone  # noqa: E402
import bench_picture  # noqa: E402
import bench_steps  # noqa: E402
from bench_practice_page import practice_moves  # noqa: E402
import bench_program_page  # noqa: E402

RUNS = 15
GOAL_SIZE = 1 << 20

# One line of Chinese, and the same ready marker the game's page sets.
EMPTY_PAGE = """<!doctype html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>一行中文</title></head>
<body><p>单步演示或手工操作过程如下：</p>
<script>document.documentElement.dataset.ready = "1";</script></body></html>
"""

# Installed before any script of each new document: notes the time of the first frame after the
# ready marker appears, counted from the start of the navigation.
TIME_DRAWN_JS = """
new MutationObserver((changes, observer) => {
  if (document.documentElement && document.documentElement.dataset.ready === '1') {
    observer.disconnect();
    window.kestromReadyAt = performance.now();
    requestAnimationFrame(() => { window.kestromDrawnAt = performance.now(); });
  }
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
"""

# 游戏破解 timed around a click on its entry, once the page has drawn a frame since whatever
# came before (as between a user's clicks); then the strategy box is laid out with its text and
# read.
TIME_LISTING_JS = """
const [entry, box] = arguments;
return (async () => {
  await new Promise(r => requestAnimationFrame(() => setTimeout(r)));
  const start = performance.now();
  entry.click();
  const clicked = performance.now();
  const height = box.scrollHeight;  // the box laid out with its new text
  const laidOut = performance.now();
  const text = box.value;
  return [clicked - start, laidOut - clicked, text.length, text.split('\\n').length, height];
})();
"""
# For reference, the least a page pays to show the listing: the same text assigned at once to a
# text area of the box's size and face, holding what a new game leaves in the box (its header
# alone), timed the same way.
TIME_ASSIGNMENT_JS = """
const [box, text] = arguments;
const area = document.createElement('textarea');
area.className = 'box';
area.style.cssText = box.style.cssText + '; visibility: hidden';
area.setAttribute('aria-hidden', 'true');
box.after(area);
return (async () => {
  area.value = text.slice(0, text.indexOf('\\n') + 1);
  await new Promise(r => requestAnimationFrame(() => setTimeout(r)));
  const start = performance.now();
  area.value = text;
  const took = performance.now() - start;
  area.remove();
  return took;
})();
"""


# Resolves once the page has drawn a frame and run what that frame set going.
NEXT_FRAME_JS = "return new Promise(r => requestAnimationFrame(() => setTimeout(r)));"


def median_ms(values):
    return statistics.median(values)


def fresh_page(browser, page_url, discs=10):
    """The page opened with no setting kept from an earlier run, a game of `discs` chosen."""
    page = Page(browser, page_url)
    page.js("localStorage.clear();")
    page.open()
    page.choose_discs(discs)
    return page


def metric(driver, name):
    """One of the browser's own counters (Performance.getMetrics), once they are enabled."""
    metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return next(m["value"] for m in metrics if m["name"] == name)


def navigation(browser, page_url, empty_url):
    driver = browser.driver
    driver.execute_cdp_cmd("Page.enable", {})
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": TIME_DRAWN_JS})

    def drawn_after(url):
        driver.get("about:blank")
        driver.get(url)
        page = Page(browser, url)
        page.wait_until(lambda: page.js("return window.kestromDrawnAt !== undefined"), url)
        return page.js(
            "return [window.kestromDrawnAt, window.kestromReadyAt,"
            " performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd];"
        )

    drawn_after(page_url)  # one of each, not counted, warms the browser and the file cache
    drawn_after(empty_url)
    kestrom, empty = [], []
    for _ in range(RUNS):
        empty.append(drawn_after(empty_url))
        kestrom.append(drawn_after(page_url))
    k, e = (median_ms([run[0] for run in runs]) for runs in (kestrom, empty))
    print("navigation empty page with one line of Chinese: median %.1f ms over %d" % (e, RUNS))
    print("navigation Kestrom page to its board drawn: median %.1f ms over %d" % (k, RUNS))
    print("navigation ratio Kestrom / empty page: %.2f (goal at most 1.5)" % (k / e))
    print(
        "navigation for reference, Kestrom's document parsed (DOMContentLoaded) at median %.1f ms,"
        " its board ready at %.1f ms"
        % (median_ms([run[2] for run in kestrom]), median_ms([run[1] for run in kestrom]))
    )


def listing(browser, page_url, native_program):
    page = Page(browser, page_url).open()
    page.choose_discs(10)
    entry, box = page.entry("游戏破解"), page.named(page.words.strategy)
    clicks, laid_out, native, assignment = [], [], [], []
    page.js(TIME_LISTING_JS, entry, box)  # warms the page's code
    for _ in range(RUNS):
        took, layout, length, lines, _ = page.js(TIME_LISTING_JS, entry, box)
        # The header, 1023 moves and the empty rest after the last line end.
        if lines != 1025:
            sys.exit("the strategy box held %d lines right after the click, not the listing" % lines)
        clicks.append(took)
        laid_out.append(layout)
        out = subprocess.run([native_program, "10", "1"], check=True, capture_output=True, text=True)
        native.append(float(out.stdout))
        assignment.append(page.js(TIME_ASSIGNMENT_JS, box, box.get_property("value")))
    c, l, n = median_ms(clicks), median_ms(laid_out), median_ms(native)
    print("listing 游戏破解 at 10 discs in the page (%d characters): median %.2f ms over %d" % (length, c, RUNS))
    print("listing then laying out the strategy box with its text: median %.2f ms" % l)
    print("listing the game code natively on a recording window: median %.3f ms" % n)
    print("listing ratio page / native: %.2f (goal at most 3)" % (c / n))
    a = median_ms(assignment)
    print(
        "listing for reference, the same text assigned at once to a text area of the box's size"
        " and face: median %.2f ms,"
        " page / that %.2f" % (a, c / a)
    )


# Notes, from the page's own clock, each display frame (a loop of animation frames) and each
# change of a disc's picture: the start and end of its glide and every step of the way.
WATCH_GLIDES_JS = """
window.kestromFrames = [];
window.kestromGlideChanges = [];
const frame = (t) => { kestromFrames.push(t); requestAnimationFrame(frame); };
requestAnimationFrame(frame);
new MutationObserver((changes) => {
  const now = performance.now();
  for (const c of changes) {
    const e = c.target;
    if (c.attributeName === 'class')
      kestromGlideChanges.push([now, e.classList.contains('gliding') ? 'start' : 'end', e.dataset.disc]);
    else if (e.classList.contains('gliding') && e.style.transform)
      kestromGlideChanges.push([now, 'step', e.dataset.disc]);
  }
}).observe(document.getElementById('client'),
           {subtree: true, attributes: true, attributeFilter: ['class', 'style']});
"""


def glide_frames(browser, page_url, steps):
    """(d): a 10-disc demonstration at the slow pace, `steps` steps of it watched."""
    page = fresh_page(browser, page_url)
    page.click("慢速（1秒一步）")
    page.js(WATCH_GLIDES_JS)
    page.js("return new Promise(r => setTimeout(r, 1000));")  # the display's pace, nothing moving
    idle = page.js("return kestromFrames.slice();")
    period = statistics.median(b - a for a, b in zip(idle, idle[1:]))
    # What the machine allows the page meanwhile: the frames the same loop drew while nothing
    # moved, against the display frames of that second.
    idle_share = (len(idle) - 1) / ((idle[-1] - idle[0]) / period)
    page.js("kestromGlideChanges = [];")
    page.press("Shift+F5")
    page.wait_until(lambda: int(page.counter() or 0) >= steps, "%d steps" % steps, seconds=steps + 30)
    page.wait_for_landing()
    page.press("Shift+F5")
    changes = page.js("return kestromGlideChanges;")
    # A glide starts in the step's own task and moves in every display frame after it until the
    # frame that lands it: the display frames it spans are those from its first frame to its
    # landing, and any that passed before its first frame.
    drawn, passed, glides, started = 0, 0, 0, None
    for at, what, _ in changes:
        if what == "start" and started is None:
            started, first, steps_seen = at, None, 0
        elif what == "step" and started is not None and at > started:
            first = first or at
            steps_seen += 1
        elif what == "end" and started is not None:
            first = first or at
            drawn += steps_seen + 1  # the landing frame draws the disc on its place
            passed += int((first - started) / period) + round((at - first) / period) + 1
            glides += 1
            started = None
    print("glides in a 10-disc 自动演示 at 慢速: %d glides, the display's frame every %.2f ms"
          % (glides, period))
    print("glides frames drawn while a disc glides: %d of the %d display frames meanwhile,"
          " share %.3f (goal at least 0.95)" % (drawn, passed, drawn / passed))
    print("glides for reference, an empty animation loop in the page before the run: share %.3f"
          % idle_share)


def glide_against_drag(browser, page_url):
    """(e): the main thread's work per frame over a glide, from its first frame to its landing,
    and over as many frames of a mouse drag of the same disc, one move a frame; in turns."""
    driver = browser.driver
    driver.execute_cdp_cmd("Performance.enable", {"timeDomain": "threadTicks"})
    page = fresh_page(browser, page_url)
    landed = """return new Promise(r => { const check = () =>
      document.querySelector('.disc.gliding') ? requestAnimationFrame(check) : r(); check(); });"""
    frames = "return window.kestromFrameCount;"
    page.js("window.kestromFrameCount = 0;"
            "const count = () => { kestromFrameCount++; requestAnimationFrame(count); };"
            "requestAnimationFrame(count);")

    def mouse(kind, x, y, buttons):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": x, "y": y, "button": "left", "buttons": buttons, "clickCount": 1})

    glide, drag = [], []
    for _ in range(RUNS):
        # Disc 1 glides to the third peg (a step of the demonstration), measured from the frame
        # after the key's own task to its landing; then it glides back (the step undone).
        page.js(NEXT_FRAME_JS)
        page.press("F5")
        page.js(NEXT_FRAME_JS)
        before = metric(driver, "TaskDuration"), page.js(frames)
        page.js(landed)
        after = metric(driver, "TaskDuration"), page.js(frames)
        count = after[1] - before[1]
        glide.append((after[0] - before[0]) * 1000 / count)
        page.press("Control+z")
        page.js(landed)
        # Disc 1 pressed with the mouse and moved a few pixels a frame, as many frames.
        box = page.disc(1).rect
        x, y = box["x"] + box["width"] / 2, box["y"] + box["height"] / 2
        mouse("mouseMoved", x, y, 0)
        mouse("mousePressed", x, y, 1)
        page.js(NEXT_FRAME_JS)
        before = metric(driver, "TaskDuration"), page.js(frames)
        for k in range(count):
            mouse("mouseMoved", x + 3 * (k + 1), y - 2 * (k + 1), 1)
            page.js(NEXT_FRAME_JS)
        after = metric(driver, "TaskDuration"), page.js(frames)
        drag.append((after[0] - before[0]) * 1000 / count)
        mouse("mouseReleased", x + 3 * count, y - 2 * count, 0)  # over its own peg: it goes back
        page.js(landed)
    g, d = median_ms(glide), median_ms(drag)
    print("glide frame, the main thread's work per frame of a glide: median %.3f ms over %d glides"
          % (g, RUNS))
    print("glide frame, the same per frame of a mouse drag of that disc, one move a frame:"
          " median %.3f ms" % d)
    print("glide frame ratio glide / drag: %.2f (goal at most 1.2)" % (g / d))


def text_size_layouts(browser, page_url):
    """(f): the layouts and the time one step of the text size costs, the 10-disc solution in
    the strategy box."""
    driver = browser.driver
    driver.execute_cdp_cmd("Performance.enable", {"timeDomain": "threadTicks"})
    page = fresh_page(browser, page_url)
    page.click("游戏破解")
    lines = page.strategy().count("\n")
    layouts, took = [], []
    for key in ["="] * 5 + ["-"] * 5:
        page.js(NEXT_FRAME_JS)
        page.js(NEXT_FRAME_JS)
        before = metric(driver, "LayoutCount"), metric(driver, "LayoutDuration")
        page.press("Control+" + key)
        page.js(NEXT_FRAME_JS)
        after = metric(driver, "LayoutCount"), metric(driver, "LayoutDuration")
        layouts.append(after[0] - before[0])
        took.append((after[1] - before[1]) * 1000)
    print("text size, layouts per step (5 up, 5 down, %d lines in the strategy box): %s" % (lines, layouts))
    print("text size, the layout's time per step: median %.2f ms" % median_ms(took))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page_file, native_program = sys.argv[1:]
    size = os.path.getsize(page_file)
    print("size kestrom.html: %d bytes, %.2f of the 1 MiB goal" % (size, size / GOAL_SIZE))

    with page_alone(page_file) as (browser, page_url, folder):
        empty = os.path.join(folder, "empty.html")
        with open(empty, "w", encoding="utf-8") as f:
            f.write(EMPTY_PAGE)
        navigation(browser, page_url, file_url(empty))
        listing(browser, page_url, native_program)
        glide_frames(browser, page_url, 10)
        glide_against_drag(browser, page_url)
        text_size_layouts(browser, page_url)
        bench_picture.run(browser, page_url)
        practice_moves(browser, page_url)
        bench_steps.run(browser, page_url)
        bench_program_page.run(browser, page_url, os.path.join(folder, "kestrom.html"), folder)


if __name__ == "__main__":
    main()
