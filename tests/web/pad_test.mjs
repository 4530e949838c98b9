// The web build played with a game pad on a touch screen: a fake standard pad
// stands in for navigator.getGamepads, plugged in after the page has loaded
// with the events a browser sends.
// Start begins a game, the D-pad and the stick turn the snake, Start pauses,
// the pad's help line shows once the pad is used, the touch buttons hide while
// the pad plays and come back at the next touch, a pad without the standard
// mapping is ignored, and a page without the Gamepad API or a pad reports no
// error.
// Usage: node pad_test.mjs SITE-DIR FAILURE-DIR
import {
  CAN, CheckFailed, buttonsShown, check, openScreen, readCanvas, runPageCheck, sleep, waitFor,
} from './browser.mjs';
import {
  HOLD_MS, PAST_LOCKOUT_MS, RESUME_SETTLE_MS, SETTLE_MS, STILL_FOR_MS, TURN_HOLD_MS, headCell,
  isTitle, showsLevelBanner, showsPauseBanner,
} from './screen.mjs';

const TABLET = { width: 820, height: 1180, ratio: 1, touch: true };

// Button numbers of the standard mapping.
const START = 9;
const PAD_LEFT = 14;
const PAD_RIGHT = 15;

// Runs in the page before its scripts. With ?no-pads the page has no Gamepad
// API; otherwise window.testPad drives one pad in the first slot.
function fakeGamepads() {
  if (location.search === '?no-pads') {
    delete Navigator.prototype.getGamepads;
    return;
  }
  const pad = {
    id: 'Test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
    axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  let plugged = false;
  window.testPad = {
    lists: 0, // calls of getGamepads
    plug: (mapping) => {
      plugged = mapping !== null;
      pad.mapping = mapping ?? 'standard';
      window.dispatchEvent(new Event(plugged ? 'gamepadconnected' : 'gamepaddisconnected'));
    },
    press: (button, down) => {
      pad.buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
    },
    lean: (x, y) => {
      pad.axes = [x, y, 0, 0];
    },
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true,
    value: () => {
      window.testPad.lists++;
      return [plugged ? pad : null, null, null, null];
    },
  });
}

// The calls of getGamepads over ten animation frames.
function listsOverFrames(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const before = window.testPad.lists;
    let frames = 10;
    requestAnimationFrame(function frame() {
      if (--frames > 0) {
        requestAnimationFrame(frame);
      } else {
        resolve(window.testPad.lists - before);
      }
    });
  }));
}

class PadGame {
  constructor(page) {
    this.page = page;
  }

  plug(mapping) {
    return this.page.evaluate((name) => window.testPad.plug(name), mapping);
  }

  async press(button, holdMs = HOLD_MS) {
    await this.page.evaluate((b) => window.testPad.press(b, true), button);
    await sleep(holdMs);
    await this.page.evaluate((b) => window.testPad.press(b, false), button);
  }

  async lean(x, y, holdMs) {
    await this.page.evaluate(([lx, ly]) => window.testPad.lean(lx, ly), [x, y]);
    await sleep(holdMs);
    await this.page.evaluate(() => window.testPad.lean(0, 0));
  }

  waitForScreen(test, what, timeoutMs) {
    return waitFor(async () => {
      const shot = await readCanvas(this.page);
      return test(shot) ? shot : null;
    }, what, timeoutMs);
  }

  // Acts, then waits up to settleMs for the check; a missed act is repeated.
  async actUntil(act, test, what, settleMs = SETTLE_MS) {
    for (let tries = 0; tries < 5; tries++) {
      await act();
      try {
        return await this.waitForScreen(test, what, settleMs);
      } catch (error) {
        if (!(error instanceof CheckFailed)) throw error;
      }
    }
    throw new CheckFailed(`the pad did not bring ${what}`);
  }

  padHelpShows() {
    return this.page.isVisible('#pad-help');
  }
}

const headMoved = (test) => (shot) => {
  const head = headCell(shot);
  return head !== null && test(head);
};

