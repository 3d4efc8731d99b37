"""The three browser engines the page is tried in, each behind the same small driver: open an
address, run a script in the page, give WebDriver input actions (pointers and keys), size the
window, take a screenshot. Everything comes from Debian and nothing is downloaded:

- chromium: Debian's Chromium, headless, through chromedriver (selenium);
- firefox: Debian's Firefox ESR, headless, over WebDriver BiDi through puppeteer-core, which
  firefox/bridge.js runs under node (geckodriver is not to be had);
- webkit: Safari's engine, WebKitGTK's MiniBrowser under a virtual X display (it has no headless
  mode), through WebKitWebDriver (selenium).

Each engine says which kinds of pointer its driver can give as the engine's own input; a scenario
for another kind is skipped with the reason. Scripts are function bodies that read `arguments`
and return JSON values, as WebDriver runs them; no element handle crosses the line.
"""

import json
import os
import socket
import subprocess
import time

from kestrom_page import WINDOW_SIZE, quit_chromium, start_chromium
from selenium import webdriver
from selenium.webdriver.remote.command import Command
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions

HERE = os.path.dirname(os.path.abspath(__file__))
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
FIREFOX_BRIDGE = os.path.join(HERE, "firefox", "bridge.js")
ENGINES = ("chromium", "firefox", "webkit")

# WebDriver's key values for the keys the page's tests press.
KEY_VALUES = {f"F{n}": chr(0xE031 + n - 1) for n in range(1, 13)}
KEY_VALUES.update(
    {
        "Escape": "\ue00c",
        "Enter": "\ue007",
        "Tab": "\ue004",
        "End": "\ue010",
        "Home": "\ue011",
        "Shift": "\ue008",
        "Control": "\ue009",
        "Alt": "\ue00a",
    }
)


def key_actions(shortcut):
    """The key actions of a shortcut as aria-keyshortcuts writes it ("F7", "Control+Shift+Z"):
    modifiers down, the key down and up, modifiers up."""
    *held, key = shortcut.split("+")
    value = KEY_VALUES.get(key, key.lower() if len(key) == 1 else key)
    downs = [{"type": "keyDown", "value": KEY_VALUES[m]} for m in held]
    ups = [{"type": "keyUp", "value": KEY_VALUES[m]} for m in reversed(held)]
    return downs + [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}] + ups


def text_actions(text):
    actions = []
    for c in text:
        actions += [{"type": "keyDown", "value": c}, {"type": "keyUp", "value": c}]
    return actions


class Engine:
    """One browser with a fresh profile, whose user reads `languages` first."""

    name = ""
    pointer_kinds = ()  # the pointers its driver gives as the engine's own input
    missing_kinds = {}  # kind -> why the driver cannot give it
    # Whether the browser's own menu, brought up by the right button where the page does not keep
    # it away, takes the pointer from the page until it is dismissed (the rest of the gesture
    # goes to the menu, whose entry under a released button is chosen).
    menu_takes_pointer = False

    def open(self, url):
        raise NotImplementedError

    def js(self, body, *args):
        raise NotImplementedError

    def perform(self, sources):
        """Gives WebDriver input sources (pointer and key actions), coordinates in the viewport."""
        raise NotImplementedError

    def resize(self, width, height):
        """The browser's window (or its viewport) becomes about this size."""
        raise NotImplementedError

    def screenshot(self, path):
        raise NotImplementedError

    def quit(self):
        raise NotImplementedError

    def tell_languages(self, languages):
        """Has the browser tell the pages it opens from now on that its user reads `languages`
        first, as a browser started with them does, and returns the languages they will read
        (navigator.languages); False when this engine's driver cannot, and a browser of its own
        has to be started for them."""
        return False


class _Selenium(Engine):
    def open(self, url):
        self.driver.get(url)

    def js(self, body, *args):
        return self.driver.execute_script(body, *args)

    def perform(self, sources):
        self.driver.execute(Command.W3C_ACTIONS, {"actions": sources})

    def resize(self, width, height):
        self.driver.set_window_size(width, height)

    def screenshot(self, path):
        self.driver.save_screenshot(path)


class Chromium(_Selenium):
    """Debian's Chromium as the other page tests start it (kestrom_page.py)."""

    name = "chromium"
    pointer_kinds = ("mouse", "touch", "pen")

    def __init__(self, languages="zh-CN,zh", size=WINDOW_SIZE):
        self.driver, self.profile = start_chromium(languages, size)

    def quit(self):
        quit_chromium(self.driver, self.profile)

    def tell_languages(self, languages):
        user_agent = self.driver.execute_script("return navigator.userAgent;")
        self.driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {
            "userAgent": user_agent, "acceptLanguage": languages})
        return languages.split(",")


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class VirtualDisplay:
    """An X server of its own (Xvfb) for a browser that has no headless mode."""

    def __init__(self, size=(1920, 1080)):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % size, "-nolisten", "tcp"],
            pass_fds=[write],
            stderr=subprocess.DEVNULL,
        )
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()


