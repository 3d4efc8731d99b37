#!/usr/bin/python3
"""What pupils' programs cost in the page, each figure against a baseline measured in the same
run:

  (k) the right recursion at 10 discs (1,023 moves, 3,072 lines of record), from a click on 运行
      until the result line says the run ended, every line of its record in the page (timed in
      the page), against the desktop's python3 running the same program with the same harness
      (a child process started, the program written in, its record read whole), taken in turns;
      the goal is at most 1 s in the page;
  (l) an endless loop stopped: from a click on 停止 in the middle of it until the right recursion
      at 3 discs, started at once after it, has ended, against the same run started while a
      worker already waits ready, taken in turns; the goal is at most 4 s;
  (m) the wait from navigation until the board is drawn (as bench_page.py's (b) times it), the
      page against the same page with the parts it carries for programs (the editor, the
      interpreter, its WebAssembly, the harness) taken out, the two opened in turns (in pairs, every
      other pair the other way round): what carrying them costs the start-up, whose goal is
      nothing to measure (a ratio of at most 1.1).

Usage: bench_program_page.py <kestrom.html>; bench_page.py runs it too.
"""

import os
import re
import statistics
import subprocess
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from kestrom_page import Page, file_url, page_alone  # noqa: E402
from program_test import HARNESS, RIGHT_RECURSION  # noqa: E402  (the same program, run as tested)

RUNS = 7
START_UP_PAIRS = 24
ENDLESS = "while True:\n    pass\n"
# Clicks a button of the panel (arguments[0]) and resolves, with the milliseconds since the
# click, once the run has ended and its record is whole: 运行 is offered again (the record then
# plays on the board, which is not timed here); with arguments[1], clicks that button at once
# after the first ("停止" then "运行").
TIME_RUN_JS = """
const [first, then] = arguments;
const button = (name) => [...document.querySelectorAll('#programPanel button')]
  .find(b => b.textContent === name);
const run = button('运行');
return new Promise((done) => {
  let start = 0, busy = run.disabled;
  new MutationObserver((changes, observer) => {
    if (run.disabled) busy = true;
    if (run.disabled || !busy) return;
    observer.disconnect();
    done([performance.now() - start, KestromPage.programRecord().length]);
  }).observe(run, {attributes: true, attributeFilter: ['disabled']});
  start = performance.now();
  button(first).click();
  if (then) button(then).click();
});
"""
# Starts the endless loop and resolves once the harness has said where it stands.
START_LOOP_JS = """
const run = [...document.querySelectorAll('#programPanel button')].find(b => b.textContent === '运行');
run.click();
return new Promise((done) => {
  const look = () => KestromPage.programRecord().includes('\\nline\\t') ? done() : setTimeout(look, 20);
  look();
});
"""
# The worker waiting for the next run is ready (a short run ends): resolves then.
WARM_JS = "return new Promise(r => setTimeout(r, arguments[0]));"

TIME_DRAWN_JS = """
new MutationObserver((changes, observer) => {
  if (document.documentElement && document.documentElement.dataset.ready === '1') {
    observer.disconnect();
    requestAnimationFrame(() => { window.kestromDrawnAt = performance.now(); });
  }
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
"""


def desktop_run(program, discs):
    """Milliseconds for the desktop's python3 to run `program` with the harness, and its record."""
    with open(HARNESS, encoding="utf-8") as f:
        harness = f.read()
    start = time.perf_counter()
    done = subprocess.run(["/usr/bin/python3", "-I", "-c", harness, str(discs)],
                          input=program.encode("utf-8"), capture_output=True, check=True)
    return (time.perf_counter() - start) * 1000, done.stdout.decode("utf-8")


def panel_with(browser, page_url, discs, program):
    page = Page(browser, page_url)
    page.js("localStorage.clear();")
    fragment = "#discs=%d&program=%s" % (discs, urllib.parse.quote(program, safe="-_.!~*'()"))
    page.driver.get("about:blank")
    page.open(fragment)
    page.wait_until(lambda: page.js("return document.documentElement.dataset.programEditor"
                                    " === 'ready';"), "the editor")
    return page


def set_program(page, program):
    page.js("KestromPage.setProgram(arguments[0]);", program)


