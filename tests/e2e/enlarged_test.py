#!/usr/bin/env python3
"""End to end, for the Windows build under Wine: on a monitor scaled to 200 %
the window shows the image enlarged twice, every pixel a sharp 2 x 2 block,
and Escape still ends the game with exit code 0."""

import argparse
import sys

from screen_checks import SIZE, Screenshot, is_title
from x_session import CheckFailed, XSession, wait_for

FACTOR = 2
BASE_DPI = 96
SCREEN = "1600x1400"  # room for the enlarged window and its frame


def set_dpi(session, dpi):
    session.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                 "/t", "REG_DWORD", "/d", str(dpi), "/f"])


def window_size(session, window):
    info = session.run(["xwininfo", "-id", str(window)]).stdout.decode()
    return tuple(int(info.split(f"{name}:")[1].split()[0]) for name in ("Width", "Height"))


def shrunk(rgb, side):
    """The picture with each FACTOR x FACTOR block as one pixel, or None when a
    block is not of one colour."""
    row = side * 3
    pixels = bytearray()
    for y in range(0, side, FACTOR):
        rows = [rgb[(y + i) * row:(y + i + 1) * row] for i in range(FACTOR)]
        if any(other != rows[0] for other in rows[1:]):
            return None
        for x in range(0, row, 3 * FACTOR):
            block = rows[0][x:x + 3 * FACTOR]
            if block != block[:3] * FACTOR:
                return None
            pixels += block[:3]
    return bytes(pixels)


def enlarged_title(session, game):
    size = window_size(session, game.window)
    if size != (SIZE * FACTOR, SIZE * FACTOR):
        raise CheckFailed(f"the client area is {size[0]} x {size[1]}, not twice {SIZE}")
    grab = session.run(["import", "-window", str(game.window), "-depth", "8", "rgb:-"]).stdout
    pixels = shrunk(grab, SIZE * FACTOR)
    if pixels is None:
        return None
    shot = Screenshot(pixels)
    session.record("enlarged-title-shrunk", shot)
    return shot if is_title(shot) else None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True, help="brenmoor-snake.exe")
    parser.add_argument("--wine-prefix", required=True, help="the Wine prefix to run it in")
    parser.add_argument("--failure-dir", required=True, help="where a failing run's shots go")
    args = parser.parse_args()
    try:
        with XSession(args.failure_dir, args.wine_prefix, SCREEN) as session:
            set_dpi(session, BASE_DPI * FACTOR)
            try:
                game = session.launch_game(args.game)
                game.focus()
                wait_for(lambda: enlarged_title(session, game), "the title enlarged twice")
                code = game.hold_until_exit("Escape")
            finally:
                set_dpi(session, BASE_DPI)
            if code != 0:
                raise CheckFailed(f"Escape ended the game with code {code}, not 0")
    except CheckFailed:
        return 1
    print("enlarged window: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
