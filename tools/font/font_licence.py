#!/usr/bin/env python3
"""Writes the licence of the embedded font as plain text, for the packages that
carry it without a Debian copyright file: the note on what was modified, the
copyright lines and the licence's full text, as debian/copyright states them.

Usage: font_licence.py debian/copyright OUTPUT.txt
"""

import sys

FONT_LICENCE = "OFL-1.1"


def paragraphs(text):
    return [p for p in text.split("\n\n") if p.strip()]


def fields(paragraph):
    """Field name to its lines: the first line's value, then the continuation lines."""
    found = {}
    name = None
    for line in paragraph.splitlines():
        if line.startswith((" ", "\t")) and name:
            found[name].append("" if line.strip() == "." else line[1:])
        else:
            name, _, value = line.partition(":")
            found[name] = [value.strip()] if value.strip() else []
    return found


def font_licence(text):
    """The font's Files paragraph and the licence's own paragraph."""
    found = [fields(p) for p in paragraphs(text)]
    font = [f for f in found if "Files" in f and f.get("License") == [FONT_LICENCE]]
    licence = [f for f in found if "Files" not in f and f.get("License", [""])[0] == FONT_LICENCE]
    if len(font) != 1 or len(licence) != 1:
        raise SystemExit(f"no single font paragraph and {FONT_LICENCE} text in the copyright file")
    return font[0], licence[0]["License"][1:]


def main(source, target):
    with open(source, encoding="utf-8") as f:
        font, licence = font_licence(f.read())
    text = "\n".join([*font.get("Comment", []), "", "Copyright:", *font["Copyright"], "",
                      f"License: {FONT_LICENCE}", *licence])
    with open(target, "w", encoding="utf-8") as f:
        f.write(text.rstrip() + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
