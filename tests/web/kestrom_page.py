"""Kestrom's page in Debian's Chromium, headless, driven through WebDriver as a user plays it.

A Browser is one Chromium with a fresh profile and a fixed window, told which languages its user
reads. A Page is the game opened in it: it finds the controls by what a screen reader calls them,
drags discs with a mouse, a finger or a pen, presses keys, answers the message boxes (keeping each
as (title, body)), and reads the boxes, the move counter and the board.

Every test file runs as `<file>.py <kestrom.html> [<web_game_texts>]`; the page is copied alone
into an empty folder first, as a teacher copies it onto a USB stick. Each test starts from the
storage a new user has, so the tests pass in any order: KESTROM_TEST_ORDER=reverse runs a file's
tests the other way round, KESTROM_TEST_ORDER=shuffle in an order drawn from KESTROM_TEST_SEED
(a number; a new one, printed, when it is not given).
"""

import atexit
import contextlib
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request
from dataclasses import dataclass

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# Debian's browser and its driver, named outright: nothing is looked up or downloaded.
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WINDOW_SIZE = (1280, 800)
# Headless on a machine without a GPU, a sandbox or a network, and quiet: no first-run pages,
# no updates, no sync, no requests of the browser's own. The resolver finds no host at all, as on
# a school computer with no network, except this machine itself for the served page.
CHROMIUM_FLAGS = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-dev-shm-usage",
    "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
]
# Where the page keeps whether moves glide (the view's setting, as page_view.js names it).
GLIDES_KEY = "kestrom/view/glides"
# Long enough for a loaded two-core machine; every wait ends as soon as its condition holds.
WAIT_SECONDS = 30
# Whether the page says its board is ready (data-ready on the html element), asked once: the page
# itself looks every few milliseconds, for up to `arguments[0]` ms, and answers as soon as it is.
# A test that waits longer asks again from outside, as for anything else it waits for.
READY_JS = """
const until = performance.now() + arguments[0];
return new Promise((answer) => {
  const look = () => {
    if (document.documentElement.dataset.ready === '1') answer(true);
    else if (performance.now() > until) answer(false);
    else setTimeout(look, 4);
  };
  look();
});
"""
READY_ASKED_MS = 3000

PAGE_FILE = None  # the built kestrom.html, from the command line
GAME_TEXTS = None  # the native program (web_game_texts, web_game_marks), from the command line


@dataclass(frozen=True)
class Words:
    """What the page says, in one language: the names a screen reader reads and a few texts."""

    lang: str
    ok: str
    move_log: str
    strategy: str
    counter: str
    peg: str  # {p}
    disc: str  # {d}
    place: str  # {p}, {k}: a regular expression's source, with the two numbers as groups
    lifted: str


CHINESE = Words(
    lang="zh-CN",
    ok="确定",
    move_log="单步演示或手工操作过程",
    strategy="最优策略",
    counter="移动次数",
    peg="{p}号柱",
    disc="{d}号盘子",
    place=r"在(\d+)号柱第(\d+)层",
    lifted="已拿起",
)
ENGLISH = Words(
    lang="en",
    ok="OK",
    move_log="Moves so far",
    strategy="Best solution",
    counter="Moves made",
    peg="Peg {p}",
    disc="Disc {d}",
    place=r"On peg (\d+), level (\d+)",
    lifted="Lifted",
)

LANGUAGES = {"zh": CHINESE, "en": ENGLISH}  # as ?lang= names them

# Keys as aria-keyshortcuts and the desktop's menu write them.
KEYS = {f"F{n}": getattr(Keys, f"F{n}") for n in range(1, 13)}
KEYS.update({"Escape": Keys.ESCAPE, "Enter": Keys.ENTER, "Tab": Keys.TAB, "Space": Keys.SPACE,
             "ArrowUp": Keys.ARROW_UP, "ArrowDown": Keys.ARROW_DOWN, "ArrowLeft": Keys.ARROW_LEFT,
             "ArrowRight": Keys.ARROW_RIGHT, "Home": Keys.HOME, "End": Keys.END})
MODIFIERS = {"Shift": Keys.SHIFT, "Control": Keys.CONTROL, "Alt": Keys.ALT}

