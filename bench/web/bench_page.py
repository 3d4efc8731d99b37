#!/usr/bin/python3
"""What the page costs its user, each figure against a baseline measured in the same run:

  (a) the size of kestrom.html against the goal of 1 MiB;
  (b) the wait from navigation until the board is drawn (the first frame after the page says its
      board is ready) against an empty page that shows one line of Chinese, in the same browser,
      the two opened in turns;
  (c) 游戏破解 at 10 discs in the page (a click on its entry, timed inside the page) against the
      game code doing the same natively on a recording window, taken in turns.

Usage: bench_page.py <kestrom.html> <web_listing_native>
"""

import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from kestrom_page import Page, file_url, page_alone  # noqa: E402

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
# For reference, the least a page pays to show the listing: the same text assigned at once to
# the box as a new game leaves it (its header alone), timed the same way.
TIME_ASSIGNMENT_JS = """
const [box, text] = arguments;
return (async () => {
  box.value = text.slice(0, text.indexOf('\\n') + 1);
  await new Promise(r => requestAnimationFrame(() => setTimeout(r)));
  const start = performance.now();
  box.value = text;
  return performance.now() - start;
})();
"""


def median_ms(values):
    return statistics.median(values)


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
        "listing for reference, the same text assigned at once to the box: median %.2f ms,"
        " page / that %.2f" % (a, c / a)
    )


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

if __name__ == "__main__":
    main()
