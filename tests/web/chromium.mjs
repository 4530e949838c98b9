// The Chromium backend of browser.mjs: the machine's headless Chromium, driven
// by playwright-core over the DevTools protocol, which also emulates a phone's
// screen, its safe areas and its touches.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

export const CHROMIUM = '/usr/bin/chromium';
export const CHROMIUM_ARGS = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Touch events, safe areas, any width and ratio, full screen on an emulated
// screen, and a pinch that zooms a page.
export const CAN = {
  touch: true, insets: true, narrowest: 0, fractionalRatio: true, appUnits: 0,
  fullScreenOnScreen: true, pinchZoom: true,
};

// Raw touches through CDP, which wants every finger down in each event.
class Fingers {
  constructor(session) {
    this.session = session;
    this.down = new Map();
  }

  send(type) {
    const touchPoints = [...this.down].map(([id, [x, y]]) => ({ x, y, id }));
    return this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  start(points) {
    for (const [id, x, y] of points) this.down.set(id, [x, y]);
    return this.send('touchStart');
  }

  move(points) {
    for (const [id, x, y] of points) this.down.set(id, [x, y]);
    return this.send('touchMove');
  }

  end(ids) {
    for (const id of ids) this.down.delete(id);
    return this.send('touchEnd');
  }
}

// The window's own full-screen state: headless Chromium puts the element in
// full screen but leaves its window as it was, so the test does the window's
// part as a desktop browser would.
async function setWindowState(page, windowState) {
  const cdp = await page.context().newCDPSession(page);
  const { windowId } = await cdp.send('Browser.getWindowForTarget');
  await cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState } });
  await cdp.detach();
}

// Chromium on a screen of this size in CSS px and this device pixel ratio,
// laid out as a phone's (by the viewport tag, with touch) when touch is set.
// The ratio is the browser's own: under an emulated one Chromium gives
// devicePixelContentBoxSize in CSS px. insets are the safe areas of a screen
// with a notch or rounded corners.
export async function openScreen({ width, height, ratio, touch, insets }, watch) {
  const browser = await chromium.launch({
    executablePath: CHROMIUM, headless: true,
    args: [...CHROMIUM_ARGS, `--force-device-scale-factor=${ratio}`,
           `--window-size=${width},${height}`],
  });
  const context = await browser.newContext({ viewport: null, hasTouch: touch });
  const page = await context.newPage();
  const problems = await watch(page);
  const session = await context.newCDPSession(page);
  const resize = (w, h) => session.send('Emulation.setDeviceMetricsOverride', {
    width: w, height: h, deviceScaleFactor: 0, mobile: touch,
  });
  await resize(width, height);
  if (insets) await session.send('Emulation.setSafeAreaInsetsOverride', { insets });
  return {
    page, problems, resize, fingers: new Fingers(session), close: () => browser.close(),
  };
}

// Chromium with a fresh profile of its own. A null viewport leaves the page the
// window's size, which extraArgs may set.
export async function openBrowser(viewport, watch, extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), 'brenmoor-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, headless: true, args: [...CHROMIUM_ARGS, ...extraArgs], viewport,
  });
  const page = context.pages()[0] ?? await context.newPage();
  const problems = await watch(page);
  return {
    page,
    problems,
    fingers: new Fingers(await context.newCDPSession(page)),
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A window of this size on a screen of that size; the page takes the window's.
export async function openDesktop(window, screen, watch) {
  const opened = await openBrowser(null, watch, [
    `--window-size=${window.width},${window.height}`,
    `--screen-info={${screen.width}x${screen.height}}`,
  ]);
  return { ...opened, setWindowState: (state) => setWindowState(opened.page, state) };
}
