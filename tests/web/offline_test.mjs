// The site offline and installable: the page links its manifest, served with
// its own type; the service worker takes the page and caches the whole site;
// with the server gone, a reload still shows the title and no request fails;
// and a different site on the same address replaces the old cache.
// Usage: node offline_test.mjs SITE-DIR FAILURE-DIR
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { check, openBrowser, readCanvas, runPageCheck, serveSite, waitFor } from './browser.mjs';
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

// Until the worker controls the page and its cache holds the game.
async function waitForTheWorker(page) {
  await waitFor(() => page.evaluate(() => navigator.serviceWorker.controller !== null),
                'the service worker to take the page');
  await waitFor(() => page.evaluate(async () => {
    const names = await caches.keys();
    return names.length === 1 &&
      (await (await caches.open(names[0])).match('brenmoor-snake.wasm')) !== undefined;
  }), 'the cache to hold the game');
}

// The same site as another build would give it: a file changed, and so the
// worker's cache name.
function anotherSite(siteDir) {
  const dir = mkdtempSync(join(tmpdir(), 'brenmoor-site-'));
  cpSync(siteDir, dir, { recursive: true });
  writeFileSync(join(dir, 'LICENSE.txt'), `${readFileSync(join(dir, 'LICENSE.txt'))}\n`);
  const worker = readFileSync(join(dir, 'sw.js'), 'utf8');
  writeFileSync(join(dir, 'sw.js'), worker.replace(/const CACHE = '([^']*)'/, "const CACHE = '$1-next'"));
  return dir;
}

const [siteArg] = process.argv.slice(2);
await runPageCheck(process.argv.slice(2), () => openBrowser(WINDOW), async (page, site) => {
  const nextDir = anotherSite(resolve(siteArg));
  let next = null;
  try {
    await page.goto(site.url);
    await checkManifest(page);
    await waitForTheWorker(page);
    const [firstCache] = await cacheNames(page);

    await site.close();
    await page.reload();
    await waitFor(async () => isTitle(await readCanvas(page)), 'the title offline');

    next = await serveSite(nextDir, new URL(site.url).port);
    await page.reload();
    await waitFor(async () => {
      const names = await cacheNames(page);
      return names.length === 1 && names[0] === `${firstCache}-next`;
    }, 'the new site to replace the old cache');
    return `caches: ${firstCache}, then ${firstCache}-next`;
  } finally {
    await next?.close();
    rmSync(nextDir, { recursive: true, force: true });
  }
});
