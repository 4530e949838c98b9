#!/usr/bin/env python3
"""Writes the package's copyright file in Debian's machine-readable format:
the game's own MIT licence, and the licence of the font compiled into it as
its Debian package states it (copyright lines and full licence text)."""
import argparse
import re
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
FONT_LICENCE = "OFL-1.1"


def paragraphs(text):
    """The paragraphs of a machine-readable copyright file, as lists of lines."""
    return [block.splitlines() for block in re.split(r"\n[ \t]*\n", text) if block.strip()]


def field(paragraph, name):
    """A field's first line and its continuation lines (with their leading space)."""
    for index, line in enumerate(paragraph):
        if line.lower().startswith(name.lower() + ":"):
            rest = []
            for more in paragraph[index + 1:]:
                if not more[:1].isspace():
                    break
                rest.append(more)
            return line.split(":", 1)[1].strip(), rest
    return None


def font_notice(copyright_text):
    """The copyright lines and licence text of the font's OFL paragraph."""
    for paragraph in paragraphs(copyright_text):
        licence = field(paragraph, "License")
        holders = field(paragraph, "Copyright")
        if licence and holders and "OFL" in licence[0].upper() and licence[1]:
            return holders[1] or [" " + holders[0]], licence[1]
    sys.exit("The font's copyright file has no paragraph with its OFL copyright and text")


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


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--licence", required=True, help="the project's LICENSE")
    parser.add_argument("--font-copyright", required=True,
                        help="the font package's /usr/share/doc/*/copyright")
    parser.add_argument("--font-file", required=True, help="file name of the font embedded")
    parser.add_argument("--binary", required=True, help="installed path of the game's binary")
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
        *font_holders,
        f"License: {FONT_LICENCE}",
        "Comment:",
        " The game's text font is made from Liberation Sans, as Debian's",
        f" fonts-liberation2 package installs it, and compiled into {args.binary}.",
        "",
        "License: Expat",
        *as_field_text(expat),
        "",
        f"License: {FONT_LICENCE}",
        *font_text,
    ]
    with open(args.output, "w", encoding="utf-8") as file:
        file.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
