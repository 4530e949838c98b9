#!/usr/bin/env python3
"""End to end: offered both a Wayland and an X display, the game opens on the
session's own. On sway, with an X display beside it, it is a Wayland client
(xdg_shell, not X11 through XWayland) and says nothing. On X, beside a Wayland
display that no compositor serves, it falls back to X11 and says so in one line
on standard error. Then Escape ends it with code 0."""

import sys

from tools.desktops.desktop_session import CheckFailed, run_game_check

FALLBACK_LINE = "cannot start on Wayland"


def opens_natively(session, game, title):
    system = game.window_system()
    if system != session.native_window_system:
        raise CheckFailed(f"the game opened on {system}, not {session.native_window_system}")
    said = [line for line in game.printed().splitlines() if FALLBACK_LINE in line]
    expected = 1 if session.native_window_system == "x11" else 0
    if len(said) != expected:
        raise CheckFailed(f"the game printed {len(said)} lines about Wayland, not {expected}: "
                          f"{said}")
    code = game.hold_until_exit("Escape")
    if code != 0:
        raise CheckFailed(f"Escape ended the game with code {code}, not 0")


if __name__ == "__main__":
    sys.exit(run_game_check(__doc__, "video driver", opens_natively, both_displays=True))
