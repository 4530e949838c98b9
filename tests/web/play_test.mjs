// The web build in headless Chromium, checked by the pixels of its canvas:
// the title screen and its option keys, the level intro, steering, the pause,
// the page not scrolling on the game's keys, standing still without the
// focus, Escape ending the game and a new game after it, the canvas's size,
// and a page without errors or failing requests.
// Usage: node play_test.mjs SITE-DIR FAILURE-DIR
import { mkdirSync, rmSync } from 'node:fs';
import { join, resolve } from 'node:path';

import {
  CheckFailed, check, openBrowser, readCanvas, serveSite, sleep, waitFor,
} from './browser.mjs';
import {
  HOLD_MS, MODE_LINE_Y, PAST_LOCKOUT_MS, RESUME_SETTLE_MS, SETTLE_MS, SIZE, START_CELL,
  STILL_FOR_MS, TURN_HOLD_MS, WALLS_LINE_Y, boxUnchanged, headCell, isTitle, showsLevelBanner,
  showsPauseBanner, textBoxWidth,
} from './screen.mjs';

const SMALL_WINDOW = { width: 480, height: 400 }; // smaller than the image: the board shrinks
const PLAY_WINDOW = { width: 800, height: 800 }; // room for the image once, to read it whole
const LARGE_WINDOW = { width: 1300, height: 1300 }; // room for the image twice over

class Game {
  constructor(page) {
    this.page = page;
  }

  shot() {
    return readCanvas(this.page);
  }

  async press(key, holdMs = HOLD_MS) {
    await this.page.keyboard.down(key);
    await sleep(holdMs);
    await this.page.keyboard.up(key);
  }

  async waitForScreen(check, what, timeoutMs) {
    return waitFor(async () => {
      const shot = await this.shot();
      return check(shot) ? shot : null;
    }, what, timeoutMs);
  }

  // Presses the key, then waits up to settleMs for the check; a missed press is repeated.
  async pressUntil(key, check, what, { holdMs = HOLD_MS, settleMs = SETTLE_MS } = {}) {
    for (let tries = 0; tries < 5; tries++) {
      await this.press(key, holdMs);
      try {
        return await this.waitForScreen(check, what, settleMs);
      } catch (error) {
        if (!(error instanceof CheckFailed)) throw error;
      }
    }
    throw new CheckFailed(`pressing ${key} did not bring ${what}`);
  }

  // Waits for an unchanged canvas over STILL_FOR_MS; returns it.
  async waitStill(what) {
    let first = await this.shot();
    let since = Date.now();
    return waitFor(async () => {
      const shot = await this.shot();
      if (!shot.equals(first)) {
        first = shot;
        since = Date.now();
      }
      return Date.now() - since >= STILL_FOR_MS ? shot : null;
    }, what, undefined, 100);
  }

  dispatch(type) {
    return this.page.evaluate((name) => window.dispatchEvent(new FocusEvent(name)), type);
  }

  scroll() {
    return this.page.evaluate(() => [window.scrollX, window.scrollY]);
  }
}

const widened = (reference, y) => (shot) =>
  textBoxWidth(shot, y) > textBoxWidth(reference, y) + 4;
const sameBox = (reference, y) => (shot) => boxUnchanged(shot, reference, y);
const headMoved = (test) => (shot) => {
  const head = headCell(shot);
  return head !== null && test(head);
};

// A window that does not hold the image shrinks the board to fit inside it.
async function checkShrunk(page, window) {
  await page.setViewportSize(window);
  const inside = () => page.evaluate((size) => {
    const rect = document.getElementById('game').getBoundingClientRect();
    return rect.width < size && rect.right <= window.innerWidth &&
           rect.bottom <= window.innerHeight;
  }, SIZE);
  await waitFor(inside, `the board to shrink into a ${window.width} x ${window.height} window`);
}

// The page fits every window, so a block below it gives the page room to scroll,
// for the game's keys to be seen not to scroll it.
function makeScrollable(page) {
  return page.evaluate(() => {
    const block = document.createElement('div');
    block.style.height = '2000px';
    document.body.append(block);
  });
}

async function checkCanvasSize(page, window, expected) {
  await page.setViewportSize(window);
  const width = () => page.evaluate(() => document.getElementById('game').clientWidth);
  const inWindow = `in a ${window.width} x ${window.height} window`;
  await waitFor(async () => await width() === expected,
                `the canvas to be ${expected} px wide ${inWindow}`,
  ).catch(async (error) => {
    throw new CheckFailed(`${error.message}; it is ${await width()} px`);
  });
}

async function checkOptionKeys(game, title) {
  const noWalls =
    await game.pressUntil('KeyW', widened(title, WALLS_LINE_Y), 'W to remove the walls');
  await sleep(PAST_LOCKOUT_MS);
  await game.pressUntil('F4', sameBox(title, WALLS_LINE_Y), 'F4 to bring the walls back');
  await sleep(PAST_LOCKOUT_MS);
  await game.pressUntil('KeyW', sameBox(noWalls, WALLS_LINE_Y), 'W to remove the walls again');
  await sleep(PAST_LOCKOUT_MS);
  await game.pressUntil('KeyA', widened(title, MODE_LINE_Y), 'A to the timed mode');
  await sleep(PAST_LOCKOUT_MS);
  await game.pressUntil('F8', sameBox(title, MODE_LINE_Y), 'F8 back to the normal mode');
  await sleep(PAST_LOCKOUT_MS);
}