# The viewport's last pointer event, for input given from outside WebDriver (xdotool) to be seen
# arriving: [clientX, clientY, buttons, count].
_WATCH_POINTER_JS = """
if (!window.kestromPointerSeen) {
  window.kestromPointerSeen = [NaN, NaN, 0, 0];
  for (const type of ['pointermove', 'pointerdown', 'pointerup'])
    window.addEventListener(type, (e) => {
      const seen = window.kestromPointerSeen;
      window.kestromPointerSeen = [e.clientX, e.clientY, e.buttons, seen[3] + 1];
    }, true);
}
return window.kestromPointerSeen;
"""


class WebKit(_Selenium):
    """WebKitGTK's MiniBrowser under Xvfb. Its WebDriver keeps a wrong record of the mouse's
    buttons once two are held together (a button stays held for the rest of the session) and
    gives touch actions as mouse events, so the mouse comes from the X server itself (xdotool),
    as a user's mouse does. Keys, those pressed in the middle of a mouse gesture too, come through
    WebDriver, straight to the page: from the X server they would pass the MiniBrowser's own
    shortcuts first (F5 reloads the page, F12 never reaches it). Neither a finger nor a pen can be
    given: an X server without a touch screen or a tablet has none to give. Its right button
    beside anything that keeps the browser's menu away brings that menu up, a real one, which
    takes the pointer."""

    name = "webkit"
    pointer_kinds = ("mouse",)
    menu_takes_pointer = True
    missing_kinds = {
        "touch": "WebKitGTK's WebDriver gives touch actions as mouse events, and an X server "
        "without a touch screen has no touch to give",
        "pen": "WebKitGTK's WebDriver gives a pen's first move and contact and nothing after "
        "them, and an X server without a tablet has no pen to give",
    }
    X_BUTTONS = {0: 1, 1: 2, 2: 3}  # WebDriver's button numbers to X's

    def __init__(self, languages="zh-CN,zh", size=WINDOW_SIZE):
        self.display = VirtualDisplay()
        # WebKitGTK's browser languages are the C library's locale for messages, and this
        # machine has no locale but C: with none set WebKit says "en-US", with C.UTF-8 it says
        # "C", which stands for a browser in a language other than English.
        env = {k: v for k, v in os.environ.items()
               if k not in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        env["DISPLAY"] = self.display.display
        if not languages.startswith("en"):
            env["LANG"] = "C.UTF-8"
        self.env = env
        port = _free_port()
        self.service = subprocess.Popen(
            [WEBKIT_DRIVER, "--port=%d" % port], env=env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        options = WebKitOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        try:
            deadline = time.monotonic() + 30
            while True:
                try:
                    self.driver = webdriver.Remote("http://127.0.0.1:%d" % port, options=options)
                    break
                except Exception:
                    if time.monotonic() > deadline:
                        raise
                    time.sleep(0.05)
            self.driver.set_window_position(0, 0)
            self.resize(*size)
        except Exception:
            self._stop()
            raise
        self.origin = None

    def open(self, url):
        super().open(url)
        self.origin = None

    def resize(self, width, height):
        super().resize(width, height)
        self.origin = None

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def _viewport_origin(self):
        """Where the viewport's corner is on the X screen: found by moving the mouse to the
        middle of the window, wherever the window's size has left it, and seeing where the page
        finds it."""
        if self.origin is None:
            count = self.js(_WATCH_POINTER_JS)[3]
            window = self.driver.get_window_rect()
            guess = (window["x"] + window["width"] // 2, window["y"] + window["height"] // 2)
            if self._mouse_at() == guess:  # a mouse that does not move tells the page nothing
                guess = (guess[0] + 5, guess[1] + 5)
            self._xdotool("mousemove", str(guess[0]), str(guess[1]))
            seen = self._wait_pointer(lambda s: s[3] > count, "the mouse to reach the page")
            self.origin = (guess[0] - round(seen[0]), guess[1] - round(seen[1]))
        return self.origin

    def _mouse_at(self):
        where = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.env,
                               check=True, capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in where.split())
        return int(values["X"]), int(values["Y"])

    def _wait_pointer(self, done, what):
        deadline = time.monotonic() + 10
        while True:
            seen = self.js(_WATCH_POINTER_JS)
            if done(seen):
                return seen
            if time.monotonic() > deadline:
                raise AssertionError("waited for %s; the page saw %r" % (what, seen))
            time.sleep(0.01)

    def perform(self, sources):
        mice = [s for s in sources if s["type"] == "pointer" and
                s.get("parameters", {}).get("pointerType", "mouse") == "mouse"]
        if not mice:
            return super().perform(sources)
        keys = [s for s in sources if s["type"] == "key"]
        if len(mice) + len(keys) != len(sources):
            raise ValueError("the mouse is given with keys only")
        ox, oy = self._viewport_origin()
        # The gesture in runs: the mouse's actions by the X server, each run waited for until the
        # page has heard the last of it, and the keys between them by WebDriver.
        args, pressed, held, at = [], [], 0, None
        for tick, a in enumerate(mice[0]["actions"]):
            key = keys[0]["actions"][tick] if keys else {"type": "pause"}
            if key["type"] != "pause":
                if args:
                    self._mouse(args, at, held)
                    args = []
                pressed.append(key)
            elif pressed:
                super().perform([{"type": "key", "id": "keyboard", "actions": pressed}])
                pressed = []
            if a["type"] == "pointerMove":
                at = (round(a["x"]), round(a["y"]))
                args += ["mousemove", str(ox + at[0]), str(oy + at[1])]
            elif a["type"] in ("pointerDown", "pointerUp"):
                down = a["type"] == "pointerDown"
                args += ["mousedown" if down else "mouseup", str(self.X_BUTTONS[a["button"]])]
                bit = [1, 4, 2][a["button"]]
                held = held | bit if down else held & ~bit
        if args:
            self._mouse(args, at, held)
        if pressed:
            super().perform([{"type": "key", "id": "keyboard", "actions": pressed}])

    def _mouse(self, args, at, held):
        """Gives xdotool's mouse actions, then waits until the page has heard the last of them:
        the pointer where it was taken, the buttons as they were left."""
        count = self.js(_WATCH_POINTER_JS)[3]
        self._xdotool(*args)
        self._wait_pointer(
            lambda s: s[3] > count and (at is None or (round(s[0]), round(s[1])) == at)
            and s[2] & 7 == held,
            "the mouse's actions to reach the page",
        )

    def _stop(self):
        self.service.terminate()
        self.service.wait()
        self.display.stop()

    def quit(self):
        try:
            self.driver.quit()
        finally:
            self._stop()


class Firefox(Engine):
    """Firefox ESR over WebDriver BiDi: firefox/bridge.js, under node, speaks puppeteer-core."""

    name = "firefox"
    pointer_kinds = ("mouse", "touch")
    missing_kinds = {"pen": "Firefox's WebDriver BiDi has no pen input (pointerMove for a pen is "
                     "unimplemented)"}

    def __init__(self, languages="zh-CN,zh", size=WINDOW_SIZE):
        self.languages = languages
        env = dict(os.environ, PUPPETEER_SKIP_DOWNLOAD="1")
        self.process = subprocess.Popen(
            ["node", FIREFOX_BRIDGE, languages, str(size[0]), str(size[1])],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env, text=True,
        )
        self._answer()  # ready
        # Firefox's window keeps its own size; the page is laid out in the viewport given here.
        self.resize(*size)

    def _answer(self):
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("Firefox's bridge ended (exit status %s)" % self.process.poll())
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError("Firefox: " + answer["error"])
        return answer["value"]

    def _ask(self, op, **request):
        request["op"] = op
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        return self._answer()

    def open(self, url):
        self._ask("goto", url=url)

    def js(self, body, *args):
        return self._ask("js", body=body, args=list(args))

    def perform(self, sources):
        self._ask("actions", sources=sources)

    def resize(self, width, height):
        # The viewport of a window this size, as Chromium's headless window has it.
        self._ask("viewport", width=width, height=height)

    def screenshot(self, path):
        self._ask("screenshot", path=os.path.abspath(path))

    def tell_languages(self, languages):
        # WebDriver BiDi overrides one locale: the pages read it alone, the first of `languages`.
        # The browser's own languages are told by taking the override away.
        if languages == self.languages:
            self._ask("locale", locale=None)
            return languages.split(",")
        first = languages.split(",")[0]
        self._ask("locale", locale=first)
        return [first]

    def quit(self):
        try:
            if self.process.poll() is None:
                self.process.stdin.write(json.dumps({"op": "close"}) + "\n")
                self.process.stdin.close()
                self.process.wait(timeout=30)
        except Exception:
            self.process.kill()
            self.process.wait()
        finally:
            self.process.stdout.close()


def start(name, languages="zh-CN,zh", size=WINDOW_SIZE):
    """A fresh browser of engine `name` whose user reads `languages`."""
    return {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}[name](languages, size)
