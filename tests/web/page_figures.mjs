// Figures of the web build in headless Chromium: the time from navigation to
// the first title frame on the canvas, over fresh browsers; with --screenshot,
// also a picture of the page showing the title screen.
// Usage: node page_figures.mjs SITE-DIR [--runs N] [--screenshot FILE.png]
import { resolve } from 'node:path';
import { parseArgs } from 'node:util';

import { openBrowser, serveSite, waitFor } from './browser.mjs';

const WINDOW = { width: 900, height: 680 };

// Milliseconds from the start of the navigation to the first picture on the canvas.
async function firstFrame(page, url) {
  await page.goto(url);
  return waitFor(() => page.evaluate(() => {
    const [mark] = performance.getEntriesByName('brenmoor-first-frame');
    return mark ? mark.startTime : null;
  }), 'the first frame');
}

async function main() {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: { runs: { type: 'string', default: '5' }, screenshot: { type: 'string' } },
  });
  const site = await serveSite(resolve(positionals[0]));
  const times = [];
  try {
    for (let run = 0; run < Number(values.runs); run++) {
      const browser = await openBrowser(WINDOW);
      try {
        times.push(await firstFrame(browser.page, site.url));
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
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`navigation to first title frame, ${times.length} fresh browsers: ` +
              `median ${median.toFixed(0)} ms, min ${times[0].toFixed(0)} ms, ` +
              `max ${times.at(-1).toFixed(0)} ms`);
}

await main();
