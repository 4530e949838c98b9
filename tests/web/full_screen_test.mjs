// The web build in full screen: the button shows where the page may go full
// screen, puts the board's container there and hides itself, the canvas takes
// the factor that fits the screen, also when only the button's line going
// decides it, and the Escape that leaves full screen does not end the game, as
// one outside full screen does.
// Usage: node full_screen_test.mjs SITE-DIR FAILURE-DIR
import {
  CheckFailed, check, firstFrameShown, openBrowser, readCanvas, runPageCheck, sleep, waitFor,
} from './browser.mjs';
import { HOLD_MS, SIZE, STILL_FOR_MS, isTitle } from './screen.mjs';

const SCREEN = { width: 1300, height: 1300 }; // room for the image twice over
// A window smaller than the image, whose size the page takes (no viewport of playwright's).
const WINDOW_ARGS = ['--window-size=480,400', `--screen-info={${SCREEN.width}x${SCREEN.height}}`];

function canvasWidth(page) {
  return page.evaluate(() => document.getElementById('game').clientWidth);
}

async function waitForWidth(page, expected, when) {
  await waitFor(async () => await canvasWidth(page) === expected,
                `the canvas to be ${expected} px wide ${when}`).catch(async (error) => {
    throw new CheckFailed(`${error.message}; it is ${await canvasWidth(page)} px`);
  });
}

// Headless Chromium puts the element in full screen but leaves its window as
// it was; the test does the window's part as a desktop browser would.
async function setWindowState(page, windowState) {
  const cdp = await page.context().newCDPSession(page);
  const { windowId } = await cdp.send('Browser.getWindowForTarget');
  await cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState } });
  await cdp.detach();
}

async function pressEscape(page) {
  await page.keyboard.down('Escape');
  await sleep(HOLD_MS);
  await page.keyboard.up('Escape');
}

async function fullScreenAndBack(page, url) {
  await page.goto(url);
  // Shrunk in the small window, the picture is read only in full screen.
  await waitFor(() => firstFrameShown(page), 'the first frame');
  check(await page.evaluate(() => document.fullscreenEnabled), 'the page may not go full screen');
  check(await page.isVisible('#full-screen button'), 'the full screen button does not show');
  // Smaller than the image, the window shrinks the board into it.
  const small = await canvasWidth(page);
  check(small < SIZE && small <= 400, `the board is ${small} px wide in a window 400 px high`);

  await page.click('#full-screen button');
  await waitFor(() => page.evaluate(() => document.fullscreenElement?.id === 'board'),
                'the board\'s container to go full screen');
  await waitFor(async () => !(await page.isVisible('#full-screen button')),
                'the button to go in full screen');
  await setWindowState(page, 'fullscreen');
  await waitForWidth(page, 2 * SIZE, 'in full screen');

  // The browser takes this Escape to leave full screen; the game goes on.
  await pressEscape(page);
  await sleep(STILL_FOR_MS); // an end the Escape brought would show by now
  check(!(await page.isVisible('#ended')), 'the Escape that leaves full screen ended the game');
  check(isTitle(await readCanvas(page)), 'the title screen went with the Escape in full screen');
  await page.evaluate(() => document.exitFullscreen());
  await setWindowState(page, 'normal');
  await waitForWidth(page, small, 'back in the small window');
  await waitFor(() => page.isVisible('#full-screen button'), 'the button after full screen');
}

// An upright screen one pixel short of the image twice over above the panel
// under it: the button's line, gone in full screen, leaves room for the second
// factor.
async function refitsWithoutTheButtonsLine(page) {
  const width = 2 * SIZE + 10;
  await page.setViewportSize({ width, height: SCREEN.height });
  await waitForWidth(page, 2 * SIZE, 'on an upright screen');
  const panel = await page.evaluate(() => document.getElementById('panel').offsetHeight);
  await page.setViewportSize({ width, height: 2 * SIZE + panel - 1 });
  await waitForWidth(page, SIZE, 'beside the button');
  await page.click('#full-screen button');
  await waitForWidth(page, 2 * SIZE, 'in full screen without the button');
  await page.evaluate(() => document.exitFullscreen());
  await waitForWidth(page, SIZE, 'with the button back');
}

const openWindow = () => openBrowser(null, WINDOW_ARGS);
await runPageCheck(process.argv.slice(2), openWindow, async (page, site) => {
  await fullScreenAndBack(page, site.url);
  await refitsWithoutTheButtonsLine(page);
  await pressEscape(page);
  await waitFor(() => page.isVisible('#ended'), 'Escape to end the game at last');
});
