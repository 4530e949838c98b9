// The board on phones, tablets and desktops in headless Chromium: it lies
// inside the screen and its safe areas, the page never scrolls sideways, and
// the board covers a whole number k of device pixels per image pixel (cells
// of 17k) on a canvas of as many pixels, which the browser has no need to
// scale, each image pixel a k x k block of one colour in a device-pixel
// screenshot; the lines go below it in portrait and beside it in landscape; a
// screen too small for k = 1 gets a board shrunk to fit by the game, a canvas
// of the device pixels there are, each shown as it is, holding the coverage-
// weighted mean of the picture; so it is in full screen; turning the screen
// fits it again.
// Usage: node fit_test.mjs SITE-DIR FAILURE-DIR
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

import {
  CAN, CheckFailed, ENGINE, check, firstFrameShown, openScreen, readCanvas, serveSite, waitFor,
} from './browser.mjs';
import { decodePng } from './png.mjs';
import { SIZE, isTitle } from './screen.mjs';

// factor: device pixels per image pixel, worked out by hand from the screen's
// shorter side in device pixels (390 x 3 = 1170 holds 2 x 561 = 1122); 0 for a
// board shrunk below 561 device pixels.
const SCREENS = [
  { name: 'phone-portrait', width: 390, height: 844, ratio: 3, touch: true, factor: 2 },
  { name: 'phone-landscape', width: 844, height: 390, ratio: 3, touch: true, factor: 2 },
  { name: 'small-phone', width: 360, height: 640, ratio: 2, touch: true, factor: 1 },
  { name: 'phone-2.625', width: 412, height: 915, ratio: 2.625, touch: true, factor: 1 },
  { name: 'tablet', width: 820, height: 1180, ratio: 2, touch: true, factor: 2 },
  { name: 'laptop-1.5', width: 1280, height: 720, ratio: 1.5, touch: false, factor: 1 },
  { name: 'laptop-1.25', width: 1536, height: 864, ratio: 1.25, touch: false, factor: 1 },
  { name: 'desktop', width: 1600, height: 1000, ratio: 1, touch: false, factor: 1 },
  { name: 'split-screen', width: 400, height: 300, ratio: 1, touch: false, factor: 0 },
  // The narrowest window of WebKitGTK, whose toolbar is 447 px wide.
  { name: 'narrowest-2', width: 447, height: 800, ratio: 2, touch: false, factor: 1 },
  { name: 'narrowest-low', width: 447, height: 300, ratio: 1, touch: false, factor: 0 },
  { name: 'small-phone-1.5', width: 320, height: 480, ratio: 1.5, touch: true, factor: 0 },
  // Safe areas: the notch's 34 + 47 px leave the portrait phone its width, but
  // 390 - 21 = 369 CSS px, 1107 device px, of the turned one hold only k = 1.
  { name: 'notched-portrait', width: 390, height: 844, ratio: 3, touch: true, factor: 2,
    insets: { top: 47, bottom: 34, left: 0, right: 0 } },
  { name: 'notched-landscape', width: 844, height: 390, ratio: 3, touch: true, factor: 1,
    insets: { top: 0, bottom: 21, left: 47, right: 47 } },
  // The button "Pantalla completa" tapped: the page keeps its layout in full screen.
  { name: 'phone-landscape-full-screen', width: 844, height: 390, ratio: 3, touch: true,
    factor: 2, fullScreen: true },
  { name: 'tablet-full-screen', width: 820, height: 1180, ratio: 2, touch: true, factor: 2,
    fullScreen: true },
];
const NO_INSETS = { top: 0, bottom: 0, left: 0, right: 0 };

// Whether the engine can show the screen: its safe areas, its width, its
// ratio, full screen on it.
const canShow = (screen) => (!screen.insets || CAN.insets) && screen.width >= CAN.narrowest &&
  (CAN.fractionalRatio || Number.isInteger(screen.ratio)) &&
  (!screen.fullScreen || CAN.fullScreenOnScreen);

