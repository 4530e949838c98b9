// The web build on a phone's touch screen in headless Chromium, with raw
// touches: the touch help, the title's buttons and a tap on Muros shorter
// than a frame, a tap on the board starting level 1, the buttons of play in
// the same room (the board stays where it was), a swipe turning the snake
// before the finger lifts and turning it again in the same drag while another
// finger holds Rápido, the page not scrolling under the swipes, Pausa, and a
// link that still opens when tapped.
// Usage: node touch_test.mjs SITE-DIR FAILURE-DIR
import { mkdirSync, rmSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { CheckFailed, openScreen, readCanvas, serveSite, sleep, waitFor } from './browser.mjs';
import {
  WALLS_LINE_Y, headCell, isTitle, showsLevelBanner, showsPauseBanner, textBoxWidth,
} from './screen.mjs';

const PHONE = { width: 390, height: 844, ratio: 3, touch: true };
const TOUCH_HELP = 'Desliza el dedo sobre el tablero para girar; tócalo para empezar.';
const START_CELL = [14, 16];
const STEP_PX = 4; // a finger's move between two touchmove events
const SWIPE_FINGER = 1;
const BUTTON_FINGER = 2;
const KEY_LOCKOUT_MS = 550; // a key that acted locks all title and pause keys for 500 ms
const SWIPE_PX = 40; // about a cell of the board on this phone (374 CSS px / 33 = 11.3)

function check(condition, message) {
  if (!condition) throw new CheckFailed(message);
}

// Raw touches through CDP, which wants every finger down in each event.
class Fingers {
  constructor(session) {
    this.session = session;
    this.down = new Map();
  }

  send(type) {
    const touchPoints = [...this.down].map(([id, [x, y]]) => ({ x, y, id }));
    return this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  press(id, x, y) {
    this.down.set(id, [x, y]);
    return this.send('touchStart');
  }

  // Moves in small steps, as a finger's events come.
  async move(id, dx, dy) {
    const [x, y] = this.down.get(id);
    const steps = Math.ceil(Math.max(Math.abs(dx), Math.abs(dy)) / STEP_PX);
    for (let step = 1; step <= steps; step++) {
      this.down.set(id, [x + dx * step / steps, y + dy * step / steps]);
      await this.send('touchMove');
    }
  }

  lift(id) {
    this.down.delete(id);
    return this.send('touchEnd');
  }

  // Down and up at once: far shorter than a frame of 25 ms.
  async tap(id, x, y) {
    await this.press(id, x, y);
    await this.lift(id);
  }
}

const shot = (page) => readCanvas(page);

async function waitForShot(page, test, what) {
  return waitFor(async () => {
    const picture = await shot(page);
    return test(picture) ? picture : null;
  }, what, 10000);
}

async function waitForHead(page, test, what) {
  return waitFor(async () => {
    const head = headCell(await shot(page));
    return head !== null && test(head) ? head : null;
  }, what, 10000);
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

// Which set of buttons shows: 'title', 'play' or 'none'.
function buttonsShown(page) {
  return page.evaluate(() => {
    const shown = (id) => getComputedStyle(document.getElementById(id)).visibility === 'visible';
    if (getComputedStyle(document.getElementById('controls')).display === 'none') return 'none';
    return shown('title-buttons') && !shown('play-buttons') ? 'title'
      : shown('play-buttons') && !shown('title-buttons') ? 'play' : 'both';
  });
}

async function play(page, session) {
  const fingers = new Fingers(session);
  const title = await waitForShot(page, isTitle, 'the title screen');
  const help = await page.evaluate(() => document.getElementById('help').innerText.trim());
  check(help === TOUCH_HELP, `the help line on a touch screen reads "${help}"`);
  const shown = await buttonsShown(page);
  check(shown === 'title', `the title shows ${shown} buttons`);

  await fingers.tap(BUTTON_FINGER, ...await centreOf(page, 'button[data-vk="87"]'));
  await waitForShot(page, (shot) => textBoxWidth(shot, WALLS_LINE_Y) >
                                    textBoxWidth(title, WALLS_LINE_Y) + 4,
                    'a tap on Muros shorter than a frame to remove the walls');
  await sleep(KEY_LOCKOUT_MS);

  // The page fits the screen; a block below it gives it room to scroll, for
  // the swipes to be seen not to scroll it.
  await page.evaluate(() => {
    const block = document.createElement('div');
    block.style.height = '2000px';
    document.body.append(block);
  });

  const [x, y] = await centreOf(page, '#game');
  const board = await boardBox(page);
  await fingers.tap(SWIPE_FINGER, x, y);
  const banner = await waitForShot(page, showsLevelBanner, 'a tap to start level 1');
  check(String(headCell(banner)) === String(START_CELL),
        `the snake's head starts at ${headCell(banner)}, not ${START_CELL}`);
  await waitFor(async () => await buttonsShown(page) === 'play', 'the buttons of play');
  const playBoard = await boardBox(page);
  check(playBoard === board, `the board moved from ${board} to ${playBoard} with the buttons`);

  // One drag: left, then up from where it turned, each seen with the finger
  // down, while another finger holds Rápido.
  await fingers.press(BUTTON_FINGER, ...await centreOf(page, 'button[data-vk="17"]'));
  await fingers.press(SWIPE_FINGER, x, y);
  await fingers.move(SWIPE_FINGER, -SWIPE_PX, 0);
  const left = await waitForHead(page, (head) => head[1] < START_CELL[1],
                                 'the snake to turn left with the finger still down');
  await fingers.move(SWIPE_FINGER, 0, -SWIPE_PX);
  await waitForHead(page, (head) => head[0] < left[0],
                    'the snake to turn up in the same drag, the finger still down');
  await fingers.lift(SWIPE_FINGER);
  await fingers.lift(BUTTON_FINGER);

  const view = await page.evaluate(() => [window.scrollX, window.scrollY,
                                          window.visualViewport.scale]);
  check(String(view) === '0,0,1', `fingers scrolled or zoomed the page: ${view}`);

  await fingers.tap(BUTTON_FINGER, ...await centreOf(page, 'button[data-vk="80"]'));
  await waitForShot(page, showsPauseBanner, 'a tap on Pausa to pause');

  await page.tap('a[href="LICENSE.txt"]');
  await waitFor(() => page.url().endsWith('/LICENSE.txt'), 'the tapped link to open');
}

async function main([siteArg, failureArg]) {
  const failureDir = resolve(failureArg);
  rmSync(failureDir, { recursive: true, force: true });
  const site = await serveSite(resolve(siteArg));
  const screen = await openScreen(PHONE);
  try {
    await screen.page.goto(site.url);
    await play(screen.page, screen.session);
    check(screen.problems.length === 0, `the page reported:\n${screen.problems.join('\n')}`);
    console.log('passed');
  } catch (error) {
    mkdirSync(failureDir, { recursive: true });
    await screen.page.screenshot({ path: join(failureDir, 'page.png') }).catch(() => {});
    console.error(`FAILED: ${error.message}\n(the page as it was: ${failureDir}/page.png)`);
    process.exitCode = 1;
  } finally {
    await screen.close();
    await site.close();
  }
}

await main(process.argv.slice(2));
