// Reads the game's canvas (561 x 561) by its pixels, as the desktop's
// end-to-end checks (tools/desktops/screen_checks.py) read its window; the facts
// it reads by, and the checks' times, come from tests/end_to_end_facts.json,
// which those checks read too.
import { readFileSync } from 'node:fs';

const FACTS = JSON.parse(readFileSync(new URL('../end_to_end_facts.json', import.meta.url)));

export const SIZE = FACTS.image.side;
const { cell: CELL, cells: CELLS } = FACTS.image;

export const { navy: NAVY, red: RED, olive: OLIVE } = FACTS.colours;
const { board: BOARD, level_box: LEVEL_BOX, pause_box: PAUSE_BOX } = FACTS.colours;
// The head's rim, plain and blinking, as 'r,g,b'.
export const HEAD_OUTLINES = new Set(FACTS.colours.head_outlines.map(String));

export const { walls_y: WALLS_LINE_Y, mode_y: MODE_LINE_Y } = FACTS.title_lines;
// A line's box about its centre row.
const [BOX_TOP, BOX_BOTTOM] = FACTS.title_lines.box_rows;
const PADDING_ROW = FACTS.title_lines.padding_row;
const TITLE_CHECK = FACTS.title_check;
const BANNER_AREA = FACTS.banner_area;
const BANNER_CHECK = FACTS.banner_check;
export const START_CELL = FACTS.start_cell;

// The key lockout shows nowhere on the screen: checks wait it out.
export const PAST_LOCKOUT_MS = FACTS.key_lockout_ms + FACTS.past_lockout_ms;
export const HOLD_MS = FACTS.hold_ms;
export const TURN_HOLD_MS = FACTS.turn_hold_ms;
export const STILL_FOR_MS = FACTS.still_for_ms;
export const TIMEOUT_MS = FACTS.timeout_ms;
// A press the game missed (a stall swallows both key events) shows nothing:
// after this long it is pressed again.
export const SETTLE_MS = TIMEOUT_MS / 10;
// Nothing shows a resume until the snake's next step, and a second P would
// pause again: the first is given longer to show.
export const RESUME_SETTLE_MS = TIMEOUT_MS / 4;

export class Shot {
  constructor(rgb, width = SIZE, height = SIZE) {
    if (rgb.length !== width * height * 3) {
      throw new Error(`canvas has ${rgb.length} bytes, not ${width}x${height} RGB`);
    }
    this.rgb = rgb;
    this.width = width;
    this.height = height;
  }

  pixel(x, y) {
    const i = (y * this.width + x) * 3;
    return [this.rgb[i], this.rgb[i + 1], this.rgb[i + 2]];
  }

  // Byte by byte: a check counts colours over the whole picture at each look,
  // and looks half a second long on a loaded machine missed the level's banner.
  is(x, y, [red, green, blue]) {
    const i = (y * this.width + x) * 3;
    return this.rgb[i] === red && this.rgb[i + 1] === green && this.rgb[i + 2] === blue;
  }

  count(colour, [left, top, right, bottom] = [0, 0, SIZE, SIZE]) {
    let total = 0;
    for (let y = top; y < bottom; y++) {
      for (let x = left; x < right; x++) if (this.is(x, y, colour)) total++;
    }
    return total;
  }

  fraction(colour) {
    return this.count(colour) / (SIZE * SIZE);
  }

  sameArea(other, [left, top, right, bottom]) {
    for (let y = top; y < bottom; y++) {
      const start = (y * this.width + left) * 3;
      const end = (y * this.width + right) * 3;
      if (this.rgb.compare(other.rgb, start, end, start, end) !== 0) return false;
    }
    return true;
  }

  equals(other) {
    return this.rgb.equals(other.rgb);
  }
}

// The title screen at its own size: a window still settling on its size can
// show the title shrunk for a moment.
export function isTitle(shot) {
  const wallsBox = [0, WALLS_LINE_Y + BOX_TOP, SIZE, WALLS_LINE_Y + BOX_BOTTOM];
  return shot.width === SIZE && shot.height === SIZE &&
    shot.fraction(NAVY) > TITLE_CHECK.navy_share &&
    shot.count(RED, TITLE_CHECK.name_banner) > TITLE_CHECK.red_in_banner &&
    shot.count(OLIVE, wallsBox) > TITLE_CHECK.olive_on_walls_line;
}

// Columns [left, right) of the olive box of the title line centred on y,
// measured along a padding row above the letters, from the centre outward.
export function textBoxSpan(shot, centreY) {
  const y = centreY + PADDING_ROW;
  let left = Math.floor(SIZE / 2);
  let right = left;
  if (!shot.is(left, y, OLIVE)) return [left, left];
  while (left > 0 && shot.is(left - 1, y, OLIVE)) left--;
  while (right < SIZE && shot.is(right, y, OLIVE)) right++;
  return [left, right];
}

export function textBoxWidth(shot, centreY) {
  const [left, right] = textBoxSpan(shot, centreY);
  return right - left;
}

// Whether the box of the line at centreY holds the reference's pixels; a
// shorter text leaves the ends of a longer one beside its box.
export function boxUnchanged(shot, reference, centreY) {
  const [left, right] = textBoxSpan(reference, centreY);
  return shot.sameArea(reference, [left, centreY + BOX_TOP, right, centreY + BOX_BOTTOM]);
}

export function showsLevelBanner(shot) {
  return shot.fraction(BOARD) > BANNER_CHECK.board_share &&
    shot.count(LEVEL_BOX, BANNER_AREA) > BANNER_CHECK.box_pixels;
}

export function showsPauseBanner(shot) {
  return shot.count(PAUSE_BOX, BANNER_AREA) > BANNER_CHECK.box_pixels;
}

// [row, column] of the snake's head, found by its rim at the middle of the
// cell's top edge (its fill changes with the energy).
export function headCell(shot) {
  const found = [];
  for (let row = 0; row < CELLS; row++) {
    for (let col = 0; col < CELLS; col++) {
      if (HEAD_OUTLINES.has(String(shot.pixel(col * CELL + Math.floor(CELL / 2), row * CELL)))) {
        found.push([row, col]);
      }
    }
  }
  return found.length === 1 ? found[0] : null;
}
