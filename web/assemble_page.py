#!/usr/bin/env python3
"""Puts the page together into one file: the HTML with its style, its icon, the page script and
the game's script, which carries the WebAssembly inside it. Nothing is left for the browser to
fetch, not even the icon.

    assemble_page.py <page.html> <page.css> <icon.svg> <game.js> <output.html> <page script>...
                     [--later <id> <file>[+<file>...]]...

The page scripts go into the page in the order given, before the game's script. What the page
needs only later, when the user first asks for it (the code editor, the Python interpreter),
goes in after the game's script, each part compressed with gzip and written in base64 into a
script element of type text/plain with the id given, which the browser does not run; the page
unpacks it when it is needed. A part of several files is their texts joined by a line feed.
"""

import base64
import gzip
import re
import sys

# The page is written in ASCII alone, every other character written as an escape of its own
# language (in the style, the scripts and the HTML). A browser turns the bytes of a page that are
# all ASCII into its text with little more than a copy; one character beyond ASCII (a caption, a
# check mark, a word in a comment) sends the whole file, the parts for later with it, through the
# slow decoding: in Chromium that cost the start-up 40 ms at this page's size, more than the
# browser's reading, scanning and running of everything else before the game's script.
NOT_ASCII = re.compile(r"[^\x00-\x7f]")


def css_ascii(text):
    return NOT_ASCII.sub(lambda m: "\\%x " % ord(m.group(0)), text)


def js_ascii(text):
    if re.search(r"\\[^\x00-\x7f]", text):
        raise SystemExit("a script escapes a character beyond ASCII with a backslash")

    def escape(m):
        code = ord(m.group(0))
        if code < 0x10000:
            return "\\u%04x" % code
        code -= 0x10000
        return "\\u%04x\\u%04x" % (0xD800 + (code >> 10), 0xDC00 + (code & 0x3FF))
    return NOT_ASCII.sub(escape, text)


def html_ascii(text):
    return NOT_ASCII.sub(lambda m: "&#x%x;" % ord(m.group(0)), text)


def later_part(part_id, paths):
    data = b"\n".join(open(path, "rb").read() for path in paths.split("+"))
    packed = base64.b64encode(gzip.compress(data, compresslevel=9, mtime=0)).decode("ascii")
    return f'<script type="text/plain" id="{part_id}">{packed}</script>'


def main():
    template, style, icon, game_script, output = sys.argv[1:6]
    rest = sys.argv[6:]
    scripts = rest[: rest.index("--later")] if "--later" in rest else rest
    later = rest[len(scripts):]
    if len(later) % 3 or any(flag != "--later" for flag in later[::3]):
        raise SystemExit("expected --later <id> <file>[+<file>...]")
    read = lambda path: open(path, encoding="utf-8").read()
    page_script = "\n".join(read(path) for path in scripts)
    html = html_ascii(read(template))
    with open(icon, "rb") as svg:
        icon_url = "data:image/svg+xml;base64," + base64.b64encode(svg.read()).decode("ascii")
    if html.count("@ICON@") != 1:
        raise SystemExit(f"{template}: expected one @ICON@")
    html = html.replace("@ICON@", icon_url)
    parts = {"/*@STYLE@*/": css_ascii(read(style)), "/*@PAGE_SCRIPT@*/": js_ascii(page_script),
             "/*@GAME_SCRIPT@*/": js_ascii(read(game_script))}
    for marker, text in parts.items():
        if html.count(marker) != 1:
            raise SystemExit(f"{template}: expected one {marker}")
        if "</script" in text.lower() or "</style" in text.lower():
            raise SystemExit(f"{marker} would end its element early")
        html = html.replace(marker, text.rstrip("\n"))
    marker = "<!--@LATER_PARTS@-->"
    if html.count(marker) != 1:
        raise SystemExit(f"{template}: expected one {marker}")
    parts = [later_part(later[i + 1], later[i + 2]) for i in range(0, len(later), 3)]
    html = html.replace(marker, "\n".join(parts))
    if not html.isascii():
        raise SystemExit("the page would hold characters beyond ASCII")
    with open(output, "w", encoding="ascii") as out:
        out.write(html)


if __name__ == "__main__":
    main()
