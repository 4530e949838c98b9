// The site offline and installable: the page links its manifest, served with
// its own type; the service worker takes the page on its next load and caches
// the whole site; with the server gone, a reload still shows the title and no
// request fails; and a different site on the same address replaces the old
// cache once no page runs the old site.
// Usage: node offline_test.mjs SITE-DIR FAILURE-DIR CMAKE PACKAGING-WEB-DIR
import { rmSync } from 'node:fs';
import { resolve } from 'node:path';

import {
  check, openBrowser, readCanvas, runPageCheck, serveSite, waitFor, WHOLE_LOAD,
} from './browser.mjs';
import { makeRelease, releaseId, waitForRelease } from './releases.mjs';
import { isTitle } from './screen.mjs';

const WINDOW = { width: 800, height: 800 };

const cacheNames = (page) => page.evaluate(() => caches.keys());

async function checkManifest(page) {
  const [type, manifest] = await page.evaluate(async () => {
    const answer = await fetch('manifest.webmanifest');
    return [answer.headers.get('content-type'), await answer.json()];
  });
  check(type === 'application/manifest+json', `the manifest is served as ${type}`);
  check(manifest.display === 'standalone', `the manifest's display is ${manifest.display}`);
  const sizes = manifest.icons.map((icon) => icon.sizes).join(' ');
  check(sizes === '192x192 512x512', `the manifest's icons are ${sizes}`);
  check(await page.evaluate(() => document.querySelector('link[rel=manifest]') !== null),
        'the page links no manifest');
}

// Until the worker controls the page it loaded and its cache holds the game.
async function waitForTheWorker(page) {
  await waitFor(() => page.evaluate(() => navigator.serviceWorker.controller !== null),
                'the service worker to take the page');
  await waitFor(() => page.evaluate(async () => {
    const names = await caches.keys();
    return names.length === 1 &&
      (await (await caches.open(names[0])).match('brenmoor-snake.wasm')) !== undefined;
  }), 'the cache to hold the game');
}

const [siteArg, failureArg, cmake, packaging] = process.argv.slice(2);
await runPageCheck([siteArg, failureArg], () => openBrowser(WINDOW), async (page, site) => {
  const port = new URL(site.url).port;
  // The site as the engine is sent it, and another build of it.
  const [firstDir, nextDir] = [undefined, 'next']
    .map((mark) => makeRelease(resolve(siteArg), { cmake, packaging }, mark));
  await site.close();
  let first = await serveSite(firstDir, port);
  let next = null;
  try {
    await page.goto(site.url, WHOLE_LOAD);
    await checkManifest(page);
    await waitForRelease(page, releaseId(firstDir));
    await page.reload(WHOLE_LOAD);
    await waitForTheWorker(page);
    const [firstCache] = await cacheNames(page);

    await first.close();
    first = null;
    await page.reload(WHOLE_LOAD);
    await waitFor(async () => isTitle(await readCanvas(page)), 'the title offline');

    next = await serveSite(nextDir, port);
    await page.reload(WHOLE_LOAD);
    await waitForRelease(page, releaseId(nextDir));
    await page.reload(WHOLE_LOAD);
    let names = [];
    await waitFor(async () => {
      names = await cacheNames(page);
      return names.length === 1 && names[0].endsWith(releaseId(nextDir));
    }, 'the new site to replace the old cache');
    return `caches: ${firstCache}, then ${names[0]}`;
  } finally {
    await first?.close();
    await next?.close();
    for (const dir of [firstDir, nextDir]) rmSync(dir, { recursive: true, force: true });
  }
});
