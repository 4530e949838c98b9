"""Reads screenshots of the game window (561 x 561 RGB, larger when enlarged,
smaller when shrunk) by their pixels; the facts they are read by, and the check's times,
come from tests/end_to_end_facts.json, which the browser's checks read too."""

import json
import os
import re

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                       "end_to_end_facts.json")) as facts_file:
    FACTS = json.load(facts_file)

SIZE = FACTS["image"]["side"]
CELL = FACTS["image"]["cell"]
CELLS = FACTS["image"]["cells"]

NAVY, RED, OLIVE, BOARD, LEVEL_BOX, PAUSE_BOX = (
    tuple(FACTS["colours"][name])
    for name in ("navy", "red", "olive", "board", "level_box", "pause_box"))
HEAD_OUTLINES = {tuple(colour) for colour in FACTS["colours"]["head_outlines"]}

WALLS_LINE_Y = FACTS["title_lines"]["walls_y"]
MODE_LINE_Y = FACTS["title_lines"]["mode_y"]
BOX_TOP, BOX_BOTTOM = FACTS["title_lines"]["box_rows"]  # a line's box about its centre row
PADDING_ROW = FACTS["title_lines"]["padding_row"]
TITLE_CHECK = FACTS["title_check"]
TITLE_BANNER = tuple(TITLE_CHECK["name_banner"])
BANNER_AREA = tuple(FACTS["banner_area"])
BANNER_CHECK = FACTS["banner_check"]
NAME_BOX = tuple(FACTS["shrunk_title"]["name_box"])
WALL_GREY = FACTS["wall_grey"]
START_CELL = tuple(FACTS["start_cell"])

# Times in seconds. The key lockout shows nowhere on the screen: checks wait it out.
PAST_LOCKOUT = (FACTS["key_lockout_ms"] + FACTS["past_lockout_ms"]) / 1000
HOLD = FACTS["hold_ms"] / 1000
TURN_HOLD = FACTS["turn_hold_ms"] / 1000
STILL_FOR = FACTS["still_for_ms"] / 1000
TIMEOUT = FACTS["timeout_ms"] / 1000
# A press the game missed (a stall swallows both key events) shows nothing:
# after this long it is pressed again.
SETTLE = TIMEOUT / 10
# Nothing shows a resume until the snake's next step, and a second P would
# pause again: the first is given longer to show.
RESUME_SETTLE = TIMEOUT / 4


PPM_HEADER = re.compile(rb"P6\s+(\d+)\s+(\d+)\s+255\s")


class Screenshot:
    def __init__(self, rgb, width=SIZE, height=SIZE):
        if len(rgb) != width * height * 3:
            raise ValueError(f"screenshot has {len(rgb)} bytes, not {width}x{height} RGB")
        self.rgb = rgb
        self.width = width
        self.height = height

    @classmethod
    def from_ppm(cls, ppm):
        """A binary PPM picture, which carries its own size."""
        header = PPM_HEADER.match(ppm)
        if header is None:
            raise ValueError("the grab is not a PPM picture")
        return cls(ppm[header.end():], int(header[1]), int(header[2]))

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def row(self, y, left=0, right=None):
        right = self.width if right is None else right
        return self.rgb[(y * self.width + left) * 3:(y * self.width + right) * 3]

    def count(self, colour, area=(0, 0, SIZE, SIZE)):
        left, top, right, bottom = area
        total = 0
        for y in range(top, bottom):
            row = self.row(y, left, right)
            total += sum(1 for p in zip(row[0::3], row[1::3], row[2::3]) if p == colour)
        return total

    def fraction(self, colour):
        return self.count(colour) / (SIZE * SIZE)

    def band(self, centre_y, half_height=9):
        return self.rgb[(centre_y - half_height) * SIZE * 3:(centre_y + half_height) * SIZE * 3]


def is_title(shot):
    """The title screen at its own size: a window still settling on its size can
    show the title shrunk for a moment."""
    walls_box = (0, WALLS_LINE_Y + BOX_TOP, SIZE, WALLS_LINE_Y + BOX_BOTTOM)
    return ((shot.width, shot.height) == (SIZE, SIZE)
            and shot.fraction(NAVY) > TITLE_CHECK["navy_share"]
            and shot.count(RED, TITLE_BANNER) > TITLE_CHECK["red_in_banner"]
            and shot.count(OLIVE, walls_box) > TITLE_CHECK["olive_on_walls_line"])


def text_box_span(shot, centre_y):
    """Columns [left, right) of the olive box of the title line centred on centre_y.

    Measured along a padding row above the letters, from the centre outward.
    """
    y = centre_y + PADDING_ROW
    left = right = SIZE // 2
    if shot.pixel(left, y) != OLIVE:
        return left, left
    while left > 0 and shot.pixel(left - 1, y) == OLIVE:
        left -= 1
    while right < SIZE and shot.pixel(right, y) == OLIVE:
        right += 1
    return left, right


def text_box_width(shot, centre_y):
    left, right = text_box_span(shot, centre_y)
    return right - left


def same_area(shot, reference, area):
    left, top, right, bottom = area
    for y in range(top, bottom):
        start = (y * SIZE + left) * 3
        end = (y * SIZE + right) * 3
        if shot.rgb[start:end] != reference.rgb[start:end]:
            return False
    return True