// Whether the engine's layout can size the board to whole device pixels: one
// that lays out in app units (Firefox's are 1/60 CSS px) cannot where 561 k
// device px are no whole number of them.
function canBeSharp(screen) {
  if (!CAN.appUnits) return true;
  const units = screen.factor * SIZE / screen.ratio * CAN.appUnits;
  return Math.abs(units - Math.round(units)) < 1e-6;
}

// The canvas as it is, whatever its size: { side, pixel(x, y) -> [r, g, b] }.
async function readShrunk(page) {
  const { side, rgba } = await page.evaluate(() => {
    const canvas = document.getElementById('game');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return { side: canvas.width, rgba: Array.from(data) };
  });
  return { side, pixel: (x, y) => rgba.slice((y * side + x) * 4, (y * side + x) * 4 + 3) };
}

// The picture at `side` pixels: each pixel the mean of the picture's pixels
// under it, each weighted by the area of it that lies under, rounded. In
// units of 1 / side of a picture pixel, shown column x covers [x * SIZE,
// (x + 1) * SIZE) and picture column i [i * side, (i + 1) * side); rows alike.
function shrunkByHand(image, side) {
  const overlap = (shown, source) =>
    Math.max(0, Math.min((shown + 1) * SIZE, (source + 1) * side) -
                Math.max(shown * SIZE, source * side));
  const whole = SIZE * SIZE;
  return (x, y) => {
    const sums = [0, 0, 0];
    for (let j = Math.floor(y * SIZE / side); j * side < (y + 1) * SIZE; j++) {
      for (let i = Math.floor(x * SIZE / side); i * side < (x + 1) * SIZE; i++) {
        const area = overlap(x, i) * overlap(y, j);
        image.pixel(i, j).forEach((value, c) => { sums[c] += area * value; });
      }
    }
    return sums.map((sum) => Math.floor((sum + whole / 2) / whole));
  };
}

// The board's box in CSS px, its device pixels by ResizeObserver, where the
// panel of lines begins, and the page's scroll room. An engine without the
// device-pixel box (WebKit) gives its content box, which times the ratio is the
// device size wherever it is whole: the screenshot's blocks check it.
function measure(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const canvas = document.getElementById('game');
    const observer = new ResizeObserver((entries) => {
      observer.disconnect();
      const [box] = entries[0].devicePixelContentBoxSize ??
        entries[0].contentBoxSize.map((css) => ({ inlineSize: css.inlineSize * devicePixelRatio,
                                                  blockSize: css.blockSize * devicePixelRatio }));
      const rect = canvas.getBoundingClientRect();
      const panel = document.getElementById('panel').getBoundingClientRect();
      const root = document.documentElement;
      resolve({
        device: [box.inlineSize, box.blockSize],
        rect: [rect.left, rect.top, rect.right, rect.bottom],
        panel: [panel.left, panel.top],
        view: [root.clientWidth, window.innerHeight],
        scrollWidth: root.scrollWidth,
        side: canvas.width,
      });
    });
    try {
      observer.observe(canvas, { box: 'device-pixel-content-box' });
    } catch {
      observer.observe(canvas);
    }
  }));
}

// The page settles over a few frames of corrections; waits for the expected
// device size: k x 561, or for a shrunk board its canvas's own.
async function settledFit(page, screen) {
  const wanted = screen.factor > 0 ? `${screen.factor * SIZE} device px` : 'its canvas\'s size';
  let last = null;
  await waitFor(async () => {
    last = await measure(page);
    const expected = screen.factor > 0 ? screen.factor * SIZE : last.side;
    return last.device[0] === expected && last.device[1] === expected;
  }, `${screen.name}: a board of ${wanted}`).catch((error) => {
    throw new CheckFailed(`${error.message}; it has ${last?.device} (a canvas of ${last?.side})`);
  });
  return last;
}

