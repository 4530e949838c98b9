#!/usr/bin/env python3
"""End to end, on sway: four windows side by side on a 1280 x 800 screen, each
a tile 320 px wide and taller than that. The game shows its whole picture in
its tile, shrunk to the tile's width and centred on black: the title, its
frames going on, then the board with the ring wall on all four sides."""

import sys

from tools.desktops.desktop_session import run_game_check, wait_for
from tools.desktops.screen_checks import SIZE, is_shrunk_title, ring_wall_seen, shrunk_image

SCREEN = "1280x800"
TILES = 4
TILE_WIDTH = 1280 // TILES


def shrunk(check):
    def passes(shot):
        square = shrunk_image(shot)
        return square is not None and check(square)
    return passes


def in_its_tile(game):
    """The tile is 320 px wide; the window in it, within sway's border, narrower
    than the image and taller than wide."""
    width, height = game.pixel_size()
    return game.view()["rect"]["width"] == TILE_WIDTH and width < SIZE and height > width


def four_tiles(session, game, title):
    for _ in range(TILES - 1):
        other = session.open_other_window(0, 0)
        session.swaymsg(f"[pid={other.process.pid}]", "floating", "disable")
    session.tile(game)
    game.focus()
    wait_for(lambda: in_its_tile(game), f"the game's tile, {TILE_WIDTH} px wide")
    first = game.wait_for_window(shrunk(is_shrunk_title), "the whole title shrunk in the tile")
    game.wait_for_window(lambda shot: shrunk(is_shrunk_title)(shot) and shot.rgb != first.rgb,
                         "frames going on in the tile")
    session.press("space")
    game.wait_for_window(shrunk(ring_wall_seen), "the board with its ring wall in the tile")


if __name__ == "__main__":
    sys.exit(run_game_check(__doc__, "tiles", four_tiles, screen=SCREEN))
