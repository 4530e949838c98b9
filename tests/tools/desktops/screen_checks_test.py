#!/usr/bin/env python3
"""The screen checks exist twice, in Python for the desktops (tools/desktops/screen_checks.py)
and in JavaScript for the browser (tests/web/screen.mjs): both read the same shots, the golden
images and shots of the wrong size, and must give the verdicts of the table below.
Usage: screen_checks_test.py"""

import json
import os
import subprocess
import sys
import tempfile

from tools.desktops.screen_checks import (NAVY, SIZE, Screenshot, head_cell, is_title,
                                          shows_level_banner, shows_pause_banner)

HERE = os.path.dirname(os.path.abspath(__file__))
GOLDEN = os.path.join(HERE, "..", "..", "golden")
JS_CHECKS = os.path.join(HERE, "screen_checks_test.mjs")

CHECKS = {"title": is_title, "head": head_cell, "level_banner": shows_level_banner,
          "pause_banner": shows_pause_banner}

# By shot: the title?, the head's (row, column), the level's banner?, the pause banner?
# The heads are where the replay tool's state puts them at the golden frames.
EXPECTED = {
    "title-screen": (True, None, False, False),
    "level-intro": (False, (14, 16), True, False),
    "playing-portals": (False, (18, 25), False, False),
    "dying": (False, (1, 16), False, False),
    "game-over": (False, (1, 16), False, False),
    # The title at another size is no title: a window settling on its size shows it so.
    "title-screen-320": (False, None, False, False),
    "title-one-row-taller": (False, None, False, False),
    "title-one-column-narrower": (False, None, False, False),
}


def golden(name):
    ppm = subprocess.run(["convert", os.path.join(GOLDEN, f"{name}.png"), "ppm:-"],
                         capture_output=True, check=True).stdout
    return Screenshot.from_ppm(ppm)


def shots():
    """Each shot of the table by its name."""
    found = {name: golden(name) for name in EXPECTED if not name.startswith("title-one")}
    title = found["title-screen"]
    found["title-one-row-taller"] = Screenshot(title.rgb + bytes(NAVY) * SIZE, SIZE, SIZE + 1)
    narrower = b"".join(title.row(y, 0, SIZE - 1) for y in range(SIZE))
    found["title-one-column-narrower"] = Screenshot(narrower, SIZE - 1, SIZE)
    return found


def python_verdicts(shot):
    return {check: verdict(shot) for check, verdict in CHECKS.items()}


def javascript_verdicts(named_shots, folder):
    """The browser's checks on the same bytes, by shot."""
    listed = []
    for name, shot in named_shots.items():
        path = os.path.join(folder, f"{name}.rgb")
        with open(path, "wb") as file:
            file.write(shot.rgb)
        listed.append({"name": name, "path": path, "width": shot.width, "height": shot.height})
    result = subprocess.run(["node", JS_CHECKS], input=json.dumps(listed), capture_output=True,
                            text=True, check=True)
    return json.loads(result.stdout)


def expected_verdicts(name):
    title, head, level, pause = EXPECTED[name]
    return {"title": title, "head": head, "level_banner": level, "pause_banner": pause}


def main():
    named_shots = shots()
    with tempfile.TemporaryDirectory(prefix="screen-checks-") as folder:
        by_javascript = javascript_verdicts(named_shots, folder)
    wrong = []
    for name, shot in named_shots.items():
        wanted = expected_verdicts(name)
        python = python_verdicts(shot)
        javascript = {check: tuple(value) if isinstance(value, list) else value
                      for check, value in by_javascript[name].items()}
        for check, value in wanted.items():
            for language, verdicts in (("Python", python), ("JavaScript", javascript)):
                found = verdicts.get(check)
                if found != value:
                    wrong.append(f"{name}: {language}'s {check} is {found}, not {value}")
    if wrong:
        sys.exit("screen_checks: " + "; ".join(wrong))
    print(f"screen_checks: Python and JavaScript agree with the table on {len(named_shots)} shots")


if __name__ == "__main__":
    main()
