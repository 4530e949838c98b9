// Serves the site on 127.0.0.1 and opens it in one of the machine's browser
// engines, the one BRENMOOR_BROWSER names (chromium, firefox or webkit;
// Chromium by default), each behind the calls of playwright's page that the
// checks make; keeps every request, console error and page error for the checks.
import { createServer } from 'node:http';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { extname, join, resolve } from 'node:path';

import { SIZE, Shot, TIMEOUT_MS } from './screen.mjs';

export const ENGINE = process.env.BRENMOOR_BROWSER ?? 'chromium';
const engine = await import(`./${ENGINE}.mjs`);
// What the engine can be made to show: touch events, a screen's safe areas,
// how narrow a window, ratios that are not whole, full screen on an emulated
// screen; and its layout's units per CSS px (0 for device pixels).
export const { CAN } = engine;
// The scripts an engine without init scripts gets in the page, before the page's own.
const INJECTED = '/brenmoor-test-scripts.js';
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};

export class CheckFailed extends Error {}

export function check(condition, message) {
  if (!condition) throw new CheckFailed(message);
}

// A load that waits for the requests the browser makes after the page (its icons): the next
// load, or the server going, would cut them off and fail them.
export const WHOLE_LOAD = { waitUntil: 'networkidle' };

// The longest an evaluation in the page may take: some wait there for the
// site's worker to settle.
const ANSWER_MS = 3 * TIMEOUT_MS;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The promise's outcome, or the check failed by saying what it waited for
// once `ms` have passed: a browser that never answers must not hang the run.
export function within(promise, what, ms = TIMEOUT_MS) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => {
      reject(new CheckFailed(`timed out after ${ms / 1000} s waiting for ${what}`));
    }, ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

export async function waitFor(condition, what, timeoutMs = TIMEOUT_MS, intervalMs = 50) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const result = await within(condition(), what, timeoutMs);
    if (result) return result;
    if (Date.now() > deadline) {
      throw new CheckFailed(`timed out after ${timeoutMs / 1000} s waiting for ${what}`);
    }
    await sleep(intervalMs);
  }
}

// The page's HTML, with the engine's injected scripts at the end of its head
// where it has some: under the page's policy, before the page's own scripts.
// A page that has them already (a release written for the engine) is left as
// it is.
export function withInjectedScripts(html) {
  const tag = `<script src="${INJECTED}"></script>`;
  if (!engine.injectedScript || html.includes(tag)) return html;
  return html.replace('</head>', `${tag}\n</head>`);
}

function pageText(file) {
  const body = readFileSync(file);
  return extname(file) === '.html' ? withInjectedScripts(body.toString()) : body;
}

// A static server for one folder, on `port` or a free one, adding `headers`
// to every file it sends; every answer but the injected scripts' is kept in
// `answers`.
export async function serveSite(dir, port = 0, headers = {}) {
  const answers = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (engine.injectedScript && path === INJECTED) {
      response.writeHead(200, { 'Content-Type': 'text/javascript' });
      response.end(engine.injectedScript());
      return;
    }
    const file = join(dir, path === '/' ? 'index.html' : path);
    const status = file.startsWith(dir) && existsSync(file) ? 200 : 404;
    answers.push({ path, status });
    if (status !== 200) {
      response.writeHead(status).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream', ...headers,
    });
    response.end(pageText(file));
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    answers,
    // The browser's open connections go too, as when a server is switched off.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// What the page reports as going wrong, as it comes: errors, failed requests
// and anything its content security policy refuses.
export async function watchProblems(page) {
  const problems = [];
  page.on('console', (message) => {
    // Chromium asks for /favicon.ico on its own for a page that names no icon,
    // as the licence's text; the game's page names its icon.
    if (message.location().url.endsWith('/favicon.ico')) return;
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  await page.exposeFunction('brenmoorPolicyViolation', (what) => {
    problems.push(`policy violation: ${what}`);
  });
  await page.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      window.brenmoorPolicyViolation(
        `${event.effectiveDirective} refused ${event.blockedURI || 'inline'} ` +
        `(${event.sourceFile}:${event.lineNumber})`);
    }, true);
  });
  return problems;
}

// The engine on a screen of this size in CSS px and this device pixel ratio,
// laid out as a phone's (by the viewport tag, with touch) when touch is set;
// insets are the safe areas of a screen with a notch or rounded corners.
// Besides the page and its problems it gives resize(width, height) and
// fingers (raw touches), where the engine has them.
export async function openScreen(screen) {
  return bounded(await engine.openScreen(screen, watchProblems));
}

