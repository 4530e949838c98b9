#!/usr/bin/env python3
"""Shows that the layer check bites: runs it on a small made-up tree, under this
repository's own CONVENTIONS.md, with one include, import and long line of each
kind it must refuse beside ones it must let through, and expects exactly the
refused ones, each named by file and line.
Usage: check_layers_test.py [--root DIR]"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")
LAYER_BREAK = "may not include"
SYSTEM_HEADER = "system header"
EACH_OTHER = "include each other"
NO_FOLDER = "no folder of the layer table"
SHIPPING = "what ships the game goes to packaging/"
HAND_SET_PATH = "only a hand-set path finds"
TOO_LONG = "past the 100"

# Lines of 100 columns, let through, and of 101, refused where they are measured.
FULL = "x" * 100
OVER = "x" * 101

# The made-up tree: each file opens with its purpose line, as the sources do.
FILES = {
    "graphics/canvas.h": ["// The canvas.", "#include <cstdint>"],
    "graphics/text/font.h": ["// Glyphs.", "#include <stb_truetype.h>", "#include <cstdint>",
                             '#include "graphics/canvas.h"'],
    "graphics/text/text.h": ["// Text.", '#include "graphics/text/font.h"',
                             '#include "game/board.h"'],
    "platform/platform.h": ["// The seam.", '#include "graphics/canvas.h"'],
    "platform/keys.h": ["// Keys.", '#include "game/board.h"'],
    "game/board.h": ["// The board.", "#include <array>", '#include "platform/platform.h"'],
    "game/rules.cpp": ["// The rules.", '#include "game/board.h"', "#include <SDL.h>"],
    "shell/form.h": ["// The shell.", '#include "game/board.h"', "#include <emscripten.h>"],
    "backends/common/pads.h": ["// Pads.", "#include <SDL_gamecontroller.h>"],
    "backends/sdl/window.h": ["// A window.", "#include <SDL.h>", "#include <poll.h>",
                              '#include "backends/common/pads.h"',
                              '#include "platform/platform.h"'],
    "backends/win32/window.h": ["// A window.", "#include <windows.h>"],
    "backends/win32/resources.rc.in": ["// Resources.", "#include <winver.h>",
                                       '#include "backends/win32/window.h"'],
    "backends/web/page.h": ["// A page.", "#include <emscripten/emscripten.h>"],
    "backends/web/glue.js": ["// The page's side."],
    "backends/web/index.html.in": ["<!-- The page. -->"],
    "backends/web/manifest.webmanifest.in": ['{"name": "@TITLE@"}'],
    "backends/win32/CMakeLists.txt": ["# The backend."],
    "backends/win32/app.manifest.in": ["<!-- Embedded by the resources. -->"],
    "backends/win32/setup.nsi.in": ["; The installer."],
    "backends/headless/platform.h": ["// No window.", '#include "platform/platform.h"'],
    "app/main_sdl.cpp": ["// Entry.", "#include <SDL.h>", '#include "backends/sdl/window.h"',
                         '#include "shell/form.h"'],
    "tools/png/png_writer.cpp": ["// PNG.", '#include "stb_image_write.h"',
                                 '#include "backends/headless/platform.h"'],
    "tests/support/fake.h": ["// A fake.", '#include "platform/platform.h"'],
    "tests/game/board_test.cpp": ["// Board tests.", "#include <gtest/gtest.h>",
                                  '#include "stb_image.h"', '#include "brenmoor_font.h"',
                                  '#include "tests/support/fake.h"', '#include "game/board.h"',
                                  "#include <Windows.h>"],
    "tests/sdl/window_test.cpp": ["// Window tests.", "#include <SDL.h>",
                                  '#include "backends/sdl/window.h"',
                                  '#include "tests/support/fake.h"',
                                  '#include "backends/win32/window.h"'],
    "tests/keys/keys_test.cpp": ["// Both backends' keys.", "#include <SDL.h>",
                                 '#include "backends/sdl/window.h"',
                                 '#include "backends/web/page.h"',
                                 '#include "backends/win32/window.h"'],
    "bench/sdl/window_bench.cpp": ["// Window bench.", "#include <SDL_syswm.h>",
                                   '#include "backends/sdl/window.h"'],
    "bench/board_bench.cpp": ["// Board bench.", '#include "game/board.h"',
                              "#include <X11/Xlib.h>"],
    "cmake/embedded.cpp": ["// Outside.", "#include <cstddef>"],
    "tools/desktops/__init__.py": ['"""Desktops."""'],
    "tools/desktops/session.py": ['"""A desktop."""', "import json",
                                  "from tools.desktops.shot import Shot",
                                  "from bench.figures.tables import TABLE"],
    "tools/desktops/shot.py": ['"""A shot."""', f"# {FULL[2:]}", f"# {OVER[2:]}"],
    "bench/figures/__init__.py": ['"""Figures."""'],
    "bench/figures/tables.py": ['"""Tables."""', "from figures.shared import SHARED"],
    "bench/figures/shared.py": ['"""Shared."""'],
    "tests/e2e/scene_test.py": ['"""A scene."""', "import helper",
                                "from tools.desktops.session import Session",
                                "from shot import Shot", "def session():",
                                "    from session import Session"],
    "tests/e2e/helper.py": ['"""Helps."""'],
    "tests/web/scene.mjs": ["// A scene.", f"// {OVER[3:]}"],
    "tests/web/package-lock.json": [f'{{"{OVER[4:]}": 1}}'],
    "docs/guide.md": ["# A guide", f"| {OVER[2:]}", OVER],
    "scripts/run": ["#!/bin/sh", f"# {OVER[2:]}"],
    "scripts/notes": ["Notes", OVER],
}

# (file, line of the file, what the message says): every problem of the tree.
EXPECTED = [
    ("graphics/text/text.h", '#include "game/board.h"', LAYER_BREAK),
    ("platform/keys.h", '#include "game/board.h"', LAYER_BREAK),
    ("game/board.h", '#include "platform/platform.h"', EACH_OTHER),
    ("game/rules.cpp", "#include <SDL.h>", SYSTEM_HEADER),
    ("shell/form.h", "#include <emscripten.h>", SYSTEM_HEADER),
    ("tests/game/board_test.cpp", "#include <Windows.h>", SYSTEM_HEADER),
    ("tests/sdl/window_test.cpp", '#include "backends/win32/window.h"', LAYER_BREAK),
    ("tests/keys/keys_test.cpp", '#include "backends/win32/window.h"', LAYER_BREAK),
    ("bench/board_bench.cpp", "#include <X11/Xlib.h>", SYSTEM_HEADER),
    ("cmake/embedded.cpp", "// Outside.", NO_FOLDER),
    ("backends/web/manifest.webmanifest.in", '{"name": "@TITLE@"}', SHIPPING),
    ("backends/win32/setup.nsi.in", "; The installer.", SHIPPING),
    ("tools/desktops/session.py", "from bench.figures.tables import TABLE", LAYER_BREAK),
    ("tools/desktops/shot.py", f"# {OVER[2:]}", TOO_LONG),
    ("tests/e2e/scene_test.py", "from shot import Shot", HAND_SET_PATH),
    ("tests/e2e/scene_test.py", "    from session import Session", HAND_SET_PATH),
    ("tests/web/scene.mjs", f"// {OVER[3:]}", TOO_LONG),
    ("docs/guide.md", OVER, TOO_LONG),
    ("scripts/run", f"# {OVER[2:]}", TOO_LONG),
]

GRAPHICS_ROW = re.compile(r"^(\| `graphics/` \|.*\| )nothing( \|)$", re.MULTILINE)


def make_tree(folder, conventions):
    shutil.copy(conventions, os.path.join(folder, "CONVENTIONS.md"))
    for path, lines in FILES.items():
        os.makedirs(os.path.join(folder, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(folder, path), "w", encoding="utf-8") as file:
            file.write("\n".join(lines) + "\n")


def run_checker(folder):
    result = subprocess.run([sys.executable, CHECKER, "--root", folder],
                            capture_output=True, text=True, check=False)
    problems = {}
    for line in result.stdout.splitlines():
        match = re.match(r"^([^:]+:\d+): (.*)$", line)
        if match:
            problems[match.group(1)] = match.group(2)
    return result, problems


def check_refusals(folder):
    wrong = []
    result, problems = run_checker(folder)
    if result.returncode == 0:
        wrong.append("the check passed a tree that breaks the layers")
    expected = {}
    for path, line, what in EXPECTED:
        expected[f"{path}:{FILES[path].index(line) + 1}"] = what
    for place, what in expected.items():
        if place not in problems:
            wrong.append(f"not refused: {place} ({what})")
        elif what not in problems[place]:
            wrong.append(f"refused for another reason: {place}: {problems[place]}")
    wrong += [f"refused wrongly: {place}: {message}"
              for place, message in problems.items() if place not in expected]
    return wrong, result


def check_table_cycle(folder):
    """A table that lets two folders include each other is refused too."""
    path = os.path.join(folder, "CONVENTIONS.md")
    with open(path, encoding="utf-8") as file:
        text = file.read()
    text, count = GRAPHICS_ROW.subn(r"\1`platform/`\2", text)
    if count != 1:
        return ["no row '| `graphics/` | ... | nothing |' in CONVENTIONS.md to make a cycle of"]
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    _, problems = run_checker(folder)
    cycle = "the table lets `graphics/` and `platform/` include each other"
    if not any(place.startswith("CONVENTIONS.md:") and message == cycle
               for place, message in problems.items()):
        return ["a table in which graphics/ and platform/ include each other was let through"]
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                        help="the repository whose CONVENTIONS.md to use (default: this one)")
    conventions = os.path.join(os.path.abspath(parser.parse_args().root), "CONVENTIONS.md")
    with tempfile.TemporaryDirectory(prefix="layers-") as folder:
        make_tree(folder, conventions)
        wrong, result = check_refusals(folder)
        wrong += check_table_cycle(folder)
    if wrong:
        print(result.stdout + result.stderr)
        sys.exit("layers.bites: " + "; ".join(wrong))
    print(f"layers.bites: the check refused the {len(EXPECTED)} made-up breaks, by file and line")


if __name__ == "__main__":
    main()
