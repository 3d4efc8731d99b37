#!/usr/bin/python3
"""Takes the README's pictures of the page in headless Chromium, played as a user plays it: a game
of five discs dragged by mouse in Chinese, and a decomposition of three discs under way in
English, the box that grew scrolled to its newest line, and the recursion picture beside a
decomposition of four discs.

Usage: scripts/page_screenshots.py <kestrom.html> <folder for the pictures>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from kestrom_page import CHINESE, ENGLISH, Page, page_alone  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin  # noqa: E402

# Nine moves of five discs by hand, leaving a disc on every peg: (disc, to peg).
FIVE_DISC_MOVES = [(1, 3), (2, 2), (1, 2), (3, 3), (1, 1), (2, 3), (1, 3), (4, 2), (1, 2)]


def scroll_to_end(page, box):
    """Scrolls a text box to its newest line with the mouse wheel, as a user would."""
    origin = ScrollOrigin.from_element(page.named(box))
    ActionChains(page.driver).scroll_from_origin(origin, 0, 5000).perform()
    page.wait_until(lambda: page.scrolled_to_end(box), "%s scrolled to its end" % box)


def shoot(page, path):
    # The pictures show the page as drawn, not a frame before the last change, and every disc
    # landed on its place.
    page.wait_for_landing()
    page.js("return new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)));")
    page.driver.save_screenshot(path)
    print("took " + path)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page_file, out = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    with page_alone(page_file) as (browser, url, _):
        page = Page(browser, url).open_in("zh")
        page.choose_discs(5)
        for disc, peg in FIVE_DISC_MOVES:
            page.drag(disc, peg)
        scroll_to_end(page, CHINESE.move_log)
        shoot(page, os.path.join(out, "page.png"))

        page = Page(browser, url).open_in("en")
        page.choose_discs(3)
        for _ in range(9):
            page.press("F6")
        # The recursion tree at its newest line, as a pupil following it sees it.
        scroll_to_end(page, ENGLISH.strategy)
        shoot(page, os.path.join(out, "page-en.png"))

        # The recursion picture beside the board: four discs, twelve events in.
        page = Page(browser, url).open_in("zh")
        page.choose_discs(4)
        page.press("F10")
        for _ in range(12):
            page.press("F6")
        shoot(page, os.path.join(out, "page-picture.png"))

if __name__ == "__main__":
    main()
