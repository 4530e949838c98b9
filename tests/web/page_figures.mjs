// Figures of the web build in headless Chromium: the time from navigation to
// the first title frame on the canvas, over fresh browsers; with --screenshot,
// also a picture of the page showing the title screen.
// Usage: node page_figures.mjs SITE-DIR [--runs N] [--screenshot FILE.png]
import { resolve } from 'node:path';
import { parseArgs } from 'node:util';

import { openBrowser, serveSite, waitFor } from './browser.mjs';

const WINDOW = { width: 900, height: 680 };

// Milliseconds from the start of the navigation to the end of the page's own
// HTML, of the .wasm, and to the first picture on the canvas.
async function loadTimes(page, url) {
  await page.goto(url);
  return waitFor(() => page.evaluate(() => {
    const [frame] = performance.getEntriesByName('brenmoor-first-frame');
    const [wasm] = performance.getEntriesByType('resource')
        .filter((entry) => entry.name.endsWith('.wasm'));
    const [html] = performance.getEntriesByType('navigation');
    return frame && { html: html.responseEnd, wasm: wasm.responseEnd, frame: frame.startTime };
  }), 'the first frame');
}

function summary(name, times) {
  const sorted = [...times].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  return `${name}: median ${median.toFixed(0)} ms, min ${sorted[0].toFixed(0)} ms, ` +
         `max ${sorted.at(-1).toFixed(0)} ms`;
}

async function main() {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: { runs: { type: 'string', default: '5' }, screenshot: { type: 'string' } },
  });
  const site = await serveSite(resolve(positionals[0]));
  const runs = [];
  try {
    for (let run = 0; run < Number(values.runs); run++) {
      const browser = await openBrowser(WINDOW);
      try {
        runs.push(await loadTimes(browser.page, site.url));
        if (values.screenshot && run === 0) {
          await browser.page.waitForTimeout(1000); // the title line has moved in
          await browser.page.screenshot({ path: values.screenshot });
        }
      } finally {
        await browser.close();
      }
    }
  } finally {
    await site.close();
  }
  console.log(`From navigation, over ${runs.length} fresh browsers:`);
  console.log(summary('  the HTML page received', runs.map((run) => run.html)));
  console.log(summary('  the .wasm received', runs.map((run) => run.wasm)));
  console.log(summary('  the first title frame on the canvas', runs.map((run) => run.frame)));
  console.log(summary('From the .wasm received to the first frame',
                      runs.map((run) => run.frame - run.wasm)));
}

await main();
