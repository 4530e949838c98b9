#!/usr/bin/python3
"""Checks the package's copyright file: Debian's machine-readable format, the
game under the MIT (Expat) licence with the text of LICENSE, and the font
under the SIL OFL 1.1 with its copyright lines and the licence's full text,
the same as the font's Debian package states them.
Usage: check_copyright.py COPYRIGHT LICENSE FONT_PACKAGE_COPYRIGHT"""
import sys

from debian.copyright import Copyright

# The sections of the OFL 1.1, in order: the full text has them all.
OFL_SECTIONS = ["SIL OPEN FONT LICENSE Version 1.1", "PREAMBLE", "DEFINITIONS",
                "PERMISSION & CONDITIONS", "TERMINATION", "DISCLAIMER"]


def fail(message):
    sys.exit(f"copyright: {message}")


def words(text):
    return " ".join(text.replace("\n.\n", "\n").split())


def standalone_licences(copyright_file):
    return {paragraph.license.synopsis: paragraph.license.text
            for paragraph in copyright_file.all_license_paragraphs()}


def check_game(copyright_file, licences, licence_path):
    game = copyright_file.find_files_paragraph("games/brenmoor-snake")
    if game is None or game.license.synopsis != "Expat":
        fail("the game's own files are not under Expat")
    if "2026 the Brenmoor Snake developers" not in game.copyright:
        fail(f"the game's copyright line is wrong: {game.copyright!r}")
    with open(licence_path, encoding="utf-8") as file:
        permission = file.read().split("Permission is hereby granted", 1)[1]
    if words(permission) not in words(licences.get("Expat", "")):
        fail("the Expat text is not the one in LICENSE")


def check_font(copyright_file, licences, font_package_path):
    fonts = [paragraph for paragraph in copyright_file.all_files_paragraphs()
             if paragraph.license.synopsis == "OFL-1.1"]
    if len(fonts) != 1:
        fail("there is not exactly one paragraph for the font under OFL-1.1")
    font = fonts[0]
    if "Liberation" not in font.copyright or "Red Hat" not in font.copyright:
        fail(f"the font's copyright lines are missing: {font.copyright!r}")
    if "Liberation Sans" not in (font.comment or ""):
        fail("the font's paragraph does not name Liberation Sans")
    text = licences.get("OFL-1.1", "")
    positions = [text.find(section) for section in OFL_SECTIONS]
    if -1 in positions or positions != sorted(positions):
        fail("the OFL 1.1 text is not there in full")
    with open(font_package_path, encoding="utf-8") as file:
        package = Copyright(file, strict=False).find_files_paragraph("LiberationSans-Regular.ttf")
    if words(font.copyright) != words(package.copyright):
        fail(f"the font's copyright lines are not those of its package: {package.copyright!r}")
    if words(text) != words(package.license.text):
        fail("the OFL text is not that of the font's package")


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        copyright_file = Copyright(file, strict=True)
    if "copyright-format/1.0" not in copyright_file.header.format:
        fail("the header does not name the machine-readable format 1.0")
    licences = standalone_licences(copyright_file)
    for paragraph in copyright_file.all_files_paragraphs():
        if paragraph.license.synopsis not in licences:
            fail(f"no text for the licence {paragraph.license.synopsis}")
    check_game(copyright_file, licences, sys.argv[2])
    check_font(copyright_file, licences, sys.argv[3])


if __name__ == "__main__":
    main()