// The engine's page and raw touches with each call bounded: an evaluation the
// page never answers, or a touch the browser never takes, fails the check.
function bounded(opened) {
  const { page, fingers } = opened;
  const evaluate = page.evaluate.bind(page);
  page.evaluate = (fn, arg) => within(evaluate(fn, arg),
                                      `the page to answer ${String(fn).split('\n')[0]}`, ANSWER_MS);
  if (!fingers) return opened;
  const where = (points) => points.map(([id, x, y]) => `finger ${id} at ${x},${y}`).join(', ');
  return { ...opened, fingers: {
    start: (points) => within(fingers.start(points), `the browser to take ${where(points)} down`),
    move: (points) => within(fingers.move(points), `the browser to take ${where(points)} moved`),
    end: (ids) => within(fingers.end(ids), `the browser to take fingers ${ids} lifted`),
  } };
}

// The engine with a fresh profile of its own and a page of this size;
// `problems` collects what the page reports as going wrong.
export async function openBrowser(viewport) {
  return bounded(await engine.openBrowser(viewport, watchProblems));
}

// The engine's window of this size on a screen of that size, the page the
// window's size, with setWindowState('fullscreen' or 'normal') for the
// window's part of full screen where the engine leaves it to the test.
export async function openDesktop(window, screen) {
  return bounded(await engine.openDesktop(window, screen, watchProblems));
}

// The canvas's picture as 561 x 561 RGB, the first pixel of each k x k block
// where the canvas is k times as large, with `at`, the page's clock when they
// were read: the picture's way back takes long, and unevenly, on a loaded machine.
export async function readCanvas(page) {
  const { base64, at } = await page.evaluate((size) => {
    const canvas = document.getElementById('game');
    const k = Math.max(1, Math.floor(canvas.width / size));
    const side = canvas.width / k;
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const rgb = new Uint8Array(side * side * 3);
    for (let y = 0, j = 0; y < side; y++) {
      for (let x = 0; x < side; x++, j += 3) {
        const i = (y * canvas.width + x) * k * 4;
        rgb.set(rgba.subarray(i, i + 3), j);
      }
    }
    let text = '';
    for (let i = 0; i < rgb.length; i += 8192) {
      text += String.fromCharCode.apply(null, rgb.subarray(i, i + 8192));
    }
    return { base64: btoa(text), at: performance.now() };
  }, SIZE);
  return Object.assign(new Shot(Buffer.from(base64, 'base64')), { at });
}

// Whether the game's first frame is on the canvas, whatever the canvas's size
// (a board shrunk below the image's size is not 561 x 561).
export function firstFrameShown(page) {
  return page.evaluate(() => performance.getEntriesByName('brenmoor-first-frame').length > 0);
}

// Which set of buttons shows: 'title', 'play' or 'none'.
export function buttonsShown(page) {
  return page.evaluate(() => {
    const shown = (id) => getComputedStyle(document.getElementById(id)).visibility === 'visible';
    if (getComputedStyle(document.getElementById('controls')).display === 'none') return 'none';
    const title = shown('title-buttons');
    const play = shown('play-buttons');
    return title && play ? 'both' : title ? 'title' : play ? 'play' : 'none';
  });
}

// Runs a browser check as its program: serves SITE-DIR, opens a browser with
// `open()` (openBrowser or openScreen), runs `check(page, site, browser)`, and
// fails on a check or on anything the page reported, leaving the page's
// picture in FAILURE-DIR and the exit code 1.
export async function runPageCheck([siteArg, failureArg], open, check) {
  const failureDir = resolve(failureArg);
  rmSync(failureDir, { recursive: true, force: true });
  const site = await serveSite(resolve(siteArg));
  const browser = await open();
  try {
    const summary = await check(browser.page, site, browser);
    await browser.page.evaluate(() => true); // WebKit's problems come back with an evaluation
    if (browser.problems.length) {
      throw new CheckFailed(`the page reported:\n${browser.problems.join('\n')}`);
    }
    console.log(summary ? `passed; ${summary}` : 'passed');
  } catch (error) {
    mkdirSync(failureDir, { recursive: true });
    await within(browser.page.screenshot({ path: join(failureDir, 'page.png') }),
                 'the page\'s screenshot').catch(() => {});
    console.error(`FAILED: ${error.message}\n(the page as it was: ${failureDir}/page.png)`);
    if (browser.output) {
      writeFileSync(join(failureDir, 'output.txt'), browser.output());
      console.error(`(what the browser wrote last: ${failureDir}/output.txt)`);
    }
    process.exitCode = 1;
  } finally {
    await within(browser.close(), 'the browser to close').catch((error) => {
      console.error(`FAILED: ${error.message}`);
      process.exit(1); // the browser's process would keep this one
    });
    await site.close();
  }
}
