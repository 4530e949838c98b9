// The web build in full screen: the button shows where the page may go full
// screen, puts the board's container there and hides itself, the canvas takes
// the factor that fits the screen, also when only the button's line going
// decides it, and the Escape that leaves full screen does not end the game, as
// one outside full screen does.
// Usage: node full_screen_test.mjs SITE-DIR FAILURE-DIR
import {
  CheckFailed, check, firstFrameShown, openDesktop, readCanvas, runPageCheck, sleep, waitFor,
} from './browser.mjs';
import { HOLD_MS, SIZE, STILL_FOR_MS, isTitle } from './screen.mjs';

const SCREEN = { width: 1300, height: 1300 }; // room for the image twice over
const WINDOW = { width: 480, height: 400 }; // smaller than the image

function canvasWidth(page) {
  return page.evaluate(() => document.getElementById('game').clientWidth);
}

async function waitForWidth(page, expected, when) {
  await waitFor(async () => await canvasWidth(page) === expected,
                `the canvas to be ${expected} px wide ${when}`).catch(async (error) => {
    throw new CheckFailed(`${error.message}; it is ${await canvasWidth(page)} px`);
  });
}

// The title by its pixels where the canvas holds the whole picture; where it
// is shrunk (Firefox leaves full screen on that Escape at once), by the page's scene.
async function showsTitle(page) {
  if (await page.evaluate(() => document.getElementById('game').width) >= SIZE) {
    return isTitle(await readCanvas(page));
  }
  return await page.evaluate(() => document.body.dataset.scene) === 'title';
}

async function pressEscape(page) {
  await page.keyboard.down('Escape');
  await sleep(HOLD_MS);
  await page.keyboard.up('Escape');
}

async function fullScreenAndBack(page, url, setWindowState) {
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
  await setWindowState('fullscreen');
  await waitForWidth(page, 2 * SIZE, 'in full screen');

  // The browser takes this Escape to leave full screen; the game goes on.
  await pressEscape(page);
  await sleep(STILL_FOR_MS); // an end the Escape brought would show by now
  check(!(await page.isVisible('#ended')), 'the Escape that leaves full screen ended the game');
  check(await showsTitle(page), 'the title screen went with the Escape in full screen');
  // Headless Chromium leaves the rest to the page.
  await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
  await setWindowState('normal');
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

await runPageCheck(process.argv.slice(2), () => openDesktop(WINDOW, SCREEN),
                   async (page, site, desktop) => {
  await fullScreenAndBack(page, site.url, desktop.setWindowState);
  await refitsWithoutTheButtonsLine(page);
  await pressEscape(page);
  await waitFor(() => page.isVisible('#ended'), 'Escape to end the game at last');
});
