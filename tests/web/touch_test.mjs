// The web build on a phone's touch screen in headless Chromium, with raw
// touches: the touch help, the title's buttons (Muros and Modo, tapped for
// less than a frame), a tap on the board starting level 1, the buttons of
// play in the same room (the board stays where it was), a swipe turning the
// snake before the finger lifts and turning it again in the same drag while
// another finger holds Rápido, Pausa pausing and resuming, Rápido held making
// the steps faster, neither swipes nor a double tap nor a pinch scrolling or
// zooming the page (while the same pinch zooms a plain page), a link that
// still opens when tapped, and "30" starting level 30.
// Usage: node touch_test.mjs SITE-DIR FAILURE-DIR
import {
  CAN, CheckFailed, WHOLE_LOAD, buttonsShown, check, openScreen, readCanvas, runPageCheck, sleep,
  waitFor,
} from './browser.mjs';
import {
  MODE_LINE_Y, PAST_LOCKOUT_MS, SIZE, START_CELL, TIMEOUT_MS, WALLS_LINE_Y, headCell, isTitle,
  showsLevelBanner, showsPauseBanner, textBoxWidth,
} from './screen.mjs';
import { VK } from './virtual_keys.mjs';

const PHONE = { width: 390, height: 844, ratio: 3, touch: true };
const TOUCH_HELP = 'Desliza el dedo sobre el tablero para girar; tócalo para empezar.';
const STEP_PX = 4; // a finger's move between two touchmove events
const SWIPE_FINGER = 1;
const BUTTON_FINGER = 2;
const SWIPE_PX = 40; // about a cell of the board on this phone (374 CSS px / 33 = 11.3)
const CELL = 17;
// A level's step takes 21 - level / 6 frames and one more; Rápido cuts the wait
// to a third: at level 1, 22 frames (550 ms) against 8 (200 ms), 2.75 times as
// many steps. The pace is the middle of a few intervals between steps, each
// timed by the page's clock as the game draws it: a stall that drops frames
// stretches one interval, not the pace.
const HURRIED_AT_LEAST = 1.6;
const PACE_INTERVALS = 3;
const HURRIED_INTERVALS = 4;
// Level 30 has two pairs of portals (one pair for each 11 levels), each tile
// filled by its pair's colour; the third pair's is that of level 33 and on.
const PORTAL_FILLS = [[235, 23, 46], [218, 34, 68], [201, 45, 90]];
const LEVEL_30_TILES = [2, 2, 0];
const DOUBLE_TAP_GAP_MS = 100; // two taps this close are a double tap
// A pinch zooms a plain page within this long, on a loaded machine too; the
// game's page is watched as long for a zoom that must not come.
const ZOOM_SHOWS_MS = TIMEOUT_MS / 4;
// A tall page without the game, put in place of ours, whose policy it keeps:
// so it is tall by its lines, with no style of its own.
const PLAIN_PAGE = '<meta name="viewport" content="width=device-width, initial-scale=1">' +
                   `<p>Una página sin juego.${'<br>'.repeat(150)}</p>`;

// Fingers on the screen by number, on the engine's raw touches.
class Fingers {
  constructor(touches) {
    this.touches = touches;
    this.down = new Map();
  }

  press(id, x, y) {
    this.down.set(id, [x, y]);
    return this.touches.start([[id, x, y]]);
  }

  // Moves in small steps, as a finger's events come.
  async move(id, dx, dy) {
    const [x, y] = this.down.get(id);
    const steps = Math.ceil(Math.max(Math.abs(dx), Math.abs(dy)) / STEP_PX);
    for (let step = 1; step <= steps; step++) {
      const to = [x + dx * step / steps, y + dy * step / steps];
      this.down.set(id, to);
      await this.touches.move([[id, ...to]]);
    }
  }

  lift(id) {
    this.down.delete(id);
    return this.touches.end([id]);
  }

  // Down and up at once: far shorter than a frame of 25 ms.
  async tap(id, x, y) {
    await this.press(id, x, y);
    await this.lift(id);
  }

  // Two fingers `from` px apart on either side of (x, y), spread to `to` px.
  async pinch(x, y, from, to) {
    const steps = Math.ceil((to - from) / STEP_PX);
    const place = (gap) => [[SWIPE_FINGER, x - gap / 2, y], [BUTTON_FINGER, x + gap / 2, y]];
    await this.touches.start(place(from));
    for (let step = 1; step <= steps; step++) {
      await this.touches.move(place(from + (to - from) * step / steps));
    }
    await this.touches.end([SWIPE_FINGER, BUTTON_FINGER]);
  }
}

const shot = (page) => readCanvas(page);

async function waitForShot(page, test, what) {
  return waitFor(async () => {
    const picture = await shot(page);
    return test(picture) ? picture : null;
  }, what);
}

async function waitForHead(page, test, what) {
  return waitFor(async () => {
    const head = headCell(await shot(page));
    return head !== null && test(head) ? head : null;
  }, what);
}

