#!/usr/bin/env python3
"""Writes the package's copyright file in Debian's machine-readable format:
the game's own MIT licence, and the licence of the font compiled into it as
its Debian package states it (copyright lines and full licence text)."""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "font"))
from font_licence import NOTE, font_paragraph  # noqa: E402

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
FONT_LICENCE = "OFL-1.1"


def as_field_text(lines):
    """Plain lines as a field's continuation: indented, blank lines as ' .'."""
    return [" " + line if line.strip() else " ." for line in lines]


def expat_notice(licence_text):
    """The copyright line and the permission text of the project's LICENSE."""
    lines = licence_text.rstrip().splitlines()
    for index, line in enumerate(lines):
        if line.startswith("Copyright"):
            body = lines[index + 1:]
            while body and not body[0].strip():
                body.pop(0)
            return re.sub(r"^Copyright (\(c\) )?", "", line), body
    sys.exit("LICENSE has no copyright line")


def font_notice(copyright_text):
    """The font's copyright lines and its licence text, which must be the OFL."""
    found = font_paragraph(copyright_text)
    licence = found["License"]
    if "OFL" not in licence[0].upper() or len(licence) < 2:
        sys.exit(f"the font is under {licence[0]!r}, not the OFL with its text")
    return found["Copyright"], licence[1:]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--licence", required=True, help="the project's LICENSE")
    parser.add_argument("--font-copyright", required=True,
                        help="the font package's /usr/share/doc/*/copyright")
    parser.add_argument("--font-file", required=True, help="file name of the font embedded")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    with open(args.licence, encoding="utf-8") as file:
        holder, expat = expat_notice(file.read())
    with open(args.font_copyright, encoding="utf-8") as file:
        font_holders, font_text = font_notice(file.read())

    out = [
        f"Format: {FORMAT}",
        "Upstream-Name: Brenmoor Snake",
        "",
        "Files: *",
        f"Copyright: {holder}",
        "License: Expat",
        "",
        f"Files: {args.font_file}",
        "Copyright:",
        *as_field_text(font_holders),
        f"License: {FONT_LICENCE}",
        "Comment:",
        *as_field_text(NOTE.splitlines()),
        "",
        "License: Expat",
        *as_field_text(expat),
        "",
        f"License: {FONT_LICENCE}",
        *as_field_text(font_text),
    ]
    with open(args.output, "w", encoding="utf-8") as file:
        file.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
