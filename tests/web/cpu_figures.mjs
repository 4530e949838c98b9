// Figures of the web page's cost in headless Chromium, for docs/performance.md:
// the main thread's busy time per second (DevTools' TaskDuration) on the title
// and in play, side by side with a bare page that only runs animation frames
// over a 561 x 561 canvas and the same page changing a patch of it with every
// frame of the game, each the median of several runs; the frames the
// game keeps in a minute of play with the CPU slowed 4 times; and the site's
// size under gzip -9. In play the snake is steered round a loop, so that it
// lives through any length of run.
// Usage: node cpu_figures.mjs SITE-DIR [--runs N] [--seconds S] [--slow-seconds S]
import { readdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

import { openBrowser, readCanvas, serveSite, sleep, waitFor } from './browser.mjs';
import { HEAD_OUTLINES, HOLD_MS, PAST_LOCKOUT_MS, isTitle, showsLevelBanner } from './screen.mjs';

const WINDOW = { width: 900, height: 680 };
const BARE_PAGE = '<canvas width="561" height="561"></canvas><script>' +
                  'requestAnimationFrame(function frame() { requestAnimationFrame(frame); });' +
                  '</script>';
// The bare page that also changes a 17 x 17 patch of its canvas 40 times a
// second, as the title's line changes the game's: the browser's own cost of a
// canvas that changes with every frame of the game.
const PATCH_PAGE = '<canvas width="561" height="561"></canvas><script>' +
                   'const context = document.querySelector("canvas").getContext("2d");' +
                   'let due = 0;' +
                   'requestAnimationFrame(function frame(now) {' +
                   '  requestAnimationFrame(frame);' +
                   '  if (now < due) return;' +
                   '  due = now + 25;' +
                   '  context.fillStyle = `rgb(${Math.floor(now) % 256}, 0, 128)`;' +
                   '  context.fillRect(0, 0, 17, 17);' +
                   '});' +
                   '</script>';
const LEVEL_1_FRAMES_PER_STEP = 22; // a wait of 21 frames, then the step
const POLL_MS = 200; // under a step of level 1 (550 ms)
const TURN_AFTER_MS = 5000; // nine steps
// The loop the snake is steered round, inside the border: at each corner the
// key of the next side. Rows grow downwards.
const NEAR = 5;
const FAR = 27;
const TURNS = [
  { key: 'ArrowRight', at: ([row]) => row <= NEAR, heading: [-1, 0] },
  { key: 'ArrowDown', at: ([, col]) => col >= FAR, heading: [0, 1] },
  { key: 'ArrowLeft', at: ([row]) => row >= FAR, heading: [1, 0] },
  { key: 'ArrowUp', at: ([, col]) => col <= NEAR, heading: [0, -1] },
];

async function press(page, key) {
  await page.keyboard.down(key);
  await sleep(HOLD_MS);
  await page.keyboard.up(key);
}

// The head's cell, read in the page from the cells' top rows alone, where its rim is:
// reading the whole picture out, as the tests do, would cost the page more
// than the game does.
function headInPage(page) {
  return page.evaluate((colours) => {
    const context = document.getElementById('game').getContext('2d');
    const heads = new Set(colours);
    for (let row = 0; row < 33; row++) {
      const rgba = context.getImageData(0, row * 17, 561, 1).data;
      for (let col = 0; col < 33; col++) {
        const i = (col * 17 + 8) * 4;
        if (heads.has([rgba[i], rgba[i + 1], rgba[i + 2]].join())) return [row, col];
      }
    }
    return null;
  }, [...HEAD_OUTLINES]);
}

// Steers the snake round the loop until `until()` says stop; gives the steps
// it made, the cells its head went (a path round the loop's corners is as
// long as the rows and columns it crossed).
async function steerRound(page, until) {
  let last = null;
  let steps = 0;
  while (!until()) {
    const head = await headInPage(page);
    if (head && last && String(head) !== String(last)) {
      steps += Math.abs(head[0] - last[0]) + Math.abs(head[1] - last[1]);
      const heading = [Math.sign(head[0] - last[0]), Math.sign(head[1] - last[1])];
      const turn = TURNS.find((t) => String(t.heading) === String(heading) && t.at(head));
      if (turn) await press(page, turn.key);
    }
    last = head ?? last;
    await sleep(POLL_MS);
  }
  return steps;
}

// Play without looking, for at most ten seconds: the snake goes up from row 14
// and is turned right at about row 5, short of the wall, with room to go on.
async function playBlind(page, seconds) {
  await sleep(TURN_AFTER_MS);
  await press(page, 'ArrowRight');
  await sleep(seconds * 1000 - TURN_AFTER_MS - HOLD_MS);
}

// Starts level 1 without the inner walls, and waits for the snake to move.
async function startPlay(page) {
  await waitFor(async () => isTitle(await readCanvas(page)), 'the title screen');
  await press(page, 'KeyW');
  await sleep(PAST_LOCKOUT_MS);
  await press(page, 'Space');
  await waitFor(async () => showsLevelBanner(await readCanvas(page)), 'level 1');
  await waitFor(async () => !showsLevelBanner(await readCanvas(page)), 'play');
}

async function taskSeconds(session) {
  const { metrics } = await session.send('Performance.getMetrics');
  return metrics.find((metric) => metric.name === 'TaskDuration').value;
}

// Main-thread ms per second over `seconds`, while `during` runs.
async function busyMsPerSecond(page, seconds, during = () => sleep(seconds * 1000)) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const start = await taskSeconds(session);
  const began = Date.now();
  await during();
  const busy = await taskSeconds(session) - start;
  return busy * 1000 / ((Date.now() - began) / 1000);
}

