// No missing feature stops the game: for each optional feature the page uses, a
// script run before the page's own removes it, or makes it throw, as an engine
// without it would; the title must still come, Space must start a level, and
// the page must report nothing. Without WebAssembly, or where the module is
// refused, the page says in Spanish that the browser is too old, in place of a
// black canvas. One browser, a new page for each case.
// Usage: node knock_out_test.mjs SITE-DIR FAILURE-DIR
import { mkdirSync, rmSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

import {
  CheckFailed, check, readCanvas, serveSite, sleep, waitFor, watchProblems,
} from './browser.mjs';
import { CHROMIUM, CHROMIUM_ARGS } from './chromium.mjs';
import { HOLD_MS, SETTLE_MS, isTitle, showsLevelBanner } from './screen.mjs';

const WINDOW = { width: 800, height: 800 }; // room for the image once, to read it whole
const TOO_OLD = 'Este navegador es demasiado antiguo para el juego.';

// [what is knocked out, the script run before the page's, what the page then shows:
// 'the game' (the title, and Space starts a level), 'the game from a key' (Space starts a
// level) or 'too old' (the line alone)].
// Each script runs in the page, so it holds all it uses.
const CASES = [
  ['the device-pixel box, refused as WebKit does', () => {
    const observe = ResizeObserver.prototype.observe;
    ResizeObserver.prototype.observe = function (target, options) {
      if (options && options.box === 'device-pixel-content-box') throw new TypeError('Type error');
      return observe.call(this, target, options);
    };
    delete ResizeObserverEntry.prototype.devicePixelContentBoxSize;
  }, 'the game'],
  ['ResizeObserver', () => {
    delete window.ResizeObserver;
    delete window.ResizeObserverEntry;
  }, 'the game'],
  ['matchMedia', () => { delete window.matchMedia; }, 'the game'],
  ["MediaQueryList's addEventListener, as Safari before 14", () => {
    MediaQueryList.prototype.addEventListener = undefined;
    MediaQueryList.prototype.removeEventListener = undefined;
  }, 'the game'],
  ['full screen', () => {
    for (const name of ['fullscreenEnabled', 'fullscreenElement', 'exitFullscreen',
                        'onfullscreenchange']) {
      delete Document.prototype[name];
    }
    delete Element.prototype.requestFullscreen;
  }, 'the game'],
  ['full screen, throwing', () => {
    Element.prototype.requestFullscreen = () => { throw new TypeError('refused'); };
  }, 'the game'],
  ['the wake lock', () => { delete Navigator.prototype.wakeLock; }, 'the game'],
  ['the wake lock, throwing', () => {
    WakeLock.prototype.request = () => { throw new DOMException('refused', 'NotAllowedError'); };
  }, 'the game'],
  ['the Gamepad API', () => { delete Navigator.prototype.getGamepads; }, 'the game'],
  ['the Gamepad API, throwing', () => {
    Navigator.prototype.getGamepads = () => { throw new DOMException('refused', 'SecurityError'); };
  }, 'the game'],
  ['service workers', () => { delete Navigator.prototype.serviceWorker; }, 'the game'],
  ['service workers, throwing as Firefox does without storage', () => {
    Object.defineProperty(Navigator.prototype, 'serviceWorker', {
      configurable: true,
      get: () => { throw new DOMException('The operation is insecure.', 'SecurityError'); },
    });
  }, 'the game'],
  ['touch events', () => {
    for (const name of ['TouchEvent', 'Touch', 'TouchList', 'ontouchstart', 'ontouchmove',
                        'ontouchend', 'ontouchcancel']) {
      delete window[name];
    }
  }, 'the game'],
  ['pointer events, as Safari before 13', () => {
    delete window.PointerEvent;
    for (const name of ['onpointerdown', 'onpointerup', 'onpointercancel']) {
      delete HTMLElement.prototype[name];
    }
    delete Element.prototype.setPointerCapture;
    delete Element.prototype.releasePointerCapture;
  }, 'the game'],
  ['setPointerCapture, throwing', () => {
    Element.prototype.setPointerCapture = () => {
      throw new DOMException('No active pointer', 'NotFoundError');
    };
  }, 'the game'],
  ['visualViewport', () => { delete window.visualViewport; }, 'the game'],
  ['orientationchange', () => { delete window.onorientationchange; }, 'the game'],
  // The game waits for the focus, so the title comes only with the first key.
  ['the focus, never reported as by Firefox driven headless', () => {
    Document.prototype.hasFocus = () => false;
  }, 'the game from a key'],
  ['performance.mark', () => { delete Performance.prototype.mark; }, 'the game'],
  ['WebAssembly', () => { delete window.WebAssembly; }, 'too old'],
  ["WebAssembly's compiling, refused by the policy as before 'wasm-unsafe-eval'", () => {
    const refuse = () => Promise.reject(new WebAssembly.CompileError('disallowed by embedder'));
    WebAssembly.instantiate = refuse;
    WebAssembly.instantiateStreaming = refuse;
    WebAssembly.compile = refuse;
  }, 'too old'],
];

async function press(page, key) {
  await page.keyboard.down(key);
  await sleep(HOLD_MS);
  await page.keyboard.up(key);
}

// The title comes (unless only a key brings it), Space starts a level (a missed
// press is repeated), and the controls that cannot work are not shown.
async function playsTheGame(page, titleFirst) {
  if (titleFirst) await waitFor(async () => isTitle(await readCanvas(page)), 'the title screen');
  let started = false;
  for (let tries = 0; tries < 5 && !started; tries++) {
    await press(page, 'Space');
    started = await waitFor(async () => showsLevelBanner(await readCanvas(page)), 'a level',
                            SETTLE_MS).catch((error) => {
      if (error instanceof CheckFailed) return false;
      throw error;
    });
  }
  check(started, 'Space did not start a level');
  await useControls(page);
}

// Each control shows where what it needs is there, and is used without an error:
// "Pantalla completa" needs full screen, the touch buttons pointer events.
async function useControls(page) {
  const has = await page.evaluate(() => ({
    fullScreen: !!document.fullscreenEnabled, pointers: !!window.PointerEvent,
  }));
  const fullScreen = page.locator('#full-screen button');
  check(has.fullScreen === await fullScreen.isVisible(),
        `"Pantalla completa" ${has.fullScreen ? 'is hidden' : 'shows'} where full screen is ` +
        `${has.fullScreen ? '' : 'not '}enabled`);
  await page.evaluate(() => document.documentElement.classList.add('touch'));
  const button = page.locator('#play-buttons button').first();
  check(has.pointers === await button.isVisible(),
        `the touch buttons ${has.pointers ? 'are hidden' : 'show'} where pointer events are ` +
        `${has.pointers ? '' : 'not '}there`);
  if (has.pointers) await button.tap();
  if (has.fullScreen) await fullScreen.click();
  // What the tap or the click threw is reported before the page's answer to this.
  await page.evaluate(() => new Promise(requestAnimationFrame));
}

// The Spanish line in place of the game, whose canvas no longer shows.
async function saysTooOld(page) {
  await waitFor(() => page.isVisible('#too-old'), 'the line saying the browser is too old');
  const line = (await page.textContent('#too-old')).trim();
  check(line === TOO_OLD, `the line says "${line}"`);
  check(!(await page.isVisible('#game')), 'the black canvas shows beside the line');
}

async function runCase(browser, site, [what, knockOut, expected], failureDir) {
  const context = await browser.newContext({ viewport: WINDOW, hasTouch: true });
  const page = await context.newPage();
  try {
    const problems = await watchProblems(page);
    await page.addInitScript(knockOut);
    await page.goto(site.url);
    if (expected === 'too old') {
      await saysTooOld(page);
    } else {
      await playsTheGame(page, expected === 'the game');
      check(problems.length === 0, `the page reported:\n${problems.join('\n')}`);
    }
    return null;
  } catch (error) {
    if (!(error instanceof CheckFailed)) throw error;
    const shot = join(failureDir, `${what.replace(/[^A-Za-z0-9]+/g, '-')}.png`);
    mkdirSync(failureDir, { recursive: true });
    await page.screenshot({ path: shot }).catch(() => {});
    return `without ${what}: ${error.message} (${shot})`;
  } finally {
    await context.close();
  }
}

async function main([siteArg, failureArg]) {
  const failureDir = resolve(failureArg);
  rmSync(failureDir, { recursive: true, force: true });
  const site = await serveSite(resolve(siteArg));
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true,
                                          args: CHROMIUM_ARGS });
  try {
    const failures = [];
    for (const entry of CASES) {
      const failure = await runCase(browser, site, entry, failureDir);
      console.log(`${failure ? 'FAILED' : 'passed'}: without ${entry[0]}`);
      if (failure) failures.push(failure);
    }
    if (failures.length) {
      console.error(`FAILED:\n${failures.join('\n')}`);
      process.exitCode = 1;
    } else {
      console.log(`passed; ${CASES.length} cases`);
    }
  } finally {
    await browser.close();
    await site.close();
  }
}

await main(process.argv.slice(2));