def whole_run(browser, page_url):
    """(k)"""
    page = panel_with(browser, page_url, 10, RIGHT_RECURSION)
    page.js(TIME_RUN_JS, "运行", None)  # a first run, not counted
    in_page, desktop = [], []
    _, expected = desktop_run(RIGHT_RECURSION, 10)
    for _ in range(RUNS):
        page.js(WARM_JS, 300)  # the next worker has loaded its harness, as a pupil's pause gives
        took, _ = page.js(TIME_RUN_JS, "运行", None)
        seen = page.js("return KestromPage.programRecord();")
        # "line" events come whenever nothing else was told for 100 ms: left out of the match
        if [l for l in seen.split("\n") if not l.startswith("line\t")] != \
                [l for l in expected.split("\n") if not l.startswith("line\t")]:
            sys.exit("the page's record of the 10-disc run differs from the desktop's")
        in_page.append(took)
        desktop.append(desktop_run(RIGHT_RECURSION, 10)[0])
    p, d = statistics.median(in_page), statistics.median(desktop)
    print("program run of the right recursion at 10 discs (%d lines of record), 运行 to its"
          " whole record in the page: median %.0f ms over %d (goal at most 1000 ms)"
          % (expected.count("\n"), p, RUNS))
    print("program the same run in the desktop's python3 with the same harness: median %.0f ms"
          % d)
    print("program run ratio page / desktop: %.2f" % (p / d))


def stopped_then_run(browser, page_url):
    """(l)"""
    page = panel_with(browser, page_url, 3, ENDLESS)
    after_stop, warm = [], []
    for _ in range(RUNS):
        set_program(page, ENDLESS)
        page.js(WARM_JS, 300)
        page.js(START_LOOP_JS)
        set_program(page, RIGHT_RECURSION)
        # 停止 ends the loop (its result line) and 运行 goes at once; the 3-disc run then ends.
        took, _ = page.js(TIME_RUN_JS, "停止", None)
        took2, _ = page.js(TIME_RUN_JS, "运行", None)
        after_stop.append(took + took2)
        page.js(WARM_JS, 300)
        warm.append(page.js(TIME_RUN_JS, "运行", None)[0])
    a, w = statistics.median(after_stop), statistics.median(warm)
    print("program an endless loop stopped, and the right recursion at 3 discs run at once after"
          " it to its end: median %.0f ms over %d (goal at most 4000 ms)" % (a, RUNS))
    print("program the same 3-disc run with a worker already waiting: median %.0f ms" % w)
    print("program stop-and-run ratio to the waiting run: %.2f" % (a / w))


def start_up(browser, page_file, folder):
    """(m)"""
    with open(page_file, encoding="utf-8") as f:
        html = f.read()
    stripped, parts = re.subn(r'<script type="text/plain" id="[A-Za-z]+Part">[^<]*</script>\n?',
                              "", html)
    if not parts:
        sys.exit("the page carries no parts for programs where this benchmark looks for them")
    without = os.path.join(folder, "without-program-parts.html")
    with open(without, "w", encoding="utf-8") as f:
        f.write(stripped)
    driver = browser.driver
    driver.execute_cdp_cmd("Page.enable", {})
    script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": TIME_DRAWN_JS})

    def drawn_after(url):
        driver.get("about:blank")
        driver.get(url)
        page = Page(browser, url)
        page.wait_until(lambda: page.js("return window.kestromDrawnAt !== undefined"), url)
        return page.js("return window.kestromDrawnAt;")

    urls = [file_url(os.path.join(folder, "kestrom.html")), file_url(without)]
    for url in urls:
        drawn_after(url)  # warms the browser and the file cache
    # In pairs, each pair in the other order than the one before it (with, without; without,
    # with; ...), so that a change in the machine's load over the run weighs on both alike.
    with_parts, without_parts, ratios = [], [], []
    for pair in range(START_UP_PAIRS):
        order = urls if pair % 2 == 0 else urls[::-1]
        took = {url: drawn_after(url) for url in order}
        with_parts.append(took[urls[0]])
        without_parts.append(took[urls[1]])
        ratios.append(took[urls[0]] / took[urls[1]])
    driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                           {"identifier": script["identifier"]})
    w, o = statistics.median(with_parts), statistics.median(without_parts)
    print("program start-up, navigation to the board drawn, the page (%d bytes): median %.1f ms"
          " over %d" % (len(html.encode("utf-8")), w, START_UP_PAIRS))
    print("program the same page without the parts for programs (%d bytes): median %.1f ms"
          % (len(stripped.encode("utf-8")), o))
    print("program start-up ratio with / without the parts: %.2f; the median of the %d pairs'"
          " ratios: %.2f (goal at most 1.1, within the noise)"
          % (w / o, START_UP_PAIRS, statistics.median(ratios)))


def run(browser, page_url, page_file, folder):
    whole_run(browser, page_url)
    stopped_then_run(browser, page_url)
    start_up(browser, page_file, folder)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with page_alone(sys.argv[1]) as (browser, page_url, folder):
        run(browser, page_url, os.path.join(folder, "kestrom.html"), folder)


if __name__ == "__main__":
    main()
