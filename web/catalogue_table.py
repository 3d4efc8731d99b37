#!/usr/bin/env python3
"""Turns a translation catalogue (.ts) into a C++ table the page carries compiled in.

    catalogue_table.py <catalogue.ts> <output.cpp>

Each translation becomes one row: context, Chinese source, and the translation (for a counted
text, its singular and plural forms). As lrelease builds the desktop's catalogue, vanished and
obsolete messages and empty translations are left out, so the page shows their Chinese source.
"""

import sys
import xml.etree.ElementTree as ET


def text_of(element):
    """The element's text, with each <byte value="xd"/> Qt writes for a control character."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        else:
            raise ValueError(f"unexpected <{child.tag}> in <{element.tag}>")
        parts.append(child.tail or "")
    return "".join(parts)


def cpp_string(text):
    escapes = {"\\": "\\\\", '"': '\\"', "\r": "\\r", "\n": "\\n", "\t": "\\t"}
    out = []
    for c in text:
        if c in escapes:
            out.append(escapes[c])
        elif ord(c) < 0x20:
            raise ValueError(f"control character {ord(c)} in {text!r}")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def rows(ts_path):
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = text_of(context.find("name"))
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            source = text_of(message.find("source"))
            if message.get("numerus") == "yes":
                forms = [text_of(f) for f in translation.iter("numerusform")]
            else:
                forms = [text_of(translation)]
            if not all(forms):
                continue
            yield name, source, forms


def main():
    ts_path, out_path = sys.argv[1], sys.argv[2]
    lines = [
        f"// Generated from {ts_path.split('/')[-1]} by web/catalogue_table.py: edit the .ts file.",
        "",
        '#include "catalogue_table.h"',
        "",
        "namespace kestrom {",
        "",
        "const TranslatedText kEnglishTexts[] = {",
    ]
    count = 0
    for context, source, forms in rows(ts_path):
        if len(forms) > 2:
            raise ValueError(f"{source!r}: more forms than English has")
        plural = cpp_string(forms[1]) if len(forms) == 2 else "nullptr"
        lines.append(f"    {{{cpp_string(context)}, {cpp_string(source)}, "
                     f"{cpp_string(forms[0])}, {plural}}},")
        count += 1
    lines += [
        "};",
        "",
        f"const std::size_t kEnglishTextCount = {count};",
        "",
        "}  // namespace kestrom",
        "",
    ]
    with open(out_path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