def box_unchanged(shot, reference, centre_y):
    """Whether the box of the line at centre_y holds the reference's pixels.

    A shorter text leaves the ends of a longer one beside its box, so only the
    reference box's own columns are compared.
    """
    left, right = text_box_span(reference, centre_y)
    return same_area(shot, reference, (left, centre_y + BOX_TOP, right, centre_y + BOX_BOTTOM))


def shows_level_banner(shot):
    return (shot.fraction(BOARD) > BANNER_CHECK["board_share"]
            and shot.count(LEVEL_BOX, BANNER_AREA) > BANNER_CHECK["box_pixels"])


def shows_pause_banner(shot):
    return shot.count(PAUSE_BOX, BANNER_AREA) > BANNER_CHECK["box_pixels"]


def head_cell(shot):
    """(row, column) of the snake's head, found by its rim at the middle of the
    cell's top edge (its fill changes with the energy)."""
    found = [(row, col) for row in range(CELLS) for col in range(CELLS)
             if shot.pixel(col * CELL + CELL // 2, row * CELL) in HEAD_OUTLINES]
    return found[0] if len(found) == 1 else None


def enlarged_image(shot, factor):
    """The game's image in a shot of the image enlarged by a whole factor and
    centred on black, as a 561 x 561 shot; None unless the margins are black
    and every image pixel is a sharp factor x factor square."""
    left = (shot.width - SIZE * factor) // 2
    top = (shot.height - SIZE * factor) // 2
    if left < 0 or top < 0 or not _black_outside(shot, left, top, SIZE * factor):
        return None
    image = bytearray(SIZE * SIZE * 3)
    for y in range(SIZE):
        first = shot.row(top + y * factor, left, left + SIZE * factor)
        if any(shot.row(top + y * factor + i, left, left + SIZE * factor) != first
               for i in range(1, factor)):
            return None
        for channel in range(3):
            samples = first[channel::3 * factor]
            if any(first[channel + 3 * i::3 * factor] != samples for i in range(1, factor)):
                return None
            image[y * SIZE * 3 + channel:(y + 1) * SIZE * 3:3] = samples
    return Screenshot(bytes(image))


def _black_outside(shot, left, top, side):
    black_row = bytes(shot.width * 3)
    for y in range(shot.height):
        if top <= y < top + side:
            margins = ((0, left), (left + side, shot.width))
            if any(shot.row(y, a, b).strip(b"\0") for a, b in margins):
                return False
        elif shot.row(y) != black_row:
            return False
    return True


def shrunk_image(shot):
    """The square of a picture shrunk to the shot's smaller side and centred on
    black, as a Screenshot of its own; None unless the margins are black."""
    side = min(shot.width, shot.height)
    left, top = (shot.width - side) // 2, (shot.height - side) // 2
    if not _black_outside(shot, left, top, side):
        return None
    rgb = b"".join(shot.row(top + y, left, left + side) for y in range(side))
    return Screenshot(rgb, side, side)


def _scaled(area, side):
    return tuple(edge * side // SIZE for edge in area)


def _share(square, colour, area):
    left, top, right, bottom = area
    total = sum(1 for y in range(top, bottom) for x in range(left, right)
                if square.pixel(x, y) == colour)
    return total / ((right - left) * (bottom - top))


def is_shrunk_title(square):
    """The title screen in a square the shrink made: navy all about, the red
    box of the name where it lies at this size. A shrink keeps one colour
    over an area as it is, and blends it only where it meets another."""
    side = square.width
    return (_share(square, NAVY, (0, 0, side, side)) > TITLE_CHECK["navy_share"]
            and _share(square, RED, _scaled(NAME_BOX, side)) > FACTS["shrunk_title"]["red_share"])


def ring_wall_seen(square):
    """The ring wall's grey cells in the middle of all four sides of a shrunk
    board: the shrink keeps a cell's middle grey down to about 6 px a cell."""
    side = square.width
    middle, inside = side // 2, CELL * side // SIZE // 2
    grey = (WALL_GREY,) * 3
    return all(square.pixel(x, y) == grey
               for x, y in ((middle, inside), (middle, side - 1 - inside),
                            (inside, middle), (side - 1 - inside, middle)))


def framed_picture(shot):
    """The picture at its own size somewhere in the shot, found by the black
    line a pixel wide about its edge, as a 561 x 561 Screenshot; None unless
    that line is whole and pure black with no black just inside it, which a
    resampled picture or a black frame in place of its edge would not give."""
    black = (0, 0, 0)
    for top in range(shot.height - SIZE + 1):
        for left in range(shot.width - SIZE + 1):
            if shot.pixel(left, top) != black or shot.pixel(left + 1, top + 1) == black:
                continue
            square = Screenshot(b"".join(shot.row(top + y, left, left + SIZE)
                                         for y in range(SIZE)))
            ring = [(x, y) for x in range(SIZE) for y in (0, SIZE - 1)]
            ring += [(x, y) for y in range(SIZE) for x in (0, SIZE - 1)]
            inner = [(x, y) for x in range(1, SIZE - 1) for y in (1, SIZE - 2)]
            inner += [(x, y) for y in range(1, SIZE - 1) for x in (1, SIZE - 2)]
            if all(square.pixel(x, y) == black for x, y in ring) \
                    and all(square.pixel(x, y) != black for x, y in inner):
                return square
    return None
