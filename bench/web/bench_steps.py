"""What one step costs the page late in a long game against early in it, whole: the browser's own
count of its main thread's work (Chromium's TaskDuration: the page's handling of the key, both
text boxes, the marks and the picture, style, layout and paint), each step given a display frame
of its own as a user's step gets, over the first 100 steps and over the last 100 (bench_page.py
runs it after its own figures):

  (k) 单步分解 at 10 discs, 2,046 events, with the recursion picture hidden and shown;
  (l) 跟着递归走 and plain play at 10 discs by the peg keys, 1,023 moves, the last one (which
      brings up the congratulation) left out of the last hundred.

Between the two hundreds the steps are given without waiting for frames: the boxes and the picture
are the same at the last hundred however the steps before came.
"""

import statistics

from bench_practice_page import recursion
from kestrom_page import Page

RUNS = 3

# Gives the keys of `steps` steps, each list of keys one step, and returns the main thread's work
# over them per step, in ms; with `framed`, each step waits for a display frame (and what the page
# set going for it) before the next.
STEPS_JS = """
const [steps, framed] = arguments;
const key = (name) => document.dispatchEvent(
  new KeyboardEvent('keydown', {key: name, bubbles: true, cancelable: true}));
const frame = () => new Promise(r => requestAnimationFrame(() => setTimeout(r)));
return (async () => {
  for (const keys of steps) {
    for (const name of keys) key(name);
    if (framed) await frame();
  }
  await frame();
})();
"""


def task_ms(driver):
    metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "TaskDuration") * 1000


def hundreds(page, steps):
    """The main thread's work per step over the first 100 and the last 100 of `steps`."""
    driver = page.driver
    page.js("return new Promise(r => requestAnimationFrame(() => setTimeout(r)));")
    before = task_ms(driver)
    page.js(STEPS_JS, steps[:100], True)
    first = (task_ms(driver) - before) / 100
    page.js(STEPS_JS, steps[100:-100], False)
    before = task_ms(driver)
    page.js(STEPS_JS, steps[-100:], True)
    last = (task_ms(driver) - before) / 100
    return first, last


def opened(browser, page_url, discs=10, picture=False, practice=False):
    page = Page(browser, page_url)
    page.js("localStorage.clear();")
    page.open()
    if picture:
        page.press("F10")
    page.choose_discs(discs)
    if practice:
        page.press("Control+F6")
    return page


def report(what, runs):
    first = statistics.median(r[0] for r in runs)
    last = statistics.median(r[1] for r in runs)
    print("whole step, %s: first 100 %.3f ms, last 100 %.3f ms of the main thread's work per"
          " step, ratio %.2f (goal at most 1.2; %s)"
          % (what, first, last, last / first, ", ".join("%.2f" % (r[1] / r[0]) for r in runs)))


def run(browser, page_url):
    driver = browser.driver
    driver.set_script_timeout(900)
    driver.execute_cdp_cmd("Performance.enable", {"timeDomain": "threadTicks"})
    decomposition = [["F6"]] * 2046
    peg_key = ["", "F7", "F8", "F9"]
    moves = [[peg_key[a], peg_key[b]] for a, b in recursion(10)]
    cases = [
        ("单步分解 at 10 discs, 2,046 events, the picture hidden", decomposition, {}),
        ("单步分解 at 10 discs, 2,046 events, the picture shown", decomposition, {"picture": True}),
        ("跟着递归走 at 10 discs by the peg keys, 1,023 moves", moves[:-1], {"practice": True}),
        ("plain play at 10 discs by the peg keys, 1,023 moves", moves[:-1], {}),
    ]
    results = {what: [] for what, _, _ in cases}
    for _ in range(RUNS):  # the cases in turns
        for what, steps, options in cases:
            results[what].append(hundreds(opened(browser, page_url, **options), steps))
    for what, _, _ in cases:
        report(what, results[what])
