"""What the recursion picture beside the board costs, each figure against a baseline measured in
the same run (bench_page.py runs it after its own figures):

  (g) 10 discs, picture shown: the last 100 of the 2,046 单步分解 steps against the first 100,
      each step timed inside the page from its key to the page laid out with what it changed,
      whole and without writing the two boxes' text (whose garbage, growing with the boxes, is
      collected in whatever code runs next);
  (h) one such step with the picture shown against one with it hidden, the two pages in turns;
  (i) during 自动分解 at 中速, the display frames in which the panel's movement draws against the
      display frames that pass while it moves.
"""

import statistics

from kestrom_page import Page

# Every step of the decomposition given by its key, timed from the key to the page laid out with
# what it changed (the picture lays itself out in a microtask after the event).
TIME_STEPS_JS = """
const steps = arguments[0];
// Asked, the two boxes are not written: the browser takes time in proportion to a text area's
// length to change its text, and the garbage it leaves is collected in whatever runs next.
if (arguments[1]) for (const name of ['setBoxText', 'cutBoxText']) KestromPage[name] = () => {};
// The picture's own work in each step: the calls the game makes on it and its layout after them.
let own = 0;
const timed = (f) => function (...args) {
  const start = performance.now();
  try { return f.apply(this, args); } finally { own += performance.now() - start; }
};
for (const name of ['setCallPictureNote', 'setCallFrameCount', 'setCallFrame', 'setCallNode',
                    'removeCallNode', 'setCallTreeExtent'])
  KestromPage[name] = timed(KestromPage[name]);
const realMicrotask = window.queueMicrotask;
window.queueMicrotask = (callback) => realMicrotask(callback.name === 'render' ? timed(callback) : callback);
return (async () => {
  const took = [], picture = [];
  const key = () => document.dispatchEvent(new KeyboardEvent('keydown', {key: 'F6', bubbles: true}));
  for (let i = 0; i < steps; i++) {
    if (i % 50 === 0) await new Promise(r => requestAnimationFrame(() => setTimeout(r)));
    own = 0;
    const start = performance.now();
    key();
    await Promise.resolve();
    document.body.getBoundingClientRect();
    document.getElementById('client').offsetHeight;
    took.push(performance.now() - start);
    picture.push(own);
  }
  return [took, picture];
})();
"""

# Notes, before the page's scripts, each display frame and each frame in which the picture's
# movement draws (the page's own frame callback, drawMovement), and when the movement starts and
# ends (the panel's "moving" class).
WATCH_FRAMES_JS = """
(() => {
  const realRequest = window.requestAnimationFrame.bind(window);
  window.kestromFrames = {display: [], drawn: [], moves: []};
  window.requestAnimationFrame = (callback) => realRequest((time) => {
    if (callback.name === 'drawMovement') kestromFrames.drawn.push(time);
    callback(time);
  });
  const tick = (time) => { kestromFrames.display.push(time); realRequest(tick); };
  realRequest(tick);
  addEventListener('DOMContentLoaded', () => {
    const panel = document.getElementById('callPicture');
    let moving = false;
    new MutationObserver(() => {
      const now = panel.classList.contains('moving');
      if (now && !moving) kestromFrames.moves.push([performance.now(), null]);
      if (!now && moving) kestromFrames.moves[kestromFrames.moves.length - 1][1] = performance.now();
      moving = now;
    }).observe(panel, {attributes: true, attributeFilter: ['class']});
  });
})();
"""


def open_with_picture(browser, page_url, shown):
    page = Page(browser, page_url)
    page.js("localStorage.clear();")
    page.open()
    if shown:
        page.press("F10")
    page.choose_discs(10)
    return page


def steps(browser, page_url):
    browser.driver.set_script_timeout(900)
    shown, hidden = [], []
    for _ in range(2):  # in turns, the second of each counted
        hidden, _ = open_with_picture(browser, page_url, False).js(TIME_STEPS_JS, 2046)
        shown, own = open_with_picture(browser, page_url, True).js(TIME_STEPS_JS, 2046)
    first, last = statistics.mean(own[:100]), statistics.mean(own[-100:])
    print("picture steps, 10 discs shown, the picture's own work: first 100 steps mean %.3f ms,"
          " last 100 mean %.3f ms" % (first, last))
    print("picture steps ratio last 100 / first 100: %.2f (goal at most 1.2)" % (last / first))
    # The same without the two boxes' text written: what the picture's own work costs late in a
    # decomposition, apart from the garbage of the growing boxes.
    _, alone = open_with_picture(browser, page_url, True).js(TIME_STEPS_JS, 2046, True)
    first, last = statistics.mean(alone[:100]), statistics.mean(alone[-100:])
    print("picture steps, the same without writing the two boxes' text: first 100 mean %.3f ms,"
          " last 100 mean %.3f ms, ratio %.2f (goal at most 1.2)" % (first, last, last / first))
    print("picture steps for reference, the whole step shown: first 100 mean %.3f ms, last 100"
          " mean %.3f ms" % (statistics.mean(shown[:100]), statistics.mean(shown[-100:])))
    with_picture, without = statistics.mean(shown), statistics.mean(hidden)
    print("picture step, mean over all 2,046: shown %.3f ms, hidden %.3f ms" % (with_picture, without))
    print("picture step ratio shown / hidden: %.2f (goal at most 1.5)" % (with_picture / without))
    print("picture steps for reference, hidden: first 100 mean %.3f ms, last 100 mean %.3f ms"
          % (statistics.mean(hidden[:100]), statistics.mean(hidden[-100:])))


def movement_frames(browser, page_url, seconds=15):
    driver = browser.driver
    driver.execute_cdp_cmd("Page.enable", {})
    script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_FRAMES_JS})
    try:
        page = open_with_picture(browser, page_url, True)
        page.click("中速（0.25秒一步）")
        page.js("kestromFrames.display.length = kestromFrames.drawn.length = kestromFrames.moves.length = 0;")
        page.press("Shift+F6")
        page.js("return new Promise(r => setTimeout(r, arguments[0]));", seconds * 1000)
        page.press("Shift+F6")
        frames = page.js("return kestromFrames;")
    finally:
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
    drawn = set(frames["drawn"])
    during = [t for t in frames["display"]
              if any(start < t and (end is None or t <= end) for start, end in frames["moves"])]
    share = sum(1 for t in during if t in drawn) / max(1, len(during))
    print("picture movement: %d movements, %d display frames while they moved, %d drawn by them"
          % (len(frames["moves"]), len(during), sum(1 for t in during if t in drawn)))
    print("picture movement share of display frames drawn: %.3f (goal at least 0.95)" % share)


def run(browser, page_url):
    steps(browser, page_url)
    movement_frames(browser, page_url)