async function startLevel(game) {
  const banner = await game.pressUntil('Space', showsLevelBanner, 'the level 1 banner');
  check(String(headCell(banner)) === String(START_CELL),
        `the snake's head starts at ${headCell(banner)}, not ${START_CELL}`);
}

async function steer(game) {
  let [row, col] = START_CELL;
  for (const [key, turned] of [['ArrowLeft', (head) => head[1] < col],
                               ['ArrowUp', (head) => head[0] < row],
                               ['ArrowRight', (head) => head[1] > col]]) {
    const shot = await game.pressUntil(key, headMoved(turned), `the snake to turn ${key}`,
                                       { holdMs: TURN_HOLD_MS });
    [row, col] = headCell(shot);
  }
}

async function pauseAndResume(game) {
  await game.pressUntil('KeyP', showsPauseBanner, 'P to pause');
  const paused = headCell(await game.waitStill('the snake still in the pause'));
  await sleep(PAST_LOCKOUT_MS);
  await game.pressUntil('KeyP', headMoved((head) => String(head) !== String(paused)),
                        'P to resume', { settleMs: RESUME_SETTLE_MS });
}

async function standStillWithoutFocus(game) {
  await game.dispatch('blur');
  const still = headCell(await game.waitStill('the game still without the focus'));
  await game.dispatch('focus');
  await game.waitForScreen(headMoved((head) => String(head) !== String(still)),
                           'the game to go on with the focus');
}

async function endAndStartAgain(game, title) {
  const { page } = game;
  await page.keyboard.down('Escape');
  await waitFor(() => page.isVisible('#ended'), 'the page to say the game has ended');
  await page.keyboard.up('Escape');
  const last = await game.shot();
  await sleep(STILL_FOR_MS);
  check((await game.shot()).equals(last), 'a frame ran after Escape');
  check(!(await page.isVisible('#help')), 'the help line shows beside the end');
  // Once the game has ended, the keys are the browser's again.
  await game.press('PageDown');
  check((await game.scroll())[1] > 0, 'PageDown does not scroll the page after the end');
  await page.click('#restart');
  const again = await game.waitForScreen(isTitle, 'the title screen of a new game');
  check(boxUnchanged(again, title, WALLS_LINE_Y) && boxUnchanged(again, title, MODE_LINE_Y),
        'the new game does not start with the options of a first start');
  check(await page.isVisible('#help') && !(await page.isVisible('#ended')),
        'the page still says the game has ended');
}

async function play(page, url) {
  const game = new Game(page);
  await page.goto(url);
  const title = await game.waitForScreen(isTitle, 'the title screen');
  check(await page.title() === 'Brenmoor Snake', `the page's title is "${await page.title()}"`);
  await checkShrunk(page, SMALL_WINDOW);
  await checkCanvasSize(page, PLAY_WINDOW, SIZE);
  await makeScrollable(page);
  check(await page.evaluate(() => document.documentElement.scrollHeight > window.innerHeight),
        'the window cannot scroll, so the keys cannot be seen not to scroll it');
  await checkOptionKeys(game, title);
  await startLevel(game);
  await steer(game);
  await pauseAndResume(game);
  const scroll = String(await game.scroll());
  check(scroll === '0,0', `the game's keys scrolled the page to ${scroll}`);
  await standStillWithoutFocus(game);
  await endAndStartAgain(game, title);
  await checkCanvasSize(page, LARGE_WINDOW, 2 * SIZE);
}

async function main([siteArg, failureArg]) {
  const failureDir = resolve(failureArg);
  rmSync(failureDir, { recursive: true, force: true });
  const site = await serveSite(resolve(siteArg));
  const browser = await openBrowser(PLAY_WINDOW);
  try {
    await play(browser.page, site.url);
    const failed = site.answers.filter((answer) => answer.status !== 200);
    check(failed.length === 0, `requests answered with an error: ${JSON.stringify(failed)}`);
    check(browser.problems.length === 0, `the page reported:\n${browser.problems.join('\n')}`);
    console.log(`passed; requests: ${site.answers.map((answer) => answer.path).join(' ')}`);
  } catch (error) {
    mkdirSync(failureDir, { recursive: true });
    await browser.page.screenshot({ path: join(failureDir, 'page.png') }).catch(() => {});
    console.error(`FAILED: ${error.message}\n(the page as it was: ${failureDir}/page.png)`);
    if (browser.problems.length) console.error(browser.problems.join('\n'));
    process.exitCode = 1;
  } finally {
    await browser.close();
    await site.close();
  }
}

await main(process.argv.slice(2));
