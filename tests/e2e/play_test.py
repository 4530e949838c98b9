#!/usr/bin/env python3
"""End to end: plays a game in a private desktop (X or sway) with real key
presses and checks every step by the pixels of the window: the title screen and
its option keys, the level intro, steering, the pause, standing still without
the focus, Alt+Enter once the focus is back and quitting with Escape."""

import sys
import time

from tools.desktops.desktop_session import CheckFailed, run_game_check, wait_still
from tools.desktops.screen_checks import (MODE_LINE_Y, PAST_LOCKOUT, RESUME_SETTLE, START_CELL,
                                          STILL_FOR, TURN_HOLD, WALLS_LINE_Y, box_unchanged,
                                          head_cell, same_area, shows_level_banner,
                                          shows_pause_banner, text_box_width)

COVERED = (20, 420, 200, 500)  # left, top, right, bottom: a corner the snake stays away from


def widened(reference, y):
    return lambda shot: text_box_width(shot, y) > text_box_width(reference, y) + 4


def same_box(reference, y):
    return lambda shot: box_unchanged(shot, reference, y)


def check_option_keys(game, title):
    """Each option key switches its line; the game is left without inner walls."""
    no_walls = game.press_until("w", widened(title, WALLS_LINE_Y), "W to remove the walls")
    time.sleep(PAST_LOCKOUT)
    game.press_until("F4", same_box(title, WALLS_LINE_Y), "F4 to bring the walls back")
    time.sleep(PAST_LOCKOUT)
    game.press_until("w", same_box(no_walls, WALLS_LINE_Y), "W to remove the walls again")
    time.sleep(PAST_LOCKOUT)
    game.press_until("a", widened(title, MODE_LINE_Y), "A to the timed mode")
    time.sleep(PAST_LOCKOUT)
    game.press_until("F8", same_box(title, MODE_LINE_Y), "F8 back to the normal mode")
    time.sleep(PAST_LOCKOUT)


def head_moved(check):
    def moved(shot):
        head = head_cell(shot)
        return head is not None and check(head)
    return moved


def start_level(game):
    banner = game.press_until("space", shows_level_banner, "the level 1 banner")
    if head_cell(banner) != START_CELL:
        raise CheckFailed(f"the snake's head starts at {head_cell(banner)}, not {START_CELL}")


def steer(game):
    """Left, Up, Right: each turn shows in the head's next cell."""
    row, col = START_CELL
    for key, turned in (("Left", lambda head: head[1] < col),
                        ("Up", lambda head: head[0] < row),
                        ("Right", lambda head: head[1] > col)):
        shot = game.press_until(key, head_moved(turned), f"the snake to turn {key}",
                                hold=TURN_HOLD)
        row, col = head_cell(shot)


def pause_and_resume(game):
    game.press_until("p", shows_pause_banner, "P to pause")
    paused = head_cell(wait_still(game, "the snake still in the pause", STILL_FOR))
    time.sleep(PAST_LOCKOUT)
    game.press_until("p", head_moved(lambda head: head != paused), "P to resume",
                     settle=RESUME_SETTLE)


def stand_still_without_focus(session, game):
    """Another window takes the focus, covering a corner of the board far from
    the snake; once it is gone the corner must be painted again."""
    before = game.screenshot("before-the-other-window")
    left, top = game.origin()
    other = session.open_other_window(left + COVERED[0], top + COVERED[1])
    shot = wait_still(game, "the game still without the focus", STILL_FOR)
    if same_area(shot, before, COVERED):
        raise CheckFailed("the second window does not cover the game's corner")
    other.close()
    still = head_cell(shot)
    # Focus given while the window manager still deals with the closed window
    # can be lost: it is given again until the game goes on.
    game.act_until(game.focus, head_moved(lambda head: head != still), "the game to go on",
                   acting="giving the game the focus")
    game.wait_for_screen(lambda shot: same_area(shot, before, COVERED), "the corner repainted")


def full_screen_after_focus_back(session, game):
    """Another window takes the focus and stays; the game given the focus back,
    as a click would, takes its own chord again: Alt+Enter."""
    left, top = game.origin()
    other = session.open_other_window(left + COVERED[0], top + COVERED[1])
    game.switch_full_screen(lambda shot: (shot.width, shot.height) == session.screen_size,
                            "the game on the whole screen once it has the focus back")
    other.close()


def play_session(session, game, title):
    check_option_keys(game, title)
    start_level(game)
    steer(game)
    pause_and_resume(game)
    stand_still_without_focus(session, game)
    full_screen_after_focus_back(session, game)
    code = game.hold_until_exit("Escape")
    if code != 0:
        raise CheckFailed(f"Escape ended the game with code {code}, not 0")


if __name__ == "__main__":
    sys.exit(run_game_check(__doc__, "play session", play_session))
