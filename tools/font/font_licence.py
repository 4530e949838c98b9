#!/usr/bin/env python3
"""Writes the licence of the embedded font as plain text: the copyright and
licence fields of the font files' paragraph of the Debian package's
machine-readable copyright file, under a note on what was modified.

Usage: font_licence.py /usr/share/doc/fonts-liberation2/copyright OUTPUT.txt
"""

import sys

NOTE = """\
Brenmoor Sans, the font built into Brenmoor Snake, is Liberation Sans Regular
cut down to the glyphs of Windows-1252 and renamed, since "Liberation" is a
Reserved Font Name: a Modified Version of the Font Software below, under the
same licence.
"""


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


def font_paragraph(text):
    for paragraph in paragraphs(text):
        found = fields(paragraph)
        if found.get("Files") == ["*"]:
            return found
    raise SystemExit("no 'Files: *' paragraph in the copyright file")


def main(source, target):
    with open(source, encoding="utf-8") as f:
        found = font_paragraph(f.read())
    licence = found["License"]
    text = "\n".join([NOTE, "Copyright:", *found["Copyright"], "", f"License: {licence[0]}",
                      *licence[1:]])
    with open(target, "w", encoding="utf-8") as f:
        f.write(text.rstrip() + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