async function measure(scene, url, seconds) {
  const browser = await openBrowser(WINDOW);
  const { page } = browser;
  try {
    if (scene === 'bare' || scene === 'patch') {
      await page.setContent(scene === 'bare' ? BARE_PAGE : PATCH_PAGE);
      await sleep(1000);
      return await busyMsPerSecond(page, seconds);
    }
    await page.goto(url);
    if (scene === 'title') {
      await waitFor(async () => isTitle(await readCanvas(page)), 'the title screen');
      return await busyMsPerSecond(page, seconds);
    }
    await startPlay(page);
    return await busyMsPerSecond(page, seconds, () => playBlind(page, seconds));
  } finally {
    await browser.close();
  }
}

// Frames of play in `seconds` with the CPU slowed 4 times, from the steps the
// snake made at level 1's pace.
async function slowedFrames(url, seconds) {
  const browser = await openBrowser(WINDOW);
  const { page } = browser;
  try {
    const session = await page.context().newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.goto(url);
    await startPlay(page);
    const end = Date.now() + seconds * 1000;
    const steps = await steerRound(page, () => Date.now() > end);
    return steps * LEVEL_1_FRAMES_PER_STEP * 60 / seconds;
  } finally {
    await browser.close();
  }
}

function siteBytes(dir) {
  return readdirSync(dir).reduce((total, name) =>
    total + gzipSync(readFileSync(join(dir, name)), { level: 9 }).length, 0);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: {
      runs: { type: 'string', default: '3' },
      seconds: { type: 'string', default: '10' },
      'slow-seconds': { type: 'string', default: '60' },
    },
  });
  const siteDir = resolve(positionals[0]);
  const site = await serveSite(siteDir);
  const scenes = ['bare', 'patch', 'title', 'play'];
  const figures = Object.fromEntries(scenes.map((scene) => [scene, []]));
  try {
    for (let run = 0; run < Number(values.runs); run++) {
      for (const scene of scenes) {
        figures[scene].push(await measure(scene, site.url, Number(values.seconds)));
      }
    }
    console.log(`Main-thread time, ms per second, median of ${values.runs} runs of ` +
                `${values.seconds} s (every run):`);
    for (const scene of scenes) {
      const ratio = median(figures[scene]) / median(figures.bare);
      console.log(`  ${scene}: ${median(figures[scene]).toFixed(1)} ` +
                  `(${figures[scene].map((v) => v.toFixed(1)).join(', ')}), ` +
                  `${ratio.toFixed(2)} x the bare page`);
    }
    const frames = await slowedFrames(site.url, Number(values['slow-seconds']));
    console.log(`Frames of play in 60 s with the CPU slowed 4 x: ${frames.toFixed(0)}`);
  } finally {
    await site.close();
  }
  console.log(`The site under gzip -9: ${siteBytes(siteDir)} bytes`);
}

await main();