async function centreOf(page, selector) {
  return page.evaluate((which) => {
    const rect = document.querySelector(which).getBoundingClientRect();
    return [rect.left + rect.width / 2, rect.top + rect.height / 2];
  }, selector);
}

function boardBox(page) {
  return page.evaluate(() => {
    const rect = document.getElementById('game').getBoundingClientRect();
    return [rect.left, rect.top, rect.width, rect.height].join();
  });
}

// The page's scroll and zoom, '0,0,1' while neither moved.
function view(page) {
  return page.evaluate(() => String([window.scrollX, window.scrollY,
                                     window.visualViewport.scale]));
}

// The page's button that holds the key with this virtual-key code.
function buttonOf(vk) {
  return `button[data-vk="${vk}"]`;
}

async function tapButton(page, fingers, vk) {
  await fingers.tap(BUTTON_FINGER, ...await centreOf(page, buttonOf(vk)));
}

// Runs in the page: keeps the page's clock at each picture the game puts on
// the canvas, which in play it does once a step and not between them.
function keepDrawTimes() {
  const context = document.getElementById('game').getContext('2d');
  const put = context.putImageData;
  window.brenmoorDraws = [];
  context.putImageData = function (...args) {
    window.brenmoorDraws.push(performance.now());
    return put.apply(this, args);
  };
}

// The page's clock at the first `count` draws after `since` (by the page's clock).
function waitForDraws(page, since, count, what) {
  return waitFor(() => page.evaluate(([after, n]) => {
    const times = window.brenmoorDraws.filter((time) => time > after);
    return times.length >= n && times.slice(0, n);
  }, [since, count]), what);
}

// Steps a second by the middle interval between steps at these times.
function stepsPerSecond(times) {
  const gaps = times.slice(1).map((time, i) => time - times[i]).sort((a, b) => a - b);
  return 1000 / gaps[Math.floor(gaps.length / 2)];
}

// How many cells hold a portal tile of each pair's fill, read left of the number.
function portalTiles(picture) {
  const counts = PORTAL_FILLS.map(() => 0);
  for (let y = (CELL - 1) / 2; y < SIZE; y += CELL) {
    for (let x = 2; x < SIZE; x += CELL) {
      const pair = PORTAL_FILLS.findIndex((fill) => picture.is(x, y, fill));
      if (pair >= 0) counts[pair]++;
    }
  }
  return counts;
}

async function titleButtons(page, fingers) {
  const title = await waitForShot(page, isTitle, 'the title screen');
  const help = await page.evaluate(() => document.getElementById('help').innerText.trim());
  check(help === TOUCH_HELP, `the help line on a touch screen reads "${help}"`);
  const shown = await buttonsShown(page);
  check(shown === 'title', `the title shows ${shown} buttons`);
  const options = [['Muros', VK.W, WALLS_LINE_Y, 'remove the walls'],
                   ['Modo', VK.A, MODE_LINE_Y, 'switch to the timed mode']];
  for (const [name, vk, lineY, what] of options) {
    await tapButton(page, fingers, vk);
    await waitForShot(page, (picture) => textBoxWidth(picture, lineY) >
                                         textBoxWidth(title, lineY) + 4,
                      `a tap on ${name} shorter than a frame to ${what}`);
    await sleep(PAST_LOCKOUT_MS);
  }
}

// One drag: left, then up from where it turned, each seen with the finger
// down, while another finger holds Rápido.
async function dragTwice(page, fingers, [x, y]) {
  await fingers.press(BUTTON_FINGER, ...await centreOf(page, buttonOf(VK.CONTROL)));
  await fingers.press(SWIPE_FINGER, x, y);
  await fingers.move(SWIPE_FINGER, -SWIPE_PX, 0);
  const left = await waitForHead(page, (head) => head[1] < START_CELL[1],
                                 'the snake to turn left with the finger still down');
  await fingers.move(SWIPE_FINGER, 0, -SWIPE_PX);
  await waitForHead(page, (head) => head[0] < left[0],
                    'the snake to turn up in the same drag, the finger still down');
  await fingers.lift(SWIPE_FINGER);
  await fingers.lift(BUTTON_FINGER);
}

async function pauseAndResume(page, fingers) {
  await tapButton(page, fingers, VK.P);
  const paused = headCell(await waitForShot(page, showsPauseBanner, 'a tap on Pausa to pause'));
  await sleep(PAST_LOCKOUT_MS);
  await tapButton(page, fingers, VK.P);
  await waitForHead(page, (head) => String(head) !== String(paused),
                    'a second tap on Pausa to resume');
}