// A screenshot the same as the one before it: the page still, which WebKit's
// move into full screen is not for a few frames after the board has its size.
async function stillScreenshot(page, screen) {
  let last = await page.screenshot();
  return waitFor(async () => {
    const png = await page.screenshot();
    const same = png.equals(last);
    last = png;
    return same ? png : null;
  }, `${screen.name}: the page to stand still`);
}

// The fit and a still screenshot that agree: WebKit's move into full screen
// lets the page grow by its toolbar's height after the board had its size.
async function settledShot(page, screen) {
  let fit = await settledFit(page, screen);
  let png = null;
  await waitFor(async () => {
    png = await stillScreenshot(page, screen);
    const before = fit.rect.join();
    fit = await settledFit(page, screen);
    return fit.rect.join() === before;
  }, `${screen.name}: the board to stay where the screenshot shows it`);
  return { fit, png };
}

function checkInside(screen, fit) {
  const [left, top, right, bottom] = fit.rect;
  const [width, height] = fit.view;
  const insets = screen.insets ?? NO_INSETS;
  check(left >= insets.left && top >= insets.top && right <= width - insets.right + 0.01 &&
        bottom <= height - insets.bottom + 0.01,
        `${screen.name}: the board at ${fit.rect} leaves the safe part of the screen of ` +
        `${fit.view}`);
  check(fit.scrollWidth <= width, `${screen.name}: the page is ${fit.scrollWidth} px wide`);
  const landscape = width > height;
  check(landscape ? fit.panel[0] >= right - 0.01 : fit.panel[1] >= bottom - 0.01,
        `${screen.name}: the panel at ${fit.panel} is not ${landscape ? 'beside' : 'below'} ` +
        `the board at ${fit.rect}`);
}

// Every device pixel of the board in a screenshot has the colour of the image
// pixel it lies in, counted from the board's first device pixel: a k x k block each.
async function checkSharp(page, screen, fit, png) {
  const k = screen.factor;
  const shot = decodePng(png);
  const image = await readCanvas(page);
  const left = Math.round(fit.rect[0] * screen.ratio);
  const top = Math.round(fit.rect[1] * screen.ratio);
  let wrong = 0;
  let first = null;
  for (let y = 0; y < SIZE * k; y++) {
    for (let x = 0; x < SIZE * k; x++) {
      const seen = shot.pixel(left + x, top + y).join();
      const drawn = image.pixel(Math.floor(x / k), Math.floor(y / k)).join();
      if (seen !== drawn) {
        wrong++;
        first ??= `(${x}, ${y}) is ${seen}, not ${drawn}`;
      }
    }
  }
  check(wrong === 0, `${screen.name}: ${wrong} device pixels of the board are resampled, ` +
        `first ${first} (the board from device pixel ${left}, ${top})`);
}

// The shrunk board shows the canvas's pixels as they are, and they are the
// picture shrunk: the picture read whole once the page is made large enough.
async function checkShrunk(page, resize, screen, fit, png) {
  const shrunk = await readShrunk(page);
  check(shrunk.side < SIZE, `${screen.name}: a canvas of ${shrunk.side} px, not shrunk`);
  const shot = decodePng(png);
  const left = Math.round(fit.rect[0] * screen.ratio);
  const top = Math.round(fit.rect[1] * screen.ratio);
  await resize(1600, 1000);
  await waitFor(() => page.evaluate((size) => document.getElementById('game').width >= size,
                                    SIZE), `${screen.name}: the whole picture on a large screen`);
  const image = await readCanvas(page);
  check(isTitle(image), `${screen.name}: the title does not show on a large screen`);
  const expected = shrunkByHand(image, shrunk.side);
  let resampled = 0;
  let wrong = 0;
  let first = null;
  for (let y = 0; y < shrunk.side; y++) {
    for (let x = 0; x < shrunk.side; x++) {
      const drawn = shrunk.pixel(x, y).join();
      if (shot.pixel(left + x, top + y).join() !== drawn) resampled++;
      if (expected(x, y).join() !== drawn) {
        wrong++;
        first ??= `(${x}, ${y}) is ${drawn}, not ${expected(x, y).join()}`;
      }
    }
  }
  check(resampled === 0, `${screen.name}: ${resampled} device pixels of the shrunk board are ` +
        'resampled by the browser');
  check(wrong === 0, `${screen.name}: ${wrong} pixels of the shrunk board are no mean of the ` +
        `picture, first ${first}`);
}