# The name of a menu entry as a screen reader reads it: its label, or its own text without the
# shortcut shown beside it (marked aria-hidden) and without the entries of its submenu.
_ENTRY_NAME_JS = """
function entryName(e) {
  if (e.hasAttribute('aria-label')) return e.getAttribute('aria-label').trim();
  let text = '';
  const walk = (node) => {
    for (const c of node.childNodes) {
      if (c.nodeType === Node.TEXT_NODE) text += c.data;
      else if (c.nodeType === Node.ELEMENT_NODE && c.getAttribute('aria-hidden') !== 'true' &&
               !['menu', 'menubar'].includes(c.getAttribute('role'))) walk(c);
    }
  };
  walk(e);
  return text.trim();
}
const ENTRY_ROLES = '[role=menuitem],[role=menuitemcheckbox],[role=menuitemradio]';
"""

# The discs a user sees: laid out and not made invisible.
SHOWN_DISCS_JS = """
const shownDiscs = () => [...document.querySelectorAll('[data-disc]')].filter(e =>
  e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden');
"""


def file_url(path):
    return "file://" + os.path.abspath(path)


def copy_alone(page_file, folder):
    """Copies the page alone into `folder`, as a teacher copies it onto a USB stick; returns
    the copy's path."""
    path = os.path.join(folder, "kestrom.html")
    shutil.copyfile(page_file, path)
    return path


@contextlib.contextmanager
def page_alone(page_file):
    """A Chinese-reading browser and the page copied alone into an empty folder, for as long as
    the block runs: yields (browser, the copy's file URL, the folder)."""
    folder = tempfile.mkdtemp(prefix="kestrom-page-")
    browser = None
    try:
        url = file_url(copy_alone(page_file, folder))
        browser = Browser()
        yield browser, url, folder
    finally:
        if browser:
            browser.quit()
        shutil.rmtree(folder, ignore_errors=True)


class PromptService(Service):
    """Chromium's driver, asked every 20 ms whether it listens as it starts and whether it has
    gone as it stops: Selenium asks every half second and every second, which is most of the
    time a test's browser takes to start and to quit."""

    POLL = 0.02

    def start(self):
        self._start_process(self.path)
        deadline = time.monotonic() + 30
        while not self.is_connectable():
            self.assert_process_still_running()
            if time.monotonic() > deadline:
                raise RuntimeError("%s did not listen within 30 s" % self.path)
            time.sleep(self.POLL)

    def send_remote_shutdown_command(self):
        try:
            urllib.request.urlopen(self.service_url + "/shutdown", timeout=30)
        except OSError:
            return
        deadline = time.monotonic() + 30
        while self.is_connectable() and time.monotonic() < deadline:
            time.sleep(self.POLL)


