// Reads the game's canvas (561 x 561) by its pixels, as the desktop's
// end-to-end checks read its window.
export const SIZE = 561;
const CELL = 17;

export const NAVY = [0, 0, 128];
export const RED = [255, 0, 0];
export const OLIVE = [128, 128, 0];
const BOARD = [10, 10, 10];
const LEVEL_BOX = [192, 192, 224];
const PAUSE_BOX = [255, 0, 255];

export const WALLS_LINE_Y = 458;
export const MODE_LINE_Y = 492;
const BANNER_AREA = [180, 262, 381, 299]; // left, top, right, bottom around (280, 280)

// The head's fill lightens with the energy and stops at these limits.
export const HEAD_COLOURS = new Set(Array.from({ length: 100 }, (_, e) =>
  [Math.min(2 * e + 80, 245), Math.min(2 * e + 150, 255), Math.min(2 * e + 60, 225)].join()));

export class Shot {
  constructor(rgb) {
    if (rgb.length !== SIZE * SIZE * 3) throw new Error(`canvas has ${rgb.length} bytes`);
    this.rgb = rgb;
  }

  pixel(x, y) {
    const i = (y * SIZE + x) * 3;
    return [this.rgb[i], this.rgb[i + 1], this.rgb[i + 2]];
  }

  is(x, y, colour) {
    return this.pixel(x, y).join() === colour.join();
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
      const start = (y * SIZE + left) * 3;
      const end = (y * SIZE + right) * 3;
      if (this.rgb.compare(other.rgb, start, end, start, end) !== 0) return false;
    }
    return true;
  }

  equals(other) {
    return this.rgb.equals(other.rgb);
  }
}

export function isTitle(shot) {
  return shot.fraction(NAVY) > 0.2 &&
    shot.count(RED, [100, 80, 461, 105]) > 2000 &&
    shot.count(OLIVE, [0, WALLS_LINE_Y - 8, SIZE, WALLS_LINE_Y + 9]) > 1000;
}

// Columns [left, right) of the olive box of the title line centred on y,
// measured along a padding row above the letters, from the centre outward.
export function textBoxSpan(shot, centreY) {
  const y = centreY - 7;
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
  return shot.sameArea(reference, [left, centreY - 8, right, centreY + 9]);
}

export function showsLevelBanner(shot) {
  return shot.fraction(BOARD) > 0.5 && shot.count(LEVEL_BOX, BANNER_AREA) > 300;
}

export function showsPauseBanner(shot) {
  return shot.count(PAUSE_BOX, BANNER_AREA) > 300;
}

// [row, column] of the snake's head, found by its fill at the cell centre.
export function headCell(shot) {
  const found = [];
  for (let row = 0; row < 33; row++) {
    for (let col = 0; col < 33; col++) {
      if (HEAD_COLOURS.has(shot.pixel(col * CELL + 8, row * CELL + 8).join())) found.push([row, col]);
    }
  }
  return found.length === 1 ? found[0] : null;
}
