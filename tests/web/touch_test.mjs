// The web build on a phone's touch screen in headless Chromium, with raw
// touches: the touch help, a tap on the board starting level 1, a swipe
// turning the snake before the finger lifts and turning it again in the same
// drag, the page not scrolling under the swipes, and a link that still opens
// when tapped.
// Usage: node touch_test.mjs SITE-DIR FAILURE-DIR
import { mkdirSync, rmSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { CheckFailed, openScreen, readCanvas, serveSite, waitFor } from './browser.mjs';
import { headCell, isTitle, showsLevelBanner } from './screen.mjs';

const PHONE = { width: 390, height: 844, ratio: 3, touch: true };
const TOUCH_HELP = 'Desliza el dedo sobre el tablero para girar; tócalo para empezar.';
const START_CELL = [14, 16];
const STEP_PX = 4; // a finger's move between two touchmove events
const SWIPE_PX = 40; // about a cell of the board on this phone (374 CSS px / 33 = 11.3)

function check(condition, message) {
  if (!condition) throw new CheckFailed(message);
}

class Finger {
  constructor(session, x, y) {
    this.session = session;
    this.x = x;
    this.y = y;
  }

  send(type, points) {
    return this.session.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  down() {
    return this.send('touchStart', [{ x: this.x, y: this.y, id: 1 }]);
  }

  // Moves in small steps, as a finger's events come.
  async move(dx, dy) {
    const steps = Math.ceil(Math.max(Math.abs(dx), Math.abs(dy)) / STEP_PX);
    for (let step = 1; step <= steps; step++) {
      await this.send('touchMove', [{ x: this.x + dx * step / steps, y: this.y + dy * step / steps,
                                      id: 1 }]);
    }
    this.x += dx;
    this.y += dy;
  }

  up() {
    return this.send('touchEnd', []);
  }
}

const shot = (page) => readCanvas(page);

async function waitForHead(page, test, what) {
  return waitFor(async () => {
    const head = headCell(await shot(page));
    return head !== null && test(head) ? head : null;
  }, what, 10000);
}

async function boardCentre(page) {
  return page.evaluate(() => {
    const rect = document.getElementById('game').getBoundingClientRect();
    return [rect.left + rect.width / 2, rect.top + rect.height / 2];
  });
}

async function play(page, session) {
  await waitFor(async () => isTitle(await shot(page)), 'the title screen');
  const help = await page.evaluate(() => document.getElementById('help').innerText.trim());
  check(help === TOUCH_HELP, `the help line on a touch screen reads "${help}"`);

  // The page fits the screen; a block below it gives it room to scroll, for
  // the swipes to be seen not to scroll it.
  await page.evaluate(() => {
    const block = document.createElement('div');
    block.style.height = '2000px';
    document.body.append(block);
  });

  const [x, y] = await boardCentre(page);
  const tap = new Finger(session, x, y);
  await tap.down();
  await tap.up();
  const banner = await waitFor(async () => {
    const picture = await shot(page);
    return showsLevelBanner(picture) ? picture : null;
  }, 'a tap to start level 1');
  check(String(headCell(banner)) === String(START_CELL),
        `the snake's head starts at ${headCell(banner)}, not ${START_CELL}`);

  // One drag: left, then up from where it turned, each seen with the finger down.
  const swipe = new Finger(session, x, y);
  await swipe.down();
  await swipe.move(-SWIPE_PX, 0);
  const left = await waitForHead(page, (head) => head[1] < START_CELL[1],
                                 'the snake to turn left with the finger still down');
  await swipe.move(0, -SWIPE_PX);
  await waitForHead(page, (head) => head[0] < left[0],
                    'the snake to turn up in the same drag, the finger still down');
  await swipe.up();

  const view = await page.evaluate(() => [window.scrollX, window.scrollY,
                                          window.visualViewport.scale]);
  check(String(view) === '0,0,1', `fingers scrolled or zoomed the page: ${view}`);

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
