// The Firefox backend of browser.mjs: the machine's Firefox ESR, headless,
// driven by puppeteer-core over Firefox's own WebDriver BiDi, behind the few
// calls of playwright's page that the checks make.
import { writeFileSync } from 'node:fs';
import puppeteer from 'puppeteer-core';

import { isVisible } from './in_page.mjs';

const FIREFOX = '/usr/bin/firefox-esr';
// A touch screen's pointer, which the page reads to show its touch buttons
// before the first touch (1: coarse, without hover).
const TOUCH_PREFS = { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 };

// BiDi dispatches touches, and the pref sets the ratio, but a screen's safe
// areas are not to be had, nor full screen on an emulated screen, where the
// viewport stays as emulated, nor a pinch that zooms (desktop Firefox leaves
// the page's viewport tag alone); Firefox lays out in 1/60 CSS px.
export const CAN = {
  touch: true, insets: false, narrowest: 0, fractionalRatio: true, appUnits: 60,
  fullScreenOnScreen: false, pinchZoom: false,
};

// Fingers on the screen, each a touch pointer of BiDi's actions.
class Fingers {
  constructor(page) {
    this.page = page;
    this.down = new Map();
  }

  async start(points) {
    for (const [id, x, y] of points) {
      this.down.set(id, await this.page.touchscreen.touchStart(x, y));
    }
  }

  async move(points) {
    for (const [id, x, y] of points) await this.down.get(id).move(x, y);
  }

  async end(ids) {
    for (const id of ids) {
      await this.down.get(id).end();
      this.down.delete(id);
    }
  }
}

// Playwright's keys, of which puppeteer names Space by its character.
class Keyboard {
  constructor(keyboard) {
    this.keyboard = keyboard;
  }

  down(key) { return this.keyboard.down(key === 'Space' ? ' ' : key); }
  up(key) { return this.keyboard.up(key === 'Space' ? ' ' : key); }
  press(key) { return this.keyboard.press(key === 'Space' ? ' ' : key); }
}

// Playwright's page, as far as the checks use it, on puppeteer's.
class Page {
  constructor(page, viewport) {
    this.page = page;
    this.viewport = viewport;
    this.keyboard = new Keyboard(page.keyboard);
    this.mouse = page.mouse;
    this.touchscreen = page.touchscreen;
  }

  goto(url) { return this.page.goto(url); }
  reload() { return this.page.reload(); }
  title() { return this.page.title(); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  addInitScript(fn) { return this.page.evaluateOnNewDocument(fn); }
  exposeFunction(name, fn) { return this.page.exposeFunction(name, fn); }
  on(event, handler) { return this.page.on(event, handler); }
  isVisible(selector) { return this.page.evaluate(isVisible, selector); }
  click(selector) { return this.page.click(selector); }
  tap(selector) { return this.page.tap(selector); }
  setContent(html) { return this.page.setContent(html); }

  // Until the page's address matches and it has loaded, and with 'networkidle'
  // until the requests after it (its icon) are done.
  async waitForURL(pattern, { waitUntil, timeout }) {
    const deadline = Date.now() + timeout;
    while (!pattern.test(this.page.url()) ||
           await this.page.evaluate(() => document.readyState) !== 'complete') {
      if (Date.now() > deadline) throw new Error(`no page at ${pattern}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    if (waitUntil === 'networkidle') {
      await this.page.waitForNetworkIdle({ timeout: Math.max(1, deadline - Date.now()) });
    }
  }

  setViewportSize({ width, height }) {
    this.viewport = { ...this.viewport, width, height };
    return this.page.setViewport(this.viewport);
  }

  async screenshot({ path } = {}) {
    const png = Buffer.from(await this.page.screenshot());
    if (path) writeFileSync(path, png);
    return png;
  }
}

async function open(viewport, prefs, watch, launch = {}) {
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: FIREFOX, headless: true, defaultViewport: null,
    extraPrefsFirefox: prefs, ...launch,
  });
  // The page that Firefox opens with never has the focus; one opened after it has.
  const first = await browser.newPage();
  if (viewport) await first.setViewport(viewport);
  const page = new Page(first, viewport);
  return { page, problems: await watch(page), fingers: new Fingers(first),
           close: () => browser.close() };
}

// Firefox on a screen of this size in CSS px and this device pixel ratio: the
// browser's own, as BiDi's emulated one leaves devicePixelContentBoxSize in CSS px.
export async function openScreen({ width, height, ratio, touch }, watch) {
  const prefs = { 'layout.css.devPixelsPerPx': String(ratio), ...(touch ? TOUCH_PREFS : {}) };
  const opened = await open({ width, height }, prefs, watch);
  return { ...opened, resize: (w, h) => opened.page.setViewportSize({ width: w, height: h }) };
}

export function openBrowser(viewport, watch) {
  return open(viewport ?? { width: 1280, height: 800 }, {}, watch);
}

// A window of this size (500 px wide at the least) on a headless screen of
// that size, which the window becomes in full screen by itself.
export async function openDesktop(window, screen, watch) {
  const opened = await open(null, {}, watch, {
    args: [`--width=${window.width}`, `--height=${window.height}`],
    env: { ...process.env, MOZ_HEADLESS_WIDTH: String(screen.width),
           MOZ_HEADLESS_HEIGHT: String(screen.height) },
  });
  return { ...opened, setWindowState: async () => {} };
}