// Turned right, with room ahead, the snake steps at its pace, then faster
// with Rápido held.
async function hurry(page, fingers, [x, y]) {
  const before = await waitForHead(page, () => true, 'the head');
  await fingers.press(SWIPE_FINGER, x, y);
  await fingers.move(SWIPE_FINGER, SWIPE_PX, 0);
  await fingers.lift(SWIPE_FINGER);
  await waitForHead(page, (head) => head[1] > before[1], 'the snake to turn right');
  await page.evaluate(keepDrawTimes);
  const start = await waitForShot(page, (picture) => headCell(picture) !== null, 'the head');
  const paced = await waitForDraws(page, start.at, PACE_INTERVALS + 1, 'steps at the pace');
  await fingers.press(BUTTON_FINGER, ...await centreOf(page, buttonOf(VK.CONTROL)));
  // The game sets a step's wait as it makes it: the steps drawn after the press
  // are apart by Rápido's wait, the first of them by the pace's.
  const pressed = await page.evaluate(() => performance.now());
  const hurriedSteps = await waitForDraws(page, pressed, HURRIED_INTERVALS + 1,
                                          'steps with Rápido held');
  await fingers.lift(BUTTON_FINGER);
  const end = await waitForShot(page, (picture) => headCell(picture) !== null, 'the head');
  const cells = headCell(end)[1] - headCell(start)[1];
  const draws = await page.evaluate(([from, to]) => window.brenmoorDraws.filter(
    (time) => time > from && time < to).length, [start.at, end.at]);
  check(draws === cells, `the game drew ${draws} times while the head went ${cells} cells`);
  const [pace, hurried] = [stepsPerSecond(paced), stepsPerSecond(hurriedSteps)];
  check(hurried > HURRIED_AT_LEAST * pace, `the snake makes ${hurried.toFixed(1)} steps a ` +
                                           `second with Rápido held, ${pace.toFixed(1)} without`);
}

async function neitherScrollsNorZooms(page, fingers, [x, y]) {
  check(await view(page) === '0,0,1', `the swipes scrolled or zoomed: ${await view(page)}`);
  await fingers.tap(SWIPE_FINGER, x, y);
  await sleep(DOUBLE_TAP_GAP_MS);
  await fingers.tap(SWIPE_FINGER, x, y);
  await fingers.pinch(x, y, 40, 240);
  for (const until = Date.now() + ZOOM_SHOWS_MS; Date.now() < until; await sleep(100)) {
    const after = await view(page);
    check(after === '0,0,1', `a double tap or a pinch moved the page: ${after}`);
  }
}

// The same pinch on a page that leaves touches to the browser zooms it, or
// the check above proves nothing.
async function pinchZoomsAPlainPage(page, fingers) {
  await page.setContent(PLAIN_PAGE);
  await fingers.pinch(195, 300, 40, 240);
  await waitFor(() => page.evaluate(() => window.visualViewport.scale > 1),
                'the pinch to zoom a plain page', ZOOM_SHOWS_MS);
}

async function levelThirty(page, fingers, site) {
  await page.goto(site.url);
  await waitForShot(page, isTitle, 'the title screen again');
  await tapButton(page, fingers, VK.DIGIT_3);
  await waitForShot(page, showsLevelBanner, 'a tap on 30 to start a level');
  const board = await waitForShot(page, (picture) => !showsLevelBanner(picture),
                                  'the level banner to go');
  const tiles = portalTiles(board);
  check(String(tiles) === String(LEVEL_30_TILES),
        `the level started by 30 has portal tiles ${tiles}, not ${LEVEL_30_TILES}`);
}

async function play(page, touches, site) {
  const fingers = new Fingers(touches);
  await titleButtons(page, fingers);

  // The page fits the screen; a block below it gives it room to scroll, for
  // the swipes to be seen not to scroll it.
  await page.evaluate(() => {
    const block = document.createElement('div');
    block.style.height = '2000px';
    document.body.append(block);
  });

  const centre = await centreOf(page, '#game');
  const board = await boardBox(page);
  await fingers.tap(SWIPE_FINGER, ...centre);
  const banner = await waitForShot(page, showsLevelBanner, 'a tap to start level 1');
  check(String(headCell(banner)) === String(START_CELL),
        `the snake's head starts at ${headCell(banner)}, not ${START_CELL}`);
  await waitFor(async () => await buttonsShown(page) === 'play', 'the buttons of play');
  const playBoard = await boardBox(page);
  check(playBoard === board, `the board moved from ${board} to ${playBoard} with the buttons`);

  await dragTwice(page, fingers, centre);
  await pauseAndResume(page, fingers);
  await hurry(page, fingers, centre);
  await tapButton(page, fingers, VK.P);
  await waitForShot(page, showsPauseBanner, 'a tap on Pausa to pause');
  await neitherScrollsNorZooms(page, fingers, centre);

  await page.tap('a[href="LICENSE.txt"]');
  // Loaded with the icon Firefox asks for after it: the next page must not cut
  // the licence's requests short.
  await page.waitForURL(/\/LICENSE\.txt$/, { ...WHOLE_LOAD, timeout: TIMEOUT_MS })
    .catch(() => { throw new CheckFailed('the tapped link did not open the licence'); });
  await levelThirty(page, fingers, site);
  if (CAN.pinchZoom) await pinchZoomsAPlainPage(page, fingers);
}

await runPageCheck(process.argv.slice(2), () => openScreen(PHONE), async (page, site, screen) => {
  await page.goto(site.url);
  await play(page, screen.fingers, site);
});
