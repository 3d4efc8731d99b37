#!/usr/bin/env python3
"""Puts the page together into one file: the HTML with its style, its icon, the page script and
the game's script, which carries the WebAssembly inside it. Nothing is left for the browser to
fetch, not even the icon.

    assemble_page.py <page.html> <page.css> <icon.svg> <game.js> <output.html> <page script>...

The page scripts go into the page in the order given, before the game's script.
"""

import base64
import sys


def main():
    template, style, icon, game_script, output = sys.argv[1:6]
    read = lambda path: open(path, encoding="utf-8").read()
    page_script = "\n".join(read(path) for path in sys.argv[6:])
    html = read(template)
    with open(icon, "rb") as svg:
        icon_url = "data:image/svg+xml;base64," + base64.b64encode(svg.read()).decode("ascii")
    if html.count("@ICON@") != 1:
        raise SystemExit(f"{template}: expected one @ICON@")
    html = html.replace("@ICON@", icon_url)
    parts = {"/*@STYLE@*/": read(style), "/*@PAGE_SCRIPT@*/": page_script,
             "/*@GAME_SCRIPT@*/": read(game_script)}
    for marker, text in parts.items():
        if html.count(marker) != 1:
            raise SystemExit(f"{template}: expected one {marker}")
        if "</script" in text.lower() or "</style" in text.lower():
            raise SystemExit(f"{marker} would end its element early")
        html = html.replace(marker, text.rstrip("\n"))
    with open(output, "w", encoding="utf-8") as out:
        out.write(html)


if __name__ == "__main__":
    main()