async function ignoresAPadWithoutTheStandardMapping(game) {
  await game.plug('');
  await game.press(START, STILL_FOR_MS);
  check(isTitle(await readCanvas(game.page)), 'Start of a pad without the standard mapping acted');
  check(!(await game.padHelpShows()), 'the pad line shows for a pad without the standard mapping');
}

async function steer(game, start) {
  let [row, col] = headCell(start);
  const turns = [
    ['the D-pad left', () => game.press(PAD_LEFT, TURN_HOLD_MS), (head) => head[1] < col],
    ['the stick up', () => game.lean(0, -1, TURN_HOLD_MS), (head) => head[0] < row],
    ['the D-pad right', () => game.press(PAD_RIGHT, TURN_HOLD_MS), (head) => head[1] > col],
    ['the stick down', () => game.lean(0.1, 0.9, TURN_HOLD_MS), (head) => head[0] > row],
  ];
  for (const [what, act, turned] of turns) {
    const shot = await game.actUntil(act, headMoved(turned), `the snake to turn with ${what}`);
    [row, col] = headCell(shot);
  }
}

async function playWithThePad(page, url) {
  const game = new PadGame(page);
  await page.goto(url);
  await game.waitForScreen(isTitle, 'the title screen');
  check(!(await game.padHelpShows()), 'the pad line shows before any pad');
  // An engine without touches shows no touch buttons to hide.
  check(await buttonsShown(page) === (CAN.touch ? 'title' : 'none'),
        'the touch buttons do not show before any pad');
  await waitFor(async () => await listsOverFrames(page) === 0,
                'the page to stop listing pads with none connected');
  await ignoresAPadWithoutTheStandardMapping(game);
  await game.plug('standard');
  const banner = await game.actUntil(() => game.press(START), showsLevelBanner,
                                     'Start to begin a game');
  check(await game.padHelpShows(), 'the pad line does not show with a pad in use');
  check(await buttonsShown(page) === 'none', 'the touch buttons show while the pad plays');
  await steer(game, banner);
  await game.actUntil(() => game.press(START), showsPauseBanner, 'Start to pause');
  // The keyboard plays beside the pad, and the game goes on with the pad pulled out.
  await game.plug(null);
  await waitFor(async () => await listsOverFrames(page) === 0,
                'the page to stop listing pads once the pad is gone');
  await sleep(PAST_LOCKOUT_MS);
  const paused = headCell(await readCanvas(page));
  await game.actUntil(async () => {
    await page.keyboard.down('KeyP');
    await sleep(HOLD_MS);
    await page.keyboard.up('KeyP');
  }, headMoved((head) => String(head) !== String(paused)), 'P to resume with the pad gone',
                     RESUME_SETTLE_MS);
  check(await game.padHelpShows(), 'the pad line went with the pad');
  if (!CAN.touch) return;
  await page.touchscreen.tap(...await page.evaluate(() => {
    const rect = document.getElementById('help').getBoundingClientRect();
    return [rect.left + rect.width / 2, rect.top + rect.height / 2];
  }));
  await waitFor(async () => await buttonsShown(page) === 'play',
                'the buttons of play to come back at a touch');
}

async function playWithoutTheApi(page, url) {
  await page.goto(`${url}?no-pads`);
  check(await page.evaluate(() => navigator.getGamepads === undefined),
        'the page still has the Gamepad API');
  const game = new PadGame(page);
  await game.waitForScreen(isTitle, 'the title screen without the Gamepad API');
  await page.keyboard.down('Space');
  await sleep(HOLD_MS);
  await page.keyboard.up('Space');
  await game.waitForScreen(showsLevelBanner, 'Space to begin a game without the Gamepad API');
}

await runPageCheck(process.argv.slice(2), () => openScreen(TABLET), async (page, site) => {
  await page.addInitScript(fakeGamepads);
  await playWithThePad(page, site.url);
  await playWithoutTheApi(page, site.url);
});
