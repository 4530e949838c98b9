#!/usr/bin/env python3
"""Cuts Liberation Sans down to the glyphs of Windows-1252, the only text the
game draws, and renames the result: the SIL Open Font License reserves the
name "Liberation" for the original. Outlines and metrics stay as they are.

Usage: subset_font.py INPUT.ttf OUTPUT.ttf
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Brenmoor Sans"
POSTSCRIPT_NAME = "BrenmoorSans"
DESCRIPTION = ("Brenmoor Sans is Liberation Sans Regular cut down to the glyphs of "
               "Windows-1252 for the game Brenmoor Snake: a Modified Version under the "
               "SIL Open Font License 1.1.")

FAMILY_NAME_IDS = (1, 16)
FULL_NAME_IDS = (3, 4, 18)
POSTSCRIPT_NAME_ID = 6
DESCRIPTION_ID = 10


def windows_1252_code_points():
    text = bytes(range(0x20, 0x100)).decode("cp1252", errors="ignore")
    return sorted({ord(c) for c in text})


def subset_options():
    options = subset.Options()
    options.layout_features = []  # glyphs are drawn one by one, without shaping
    options.drop_tables += ["GDEF", "GPOS", "GSUB", "FFTM"]
    options.hinting = False  # the rasteriser ignores hinting
    options.notdef_outline = True  # a missing glyph still shows as the box
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    return options


def rename(font):
    names = font["name"]
    for record in names.names:
        if record.nameID in FAMILY_NAME_IDS:
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in FULL_NAME_IDS:
            full = FAMILY if record.nameID != 3 else f"{FAMILY} Regular"
            names.setName(full, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == POSTSCRIPT_NAME_ID:
            names.setName(POSTSCRIPT_NAME, record.nameID, record.platformID, record.platEncID,
                          record.langID)
    names.setName(DESCRIPTION, DESCRIPTION_ID, 3, 1, 0x409)


def main(source, target):
    # Bounds and the timestamp as in the original: the same glyph boxes, the same bytes every build.
    font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
    subsetter = subset.Subsetter(subset_options())
    subsetter.populate(unicodes=windows_1252_code_points())
    subsetter.subset(font)
    rename(font)
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