def start_chromium(accept_language, size=WINDOW_SIZE, prefs=None, logged=False):
    """Debian's Chromium, headless, with a fresh profile and a window of `size`, whose user reads
    `accept_language` and has set the browser's `prefs`; `logged`: the browser keeps its record
    of every request and of the console. Returns (the driver, the profile's folder), which
    quit_chromium ends and removes."""
    profile = tempfile.mkdtemp(prefix="kestrom-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in CHROMIUM_FLAGS:
        options.add_argument(flag)
    options.add_argument("--window-size=%d,%d" % size)
    options.add_argument("--user-data-dir=" + profile)
    options.add_argument("--accept-lang=" + accept_language)
    if prefs:  # the browser's own settings, as its user would set them
        options.add_experimental_option("prefs", prefs)
    if logged:
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    try:
        return webdriver.Chrome(service=PromptService(CHROMEDRIVER), options=options), profile
    except Exception:
        shutil.rmtree(profile, ignore_errors=True)
        raise


def quit_chromium(driver, profile):
    try:
        driver.quit()
    finally:
        shutil.rmtree(profile, ignore_errors=True)


class Browser:
    """One headless Chromium with a fresh profile, whose user reads `accept_language` and has
    set the browser's `prefs` (such as blocking every site's data)."""

    def __init__(self, accept_language="zh-CN,zh", prefs=None):
        # The browser's own record of every request, to show that the page fetched nothing.
        self.driver, self.profile = start_chromium(accept_language, prefs=prefs, logged=True)

    def quit(self):
        quit_chromium(self.driver, self.profile)

    def requests(self):
        """The URLs asked for since the last call, in order, but for the browser's own pages
        (its new tab page at start-up)."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                params = message["params"]
                if not params.get("documentURL", "").startswith("chrome:"):
                    urls.append(params["request"]["url"])
        return urls

    def console_errors(self):
        """What the page reported as errors on the console since the last call."""
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]


class Page:
    """The game opened in a browser: everything a test does with it as a user would."""

    def __init__(self, browser, url, words=CHINESE):
        self.browser = browser
        self.driver = browser.driver
        self.url = url
        self.words = words
        self.boxes_seen = []  # every message box answered, as (title, body)

    # ---- Opening --------------------------------------------------------------------------
    def open(self, query=""):
        """Opens the page afresh and waits until its board is built and laid out."""
        self.boxes_seen = []
        self.driver.get(self.url + query)
        if self.js(READY_JS, READY_ASKED_MS):
            return self
        try:
            self.wait_until(
                lambda: self.js("return document.documentElement.dataset.ready === '1'"),
                "the page to say its board is ready (data-ready on the html element)",
            )
        except AssertionError as e:
            raise AssertionError("%s; the console said: %s" % (e, self.browser.console_errors()))
        return self

    def open_as_new_user(self, query="", glides=True):
        """Opens the page afresh with the storage a new user has: nothing kept from an earlier
        visit; with `glides` False, only moves told not to glide, as the view menu tells them."""
        kept = {} if glides else {GLIDES_KEY: "false"}
        # The storage is the page's own origin's: cleared from a page of it before the visit,
        # or, when the browser shows another origin's page, from the page itself and opened again.
        forget = """
            try {
              if (location.href.split(/[?#]/)[0] !== arguments[0]) return false;
              localStorage.clear();
              for (const [k, v] of Object.entries(arguments[1])) localStorage.setItem(k, v);
              return true;
            } catch (e) { return false; }"""
        if not self.js(forget, self.url, kept):
            self.open(query)
            if not self.js(forget, self.url, kept):
                raise AssertionError("the page's storage could not be cleared")
        self.open(query)
        stored = self.js(
            "return Object.fromEntries(Object.keys(localStorage).map(k => [k, localStorage[k]]));"
        )
        if stored != kept:
            raise AssertionError("the page kept %r, not a new user's %r" % (stored, kept))
        return self

    def open_in(self, lang):
        """Opens the page afresh in a language chosen by the address (?lang=zh, ?lang=en)."""
        self.words = LANGUAGES[lang]
        return self.open("?lang=" + lang)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_until(self, condition, what, seconds=WAIT_SECONDS):
        try:
            return WebDriverWait(self.driver, seconds, poll_frequency=0.02).until(
                lambda _: condition()
            )
        except TimeoutException:
            raise AssertionError("waited %d s for %s" % (seconds, what)) from None

    # ---- Finding controls ------------------------------------------------------------------
    def named(self, name):
        """The one element a screen reader calls `name` (by its aria-label)."""
        found = self.js(
            "return [...document.querySelectorAll('[aria-label]')]"
            ".filter(e => e.getAttribute('aria-label') === arguments[0]);",
            name,
        )
        if len(found) != 1:
            raise AssertionError("%d elements named %r" % (len(found), name))
        return found[0]

    def entry(self, name):
        """The menu entry named `name`."""
        found = self.js(
            _ENTRY_NAME_JS
            + "return [...document.querySelectorAll(ENTRY_ROLES)]"
            + ".filter(e => entryName(e) === arguments[0]);",
            name,
        )
        if len(found) != 1:
            raise AssertionError(
                "%d menu entries named %r; the entries are: %s"
                % (len(found), name, " | ".join(self.entry_names()))
            )
        return found[0]

    def entry_names(self):
        return self.js(
            _ENTRY_NAME_JS + "return [...document.querySelectorAll(ENTRY_ROLES)].map(entryName);"
        )

    def menu_tree(self):
        """The menu as a screen reader walks it: one line per entry, two spaces deeper for each
        submenu, with its shortcut (aria-keyshortcuts) after it and, for an entry that can be
        checked, "[x]" or "[ ]"; "----" for a separator."""
        return self.js(
            _ENTRY_NAME_JS
            + """
            const bar = document.querySelector('[role=menubar]');
            if (!bar) return 'no menubar';
            const lines = [];
            for (const e of bar.querySelectorAll(ENTRY_ROLES + ',[role=separator]')) {
              if (e.hidden) continue;  // an entry taken out of the menu
              let depth = 0;
              for (let a = e.parentElement; a && a !== bar; a = a.parentElement)
                if (a.getAttribute('role') === 'menu') depth++;
              const indent = '  '.repeat(depth);
              if (e.getAttribute('role') === 'separator') { lines.push(indent + '----'); continue; }
              const key = e.getAttribute('aria-keyshortcuts');
              const checkable = e.getAttribute('role') !== 'menuitem';
              const checked = e.getAttribute('aria-checked') === 'true' ? ' [x]' : ' [ ]';
              lines.push(indent + entryName(e) + (key ? ' ' + key : '') + (checkable ? checked : ''));
            }
            return lines.join('\\n') + '\\n';
            """
        )

    def shortcut(self, name):
        return self.entry(name).get_attribute("aria-keyshortcuts")

    # ---- Giving commands -------------------------------------------------------------------
    def click(self, name):
        """Gives a menu entry's command as a click on it does (a DOM click: the entry need not
        be open on the screen)."""
        self.js("arguments[0].click();", self.entry(name))

    def choose_discs(self, n):
        self.click(self.disc_count_entry(n))

    def disc_count_entry(self, n):
        if self.words is CHINESE:
            return "%d个盘子" % n
        return "%d disc%s" % (n, "" if n == 1 else "s")

    def press(self, shortcut):
        """Presses a key as aria-keyshortcuts writes it ("F7", "Shift+F5") on the page."""
        *held, key = shortcut.split("+")
        actions = ActionChains(self.driver, duration=0)
        for m in held:
            actions.key_down(MODIFIERS[m])
        actions.send_keys(KEYS.get(key, key))
        for m in reversed(held):
            actions.key_up(MODIFIERS[m])
        actions.perform()

    def drag(self, disc, to, kind="mouse"):
        """Drags disc number `disc` with a pointer of `kind` (mouse, touch, pen) from its middle
        over the page to `to`: a peg number (the middle of its bar) or an element."""
        target = self.named(self.words.peg.format(p=to)) if isinstance(to, int) else to
        pointer = PointerInput(kind, kind)
        actions = ActionBuilder(self.driver, mouse=pointer, duration=20)
        actions.pointer_action.move_to(self.disc(disc))
        actions.pointer_action.pointer_down()
        actions.pointer_action.move_by(3, -10)
        actions.pointer_action.move_by(5, -30)
        actions.pointer_action.move_to(target)
        actions.pointer_action.pointer_up()
        actions.perform()

    # ---- Message boxes ---------------------------------------------------------------------
    def box_up(self):
        return self.js(
            "return [...document.querySelectorAll('[role=alertdialog]')]"
            ".some(d => d.getClientRects().length > 0 && getComputedStyle(d).visibility !== 'hidden');"
        )

    def read_box(self):
        """The message box that is up, as (title, body); checks that it is a modal alert with
        one button, the language's OK."""
        self.wait_until(self.box_up, "a message box")
        box = self.js(
            """
            const d = [...document.querySelectorAll('[role=alertdialog]')]
              .find(d => d.getClientRects().length > 0);
            const text = (attr) => (d.getAttribute(attr) || '').split(/\\s+/).filter(Boolean)
              .map(id => document.getElementById(id)).map(e => e ? e.innerText : '<missing ' + attr + '>')
              .join(' ');
            return {modal: d.getAttribute('aria-modal'), title: text('aria-labelledby'),
                    body: text('aria-describedby'),
                    buttons: [...d.querySelectorAll('button,[role=button]')].map(b => b.innerText.trim())};
            """
        )
        title, body = (box[k].replace("\r\n", "\n") for k in ("title", "body"))
        if box["modal"] != "true" or box["buttons"] != [self.words.ok]:
            raise AssertionError(
                "the box (%r, %r) has aria-modal=%r and buttons %r, not one %r"
                % (title, body, box["modal"], box["buttons"], self.words.ok)
            )
        return title, body

    def answer(self, how="button"):
        """Dismisses the message box that is up, by its button or by a key ("Enter",
        "Escape"); returns it as (title, body) and keeps it in boxes_seen."""
        seen = self.read_box()
        if how == "button":
            self.js(
                "[...document.querySelectorAll('[role=alertdialog]')]"
                ".find(d => d.getClientRects().length > 0)"
                ".querySelector('button,[role=button]').click();"
            )
        else:
            self.press(how)
        self.wait_until(lambda: not self.box_up(), "the message box to close")
        self.boxes_seen.append(seen)
        return seen

    def take_boxes(self):
        seen, self.boxes_seen = self.boxes_seen, []
        return seen

    # ---- Reading the board -----------------------------------------------------------------
    def wait_for_landing(self):
        """Waits until no disc's picture glides (the game placed it at once; its picture
        follows in a third of a second at most), so that what is drawn is where it stays."""
        self.wait_until(
            lambda: self.js("return !document.querySelector('.disc.gliding');"),
            "the gliding disc to land",
        )

    def text_box(self, name):
        """A text box's value as a textarea gives it (each line break one "\\n")."""
        return self.named(name).get_property("value")

    def move_log(self):
        return self.text_box(self.words.move_log)

    def strategy(self):
        return self.text_box(self.words.strategy)

    def counter(self):
        return self.named(self.words.counter).get_attribute("textContent").strip()

    def disc(self, d):
        self.wait_for_landing()
        found = self.js(
            SHOWN_DISCS_JS + "return shownDiscs().filter(e => e.dataset.disc === arguments[0]);",
            str(d),
        )
        if len(found) != 1:
            raise AssertionError("%d shown elements of disc %d" % (len(found), d))
        return found[0]

    def discs(self):
        """Every disc shown, once landed: number -> (aria-label, aria-description, bounding
        box)."""
        self.wait_for_landing()
        return {
            int(d["disc"]): d
            for d in self.js(
                SHOWN_DISCS_JS
                + """
                return shownDiscs().map(e => { const r = e.getBoundingClientRect();
                    return {disc: e.dataset.disc, name: e.getAttribute('aria-label'),
                            caption: e.textContent.trim(),
                            place: e.getAttribute('aria-description'),
                            left: r.left, right: r.right, top: r.top, bottom: r.bottom}; });
                """
            )
        }

    def board(self):
        """The board as a screen reader describes it: each peg's discs bottom first,
        "1: 3 2 1 | 2: | 3:"; discs whose description is no place follow, as
        " + 1(已拿起)"."""
        pegs = {1: {}, 2: {}, 3: {}}
        odd = []
        for d, seen in sorted(self.discs().items()):
            if seen["name"] != self.words.disc.format(d=d):
                odd.append("%d named %r" % (d, seen["name"]))
            place = re.fullmatch(self.words.place, seen["place"] or "")
            if place and int(place[1]) in pegs:
                pegs[int(place[1])][int(place[2])] = d
            else:
                odd.append("%d(%s)" % (d, seen["place"]))
        text = " | ".join(
            "%d:%s" % (p, "".join(" %d" % pegs[p][k] for k in sorted(pegs[p]))) for p in pegs
        )
        return text + "".join(" + " + o for o in odd)

    def drawn_board(self):
        """The board as the screen shows it, in the same form: each disc on the peg whose bar
        its middle stands over, bottom first; discs over no peg follow, as " + ?1", and discs
        that do not show their number, as " + 1 shows '2'"."""
        bars = {}
        for p in (1, 2, 3):
            r = self.js(
                "const r = arguments[0].getBoundingClientRect(); return [r.left, r.right];",
                self.named(self.words.peg.format(p=p)),
            )
            bars[p] = tuple(r)
        pegs = {1: [], 2: [], 3: []}
        odd = []
        for d, seen in self.discs().items():
            if seen["caption"] != str(d):
                odd.append("%d shows %r" % (d, seen["caption"]))
            middle = (seen["left"] + seen["right"]) / 2
            on = [p for p, (left, right) in bars.items() if left - 1 <= middle <= right + 1]
            if on:
                pegs[on[0]].append((-seen["bottom"], d))
            else:
                odd.append("?%d" % d)
        text = " | ".join(
            "%d:%s" % (p, "".join(" %d" % d for _, d in sorted(pegs[p]))) for p in pegs
        )
        return text + "".join(" + " + o for o in sorted(odd))

    def scrolled_to_end(self, name):
        """Whether a text box shows its newest line."""
        return self.js(
            "const b = arguments[0]; return b.scrollTop + b.clientHeight >= b.scrollHeight - 2;",
            self.named(name),
        )


class SharedBrowsers:
    """The browsers a file's test classes share, one for each set of languages its user reads,
    each with the page copied alone into an empty folder: a browser starts once for the file,
    not once for each class (each test starts from a new user's storage all the same)."""

    def __init__(self):
        self.kept = {}  # accept_language -> (Browser, folder, the copy's path)

    def get(self, accept_language, words):
        if accept_language not in self.kept:
            folder = tempfile.mkdtemp(prefix="kestrom-page-")
            browser = None
            try:
                path = copy_alone(PAGE_FILE, folder)
                browser = Browser(accept_language)
                # A page that never gets ready fails the class, not each test after a wait.
                Page(browser, file_url(path), words).open()
            except Exception:
                if browser:
                    browser.quit()
                shutil.rmtree(folder, ignore_errors=True)
                raise
            self.kept[accept_language] = (browser, folder, path)
        return self.kept[accept_language]

    def quit(self):
        for browser, folder, _ in self.kept.values():
            try:
                browser.quit()
            finally:
                shutil.rmtree(folder, ignore_errors=True)
        self.kept.clear()


SHARED_BROWSERS = SharedBrowsers()
atexit.register(SHARED_BROWSERS.quit)


class PageTest(unittest.TestCase):
    """A test case in the browser the file's classes share, with the page copied alone into an
    empty folder; each test opens the page afresh as a new user. What a class puts in the
    browser for its own tests (scripts before every document) goes when the class ends."""

    accept_language = "zh-CN,zh"
    words = CHINESE
    maxDiff = None
    # Whether moves glide in this class's tests. A class whose tests put no glide under test
    # turns them off (as a user can in the view menu): a third of a second saved at every move,
    # with the same board in the end.
    glides = True

    @classmethod
    def setUpClass(cls):
        cls.browser, cls.folder, cls.page_path = SHARED_BROWSERS.get(cls.accept_language, cls.words)
        cls.scripts_added = []

    @classmethod
    def tearDownClass(cls):
        for script in cls.scripts_added:
            cls.browser.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", script)
        cls.scripts_added = []

    @classmethod
    def run_before_every_document(cls, source):
        """Runs `source` in every document the class's tests open, before the page's scripts."""
        driver = cls.browser.driver
        driver.execute_cdp_cmd("Page.enable", {})
        cls.scripts_added.append(
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})
        )

    def setUp(self):
        self.page = Page(self.browser, file_url(self.page_path), self.words)
        self.page.open_as_new_user(glides=self.glides)

    def open_afresh(self, query=""):
        """Opens the page again as a new user does, moves gliding as the class has them."""
        return self.page.open_as_new_user(query, glides=self.glides)

    def tearDown(self):
        left_up = self.page.read_box() if self.page.box_up() else None
        errors = self.browser.console_errors()
        self.assertIsNone(left_up, "a message box was left up")
        self.assertEqual(errors, [], "the page reported errors on the console")

    def assertTextEqual(self, actual, expected, what):
        """Compares two texts, showing both whole and the first line that differs."""
        if actual == expected:
            return
        a, e = actual.split("\n"), expected.split("\n")
        line = next((i for i in range(max(len(a), len(e))) if a[i : i + 1] != e[i : i + 1]), 0)
        self.fail(
            "%s differs first at line %d:\n  page:     %r\n  expected: %r\n"
            "--- page (%d characters) ---\n%s\n--- expected (%d characters) ---\n%s"
            % (
                what,
                line + 1,
                a[line] if line < len(a) else "<none>",
                e[line] if line < len(e) else "<none>",
                len(actual),
                actual,
                len(expected),
                expected,
            )
        )


def native_run(arguments, language="zh", text=False):
    """What the native program given with the page (GAME_TEXTS) prints for `arguments`, run in
    `language` as the desktop program chooses it, by the locale."""
    env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    env["LANG"] = "en_US.UTF-8" if language == "en" else "C.UTF-8"
    env["QT_QPA_PLATFORM"] = "offscreen"
    return subprocess.run(
        [GAME_TEXTS, *arguments], env=env, check=True, capture_output=True, text=text
    ).stdout


def game_texts(command, discs, language="zh"):
    """What the game code writes for `command` ("listing", "decomposition") at `discs`, run
    natively: {"strategy", "moves", "counter", "messages": [(title, body)]}, each line break a
    "\\n" as a textarea shows it."""
    out = native_run([command, str(discs)], language)
    texts, messages, at = {}, [], 0
    while at < len(out):
        end = out.index(b"\n", at)
        name, size = out[at:end].decode().rsplit(" ", 1)
        at = end + 1
        raw = out[at : at + int(size)].decode("utf-8")
        at += int(size) + 1
        if "\r" in raw.replace("\r\n", ""):
            raise AssertionError("the game wrote a CR without LF in %s" % name)
        text = raw.replace("\r\n", "\n")
        if name == "message title":
            messages.append([text])
        elif name == "message body":
            messages[-1].append(text)
        else:
            texts[name] = text
    texts["messages"] = [tuple(m) for m in messages]
    return texts


class OrderedLoader(unittest.TestLoader):
    """Loads a file's tests in the order KESTROM_TEST_ORDER names: "" (as written, by name),
    "reverse", or "shuffle" with KESTROM_TEST_SEED. The classes are put in that order, and each
    class's tests within it, together between the class's set-up and its end."""

    def __init__(self, order, seed):
        super().__init__()
        self.order, self.seed = order, seed

    def arranged(self, items, key):
        items = list(items)
        if self.order == "reverse":
            items.reverse()
        elif self.order == "shuffle":
            # Seeded by the seed and the class, so that a seed gives a class the same order
            # whichever of the file's tests are chosen.
            random.Random("%s %s" % (self.seed, key)).shuffle(items)
        return items

    def getTestCaseNames(self, testCaseClass):
        names = super().getTestCaseNames(testCaseClass)
        return self.arranged(names, testCaseClass.__qualname__)

    def loadTestsFromModule(self, module, *args, **kwargs):
        suite = super().loadTestsFromModule(module, *args, **kwargs)
        key = os.path.basename(getattr(module, "__file__", None) or module.__name__)
        return self.suiteClass(self.arranged(suite, key))


def order_from_environment():
    """(order, seed) from the environment; the order is written out where it is not the usual."""
    order = os.environ.get("KESTROM_TEST_ORDER", "")
    if order not in ("", "reverse", "shuffle"):
        sys.exit("KESTROM_TEST_ORDER is %r: reverse, shuffle or nothing" % order)
    seed = os.environ.get("KESTROM_TEST_SEED") or str(random.SystemRandom().randrange(1, 10**6))
    if order == "reverse":
        print("tests in reverse order (KESTROM_TEST_ORDER=reverse)", file=sys.stderr)
    elif order == "shuffle":
        print("tests shuffled with KESTROM_TEST_ORDER=shuffle KESTROM_TEST_SEED=%s" % seed,
              file=sys.stderr)
    return order, seed


def main():
    """Runs the tests of the calling file: `<file>.py <kestrom.html> [<web_game_texts>]`, then
    unittest's own options; in the order KESTROM_TEST_ORDER and KESTROM_TEST_SEED give."""
    global PAGE_FILE, GAME_TEXTS
    args = sys.argv[1:]
    if not args or not os.path.isfile(args[0]):
        sys.exit("usage: %s <kestrom.html> [<web_game_texts>] [unittest options]" % sys.argv[0])
    PAGE_FILE = args.pop(0)
    if args and os.path.isfile(args[0]) and os.access(args[0], os.X_OK):
        GAME_TEXTS = args.pop(0)
    unittest.main(module="__main__", argv=[sys.argv[0], "-v"] + args,
                  testLoader=OrderedLoader(*order_from_environment()))
