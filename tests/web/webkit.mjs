// The WebKit backend of browser.mjs: WebKitGTK's MiniBrowser on a private
// Xvfb display, driven through WebKitWebDriver's W3C WebDriver classic,
// behind the few calls of playwright's page that the checks make. WebDriver
// classic hears no event of the page and runs no script before the page's
// own: the site's server puts those scripts in the page (browser.mjs).
import { spawn, spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:net';

import { isVisible, recordProblems } from './in_page.mjs';
import { Session } from './webdriver.mjs';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const DRIVER = '/usr/bin/WebKitWebDriver';
// Room for the largest window the checks open, at twice the size.
const SCREEN = { width: 2800, height: 2800 };
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const OUTPUT_LINES = 200;

// WebKitGTK has no touch events to give, no window narrower than its
// toolbar, and a device pixel ratio only of GDK_SCALE's whole numbers.
export const CAN = {
  touch: false, insets: false, narrowest: 447, fractionalRatio: false, appUnits: 0,
  fullScreenOnScreen: true, pinchZoom: false,
};

// WebDriver's keys by the names playwright gives them (KeyW, Digit1, ArrowUp).
const NAMED_KEYS = {
  Space: ' ', Enter: '\uE007', Escape: '\uE00C', PageUp: '\uE00E', PageDown: '\uE00F',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  ControlLeft: '\uE009',
};
function keyValue(name) {
  const letter = /^(?:Key|Digit)(.)$/.exec(name);
  if (letter) return letter[1].toLowerCase();
  const f = /^F(\d+)$/.exec(name);
  if (f) return String.fromCharCode(0xE030 + Number(f[1]));
  if (!(name in NAMED_KEYS)) throw new Error(`no WebDriver key for ${name}`);
  return NAMED_KEYS[name];
}

const scripts = [`(${recordProblems})();`];

// The scripts to run in the page before its own, which the site's server
// puts in it.
export function injectedScript() {
  return scripts.join('\n');
}

function freePort() {
  return new Promise((resolve) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// An Xvfb that picks a free display itself and names it on a pipe.
function startXvfb(children, { width, height }) {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`,
                              '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  children.push(xvfb);
  return new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    xvfb.on('exit', () => reject(new Error('Xvfb did not start')));
  });
}

// The last lines the driver and the browser's processes wrote, for a failure
// to show: a web process that crashes says why only there (GLib's debug
// messages go to stdout, its warnings and errors to stderr). A process left
// behind holding the pipes does not keep this one from ending.
function keepTail(streams) {
  const lines = [];
  for (const stream of streams) {
    stream.unref();
    stream.setEncoding('utf8');
    stream.on('data', (text) => {
      lines.push(...text.split('\n').filter(Boolean));
      lines.splice(0, lines.length - OUTPUT_LINES);
    });
  }
  return () => lines.join('\n');
}

async function startDriver(children, display, scale) {
  const port = await freePort();
  const driver = spawn(DRIVER, [`--port=${port}`], {
    stdio: ['ignore', 'pipe', 'pipe'],
    env: { ...process.env, DISPLAY: display, GDK_SCALE: String(scale) },
  });
  children.push(driver);
  const output = keepTail([driver.stdout, driver.stderr]);
  const capabilities = {
    'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
  };
  for (let tries = 0; ; tries++) {
    try {
      return { session: await Session.start(port, capabilities), output };
    } catch (error) {
      if (error.code !== 'ECONNREFUSED' || tries > 100) throw error;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
}

// xdotool's command on the browser's window.
function xdotool(display, command) {
  spawnSync('xdotool', ['search', '--sync', '--onlyvisible', '--class', 'MiniBrowser', ...command],
            { env: { ...process.env, DISPLAY: display }, stdio: 'inherit' });
}

class Keyboard {
  constructor(session) {
    this.session = session;
  }

  send(type, key) {
    const actions = [{ type, value: keyValue(key) }];
    return this.session.actions([{ type: 'key', id: 'keys', actions }]);
  }

  down(key) { return this.send('keyDown', key); }
  up(key) { return this.send('keyUp', key); }

  async press(key) {
    await this.down(key);
    await this.up(key);
  }
}

class Mouse {
  constructor(session) {
    this.session = session;
  }

  click(x, y) {
    return this.session.actions([{
      type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
                { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
    }]);
  }
}

// Playwright's page, as far as the checks use it, on a WebDriver session.
// Each evaluation brings back what the page kept of its problems.
class Page {
  constructor(session, problems) {
    this.session = session;
    this.problems = problems;
    this.keyboard = new Keyboard(session);
    this.mouse = new Mouse(session);
  }

  // The window's size less the page's: the toolbar's.
  async measureChrome() {
    const rect = await this.session.command('GET', '/window/rect');
    const [width, height] = await this.evaluate(() => [window.innerWidth, window.innerHeight]);
    this.chrome = [rect.width - width, rect.height - height];
  }

  goto(url) { return this.session.command('POST', '/url', { url }); }
  reload() { return this.session.command('POST', '/refresh', {}); }
  title() { return this.session.command('GET', '/title'); }
  addInitScript(fn) { scripts.push(`(${fn})();`); }
  isVisible(selector) { return this.evaluate(isVisible, selector); }

  async evaluate(fn, arg) {
    const { value, problems } = await this.session.run(`async (arg) => {
      const value = await (${fn})(arg);
      return { value, problems: (window.brenmoorProblems ?? []).splice(0) };
    }`, arg);
    this.problems.push(...problems);
    return value;
  }

  async click(selector) {
    const found = await this.session.command('POST', '/element',
                                             { using: 'css selector', value: selector });
    await this.session.command('POST', `/element/${found[ELEMENT]}/click`, {});
  }

  // Sets the window so that the page has this size, or as near as the window allows.
  async setViewportSize({ width, height }) {
    await this.session.command('POST', '/window/rect',
                               { width: width + this.chrome[0], height: height + this.chrome[1] });
  }

  async screenshot({ path } = {}) {
    const png = Buffer.from(await this.session.command('GET', '/screenshot'), 'base64');
    if (path) writeFileSync(path, png);
    return png;
  }
}

async function open({ width, height }, scale, screen = SCREEN) {
  const children = [];
  const stop = () => children.forEach((child) => child.kill());
  process.on('exit', stop);
  const display = await startXvfb(children, screen);
  const { session, output } = await startDriver(children, display, scale);
  // Without a window manager, the window has the focus only when given it.
  xdotool(display, ['windowfocus']);
  const problems = [];
  const page = new Page(session, problems);
  await page.measureChrome();
  await page.setViewportSize({ width, height });
  return {
    page,
    problems,
    display,
    resize: (w, h) => page.setViewportSize({ width: w, height: h }),
    output,
    close: async () => {
      await session.end().catch(() => {});
      stop();
    },
  };
}

// MiniBrowser with a page of this size in CSS px and this whole device pixel ratio.
export function openScreen({ width, height, ratio }) {
  if (!Number.isInteger(ratio)) throw new Error(`WebKitGTK has no device pixel ratio of ${ratio}`);
  return open({ width, height }, ratio);
}

export function openBrowser(viewport) {
  return open(viewport ?? { width: 1280, height: 800 }, 1);
}

// A page of the window's size on a screen of that size. In full screen the
// page hides the toolbar, but with no window manager to ask the window keeps
// its size: the test does the window's part, as with headless Chromium, by
// X (WebDriver's window commands leave full screen first).
export async function openDesktop(window, screen) {
  const opened = await open(window, 1, screen);
  const normal = await opened.page.session.command('GET', '/window/rect');
  const sizes = { fullscreen: screen, normal };
  const setWindowState = (state) => {
    xdotool(opened.display, ['windowsize', '--sync', String(sizes[state].width),
                             String(sizes[state].height)]);
  };
  return { ...opened, setWindowState };
}
