// The page's scene and the screen's wake lock: the page marks the title, play,
// the pause and the end on its <body>, and holds a screen lock only in play. A
// fake navigator.wakeLock logs each request and release.
// Usage: node wake_lock_test.mjs SITE-DIR FAILURE-DIR
import { CheckFailed, check, openBrowser, runPageCheck, sleep, waitFor } from './browser.mjs';
import { HOLD_MS, PAST_LOCKOUT_MS } from './screen.mjs';

const WINDOW = { width: 800, height: 800 };

// Runs in the page before its scripts.
function fakeWakeLock() {
  window.wakeLog = [];
  const wakeLock = {
    request: (type) => {
      window.wakeLog.push(`request ${type}`);
      const lock = new EventTarget();
      lock.release = () => {
        window.wakeLog.push('release');
        lock.dispatchEvent(new Event('release'));
        return Promise.resolve();
      };
      return Promise.resolve(lock);
    },
  };
  Object.defineProperty(Navigator.prototype, 'wakeLock',
                        { configurable: true, get: () => wakeLock });
}

async function press(page, key) {
  await page.keyboard.down(key);
  await sleep(HOLD_MS);
  await page.keyboard.up(key);
}

const scene = (page) => page.evaluate(() => document.body.dataset.scene);
const wakeLog = (page) => page.evaluate(() => window.wakeLog.join(', '));

// Presses `key` until the page shows `wanted`, then checks the wake lock's log.
async function reach(page, key, wanted, log) {
  await waitFor(async () => {
    if ((await scene(page)) === wanted) return true;
    await press(page, key);
    return (await scene(page)) === wanted;
  }, `${key} to bring the scene "${wanted}"`, undefined, PAST_LOCKOUT_MS);
  await waitFor(async () => (await wakeLog(page)) === log,
                `the wake lock's log "${log}" in the scene "${wanted}"`)
    .catch(async () => {
      throw new CheckFailed(`in "${wanted}" the wake lock's log is "${await wakeLog(page)}"`);
    });
}

async function playAGame(page, url) {
  await page.goto(url);
  await waitFor(async () => (await scene(page)) === 'title', 'the title scene');
  await sleep(PAST_LOCKOUT_MS);
  check((await wakeLog(page)) === '', 'the screen is kept awake on the title');
  await reach(page, 'Space', 'play', 'request screen');
  await sleep(PAST_LOCKOUT_MS);
  await reach(page, 'KeyP', 'pause', 'request screen, release');
  await sleep(PAST_LOCKOUT_MS);
  await reach(page, 'KeyP', 'play', 'request screen, release, request screen');
  await reach(page, 'Escape', 'ended', 'request screen, release, request screen, release');
}

await runPageCheck(process.argv.slice(2), () => openBrowser(WINDOW), async (page, site) => {
  await page.addInitScript(fakeWakeLock);
  await playAGame(page, site.url);
});
