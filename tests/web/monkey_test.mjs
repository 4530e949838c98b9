// A seeded monkey on the web page: random keys, pad presses, touches, blur
// and focus, the page hidden and shown again, for a while. No error may reach
// the page, and afterwards the game still runs its frames and ends cleanly.
// Usage: node monkey_test.mjs SITE-DIR FAILURE-DIR [SECONDS] [SEED]
import {
  CAN, check, openBrowser, readCanvas, runPageCheck, sleep, waitFor,
} from './browser.mjs';

// Room for the whole picture above every line of the panel, the pad's in Firefox's font too.
const WINDOW = { width: 800, height: 900 };
const KEYS = ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Space', 'KeyP', 'F1', 'KeyW',
              'KeyA', 'Digit1', 'Digit5', 'Digit9', 'ControlLeft', 'KeyQ', 'Enter'];
const PAD_BUTTONS = [0, 9, 12, 13, 14, 15];

// Runs in the page before its scripts: one standard pad the monkey drives,
// and a visibility the monkey switches.
function fakeDevices() {
  const pad = {
    id: 'Monkey pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
    axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true, value: () => [pad, null, null, null],
  });
  let state = 'visible';
  Object.defineProperty(Document.prototype, 'visibilityState', {
    configurable: true, get: () => state,
  });
  Object.defineProperty(Document.prototype, 'hidden', {
    configurable: true, get: () => state !== 'visible',
  });
  window.monkey = {
    press: (button, down) => {
      pad.buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
    },
    lean: (x, y) => {
      pad.axes = [x, y, 0, 0];
    },
    show: (visible) => {
      state = visible ? 'visible' : 'hidden';
      document.dispatchEvent(new Event('visibilitychange'));
    },
    focus: (focused) => window.dispatchEvent(new Event(focused ? 'focus' : 'blur')),
  };
}

// mulberry32: small, and the same sequence for a seed everywhere.
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// A point on the board, or on one of the game's buttons shown; never on a link
// or the full-screen button, which would take the page elsewhere.
async function touchPoint(page, next) {
  const boxes = await page.evaluate(() => [
    document.getElementById('game'),
    ...document.querySelectorAll('#controls button'),
  ].map((element) => element.getBoundingClientRect())
    .filter((box) => box.width > 0 && box.height > 0)
    .map((box) => [box.left, box.top, box.width, box.height]));
  const [left, top, width, height] = next() < 0.7 ? boxes[0]
    : boxes[Math.floor(next() * boxes.length)];
  return [left + next() * width, top + next() * height];
}

// A finger held on the point; a click there in an engine without touches.
async function touch({ page, fingers }, x, y, holdMs) {
  if (!CAN.touch) {
    await page.mouse.click(x, y);
    await sleep(holdMs);
    return;
  }
  await fingers.start([[1, x, y]]);
  await sleep(holdMs);
  await fingers.end([1]);
}

// One random act, held for a random while.
async function act(browser, next) {
  const { page } = browser;
  const pick = (items) => items[Math.floor(next() * items.length)];
  const holdMs = 20 + Math.floor(next() * 300);
  const kind = next();
  if (kind < 0.5) {
    const key = pick(KEYS);
    await page.keyboard.down(key);
    await sleep(holdMs);
    await page.keyboard.up(key);
  } else if (kind < 0.7) {
    const button = pick(PAD_BUTTONS);
    await page.evaluate((b) => window.monkey.press(b, true), button);
    await page.evaluate(([x, y]) => window.monkey.lean(x, y), [next() * 2 - 1, next() * 2 - 1]);
    await sleep(holdMs);
    await page.evaluate((b) => window.monkey.press(b, false), button);
    await page.evaluate(() => window.monkey.lean(0, 0));
  } else if (kind < 0.9) {
    const [x, y] = await touchPoint(page, next);
    await touch(browser, x, y, holdMs);
  } else if (kind < 0.95) {
    await page.evaluate(() => window.monkey.focus(false));
    await sleep(holdMs);
    await page.evaluate(() => window.monkey.focus(true));
  } else {
    await page.evaluate(() => window.monkey.show(false));
    await sleep(holdMs);
    await page.evaluate(() => window.monkey.show(true));
  }
}

const scene = (page) => page.evaluate(() => document.body.dataset.scene);

// The title's line moves on every frame.
async function framesGoOn(page) {
  await page.click('#restart').catch(() => {});
  await waitFor(async () => (await scene(page)) === 'title', 'the title after the monkey');
  const before = Buffer.from((await readCanvas(page)).rgb);
  await waitFor(async () => !before.equals(Buffer.from((await readCanvas(page)).rgb)),
                'a frame after the monkey');
}

async function endCleanly(page) {
  await waitFor(async () => {
    if ((await scene(page)) === 'ended') return true;
    await page.keyboard.press('Escape');
    return (await scene(page)) === 'ended';
  }, 'Escape to end the game', undefined, 200);
}

const [siteArg, failureArg, secondsArg = '30', seedArg = '1'] = process.argv.slice(2);
const open = () => openBrowser(WINDOW);
await runPageCheck([siteArg, failureArg], open, async (page, site, browser) => {
  const next = random(Number(seedArg));
  let acts = 0;
  try {
    await page.addInitScript(fakeDevices);
    await page.goto(site.url);
    await waitFor(async () => (await scene(page)) === 'title', 'the title');
    const end = Date.now() + Number(secondsArg) * 1000;
    while (Date.now() < end) {
      await act(browser, next);
      acts++;
      if ((await scene(page)) === 'ended') await page.click('#restart');
    }
    await endCleanly(page);
    await framesGoOn(page);
    await endCleanly(page);
  } catch (error) {
    error.message = `after ${acts} acts from seed ${seedArg}: ${error.message}`;
    throw error;
  }
  return `${acts} acts from seed ${seedArg}`;
});