async function checkScreen(url, screen, failureDir) {
  const { page, resize, problems, close } = await openScreen(screen);
  try {
    await page.goto(url);
    if (screen.factor > 0) {
      await waitFor(async () => isTitle(await readCanvas(page)),
                    `${screen.name}: the title screen`);
    } else {
      await waitFor(() => firstFrameShown(page), `${screen.name}: the first frame`);
    }
    if (screen.fullScreen) {
      await (CAN.touch ? page.tap('#full-screen button') : page.click('#full-screen button'));
      await waitFor(() => page.evaluate(() => document.fullscreenElement !== null),
                    `${screen.name}: full screen`);
    }
    // Without the focus the game stands still, so the screenshot and the canvas agree.
    await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
    const { fit, png } = await settledShot(page, screen);
    checkInside(screen, fit);
    writeFileSync(join(failureDir, `${screen.name}.png`), png);
    if (screen.factor > 0) {
      check(fit.side === screen.factor * SIZE, `${screen.name}: a canvas of ${fit.side} px ` +
            `on ${screen.factor * SIZE} device px, which the browser must scale`);
      if (canBeSharp(screen)) {
        await checkSharp(page, screen, fit, png);
      }
    } else {
      await checkShrunk(page, resize, screen, fit, png);
    }
    check(problems.length === 0, `${screen.name}: the page reported:\n${problems.join('\n')}`);
    const at = fit.rect.slice(0, 2).map((v) => v.toFixed(2));
    console.log(`${screen.name}: ${fit.device[0]} device px from (${at}) CSS px`);
  } finally {
    await close();
  }
}

// Turning the phone fits the board again, with the lines now beside it. (A
// change of ratio alone cannot be made here: Chromium's emulated ratios fire
// no media query change.)
async function checkTurn(url) {
  const phone = { name: 'turned phone', width: 390, height: 844, ratio: 3, touch: true, factor: 2 };
  const { page, resize, close } = await openScreen(phone);
  try {
    await page.goto(url);
    await waitFor(async () => isTitle(await readCanvas(page)), 'the title screen');
    checkInside(phone, await settledFit(page, phone));
    const turned = { ...phone, width: 844, height: 390 };
    await resize(844, 390);
    await waitFor(() => page.evaluate(() => window.innerWidth === 844), 'the phone to turn');
    checkInside(turned, await settledFit(page, turned));
  } finally {
    await close();
  }
}

async function main([siteArg, failureArg]) {
  const failureDir = resolve(failureArg);
  rmSync(failureDir, { recursive: true, force: true });
  mkdirSync(failureDir, { recursive: true });
  const site = await serveSite(resolve(siteArg));
  try {
    for (const screen of SCREENS.filter(canShow)) await checkScreen(site.url, screen, failureDir);
    const missed = SCREENS.filter((screen) => !canShow(screen)).map((screen) => screen.name);
    if (missed.length) console.log(`${ENGINE} cannot show: ${missed.join(', ')}`);
    if (CAN.narrowest <= 390) await checkTurn(site.url);
    console.log(`passed; the screenshots are in ${failureDir}`);
  } catch (error) {
    console.error(`FAILED: ${error.message}\n(the screenshots: ${failureDir})`);
    process.exitCode = 1;
  } finally {
    await site.close();
  }
}

await main(process.argv.slice(2));
