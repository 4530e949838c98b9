// A new release of the site, from a server whose files the browser may keep for ten minutes:
// the page shows release A, then B within two loads, each load wholly one release, and a page
// open when B takes over stays as it is, on its own release; every file of B comes from the
// server; a release C with one file changed after its build is refused, and
// B stays, offline too; and another site's cache on the same origin is left alone.
// Usage: node update_test.mjs SITE-DIR FAILURE-DIR CMAKE PACKAGING-WEB-DIR
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

import {
  check, openBrowser, readCanvas, runPageCheck, serveSite, waitFor, WHOLE_LOAD,
} from './browser.mjs';
import {
  makeRelease, marksShown, MARK_SECTION, releaseId, scriptMark, waitForRelease, watchWebAssembly,
  WORKER, workerFiles,
} from './releases.mjs';
import { isTitle } from './screen.mjs';

const WINDOW = { width: 800, height: 800 };
const CACHING = { 'Cache-Control': 'max-age=600' };
const ANOTHER_SITE = 'another-site-on-this-origin';

// Loads the page and gives the release of each of its parts, once its game shows the title.
async function load(page, mark) {
  await page.reload(WHOLE_LOAD);
  await waitFor(() => page.evaluate(() => window.brenmoorWasmRelease !== undefined),
                'the page to compile its WebAssembly');
  await waitFor(async () => isTitle(await readCanvas(page)), 'the title');
  const marks = await marksShown(page);
  const shown = new Set(Object.values(marks));
  check(shown.size === 1, `one load mixes releases: ${JSON.stringify(marks)}`);
  const [release] = shown;
  check(mark === undefined || release === mark, `the load shows ${release}, not ${mark}`);
  return release;
}

// Asks for the site's worker as the browser does on a load, and gives what became of the new
// one: 'activated', 'redundant', or 'none' for no new worker.
const updateOutcome = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update().catch(() => {});
  const worker = registration.installing ?? registration.waiting;
  if (!worker) return 'none';
  const settled = () => worker.state === 'activated' || worker.state === 'redundant';
  await new Promise((resolve) => {
    if (settled()) resolve();
    worker.addEventListener('statechange', () => settled() && resolve());
  });
  return worker.state;
});

function makeReleases(siteDir, tools) {
  const built = makeRelease(siteDir, tools);
  check(readFileSync(join(built, WORKER), 'utf8') === readFileSync(join(siteDir, WORKER), 'utf8'),
        'the worker written here differs from the built one');
  rmSync(built, { recursive: true });
  const [a, b, c] = ['A', 'B', 'C'].map((mark) => makeRelease(siteDir, tools, mark));
  const script = join(c, 'brenmoor-snake.js');
  writeFileSync(script, readFileSync(script, 'utf8').replace(scriptMark('C'), scriptMark('X')));
  return { a, b, c };
}

const [siteArg, failureArg, cmake, packaging] = process.argv.slice(2);
await runPageCheck([siteArg, failureArg], () => openBrowser(WINDOW), async (page, site) => {
  const releases = makeReleases(resolve(siteArg), { cmake, packaging });
  const port = new URL(site.url).port;
  let server = null;
  const serve = async (dir) => {
    await server?.close();
    server = dir && await serveSite(dir, port, CACHING);
  };
  await site.close();
  try {
    await page.addInitScript(`(${watchWebAssembly})(${JSON.stringify(MARK_SECTION)});`);
    await serve(releases.a);
    await page.goto(site.url, WHOLE_LOAD);
    await page.evaluate(async (name) => {
      await (await caches.open(name)).put('kept', new Response('kept'));
    }, ANOTHER_SITE);
    await waitForRelease(page, releaseId(releases.a));
    await load(page, 'A');

    await serve(releases.b);
    const first = await load(page);
    await page.evaluate(() => { window.brenmoorStaying = true; });
    await waitForRelease(page, releaseId(releases.b));
    const open = await page.evaluate(async () => ({
      staying: window.brenmoorStaying === true,
      script: await (await fetch('brenmoor-snake.js')).text(),
    }));
    check(open.staying, 'the page open when B took over was reloaded');
    check(open.script.endsWith(scriptMark(first)),
          `the page open since release ${first} loaded is given another release's script`);
    const fetched = new Set(server.answers.filter((answer) => answer.status === 200)
      .map((answer) => answer.path.slice(1)));
    const missed = ['', ...workerFiles(releases.b)].filter((name) => !fetched.has(name));
    check(missed.length === 0, `B's worker did not fetch ${missed.map((name) => `/${name}`)}`);
    await load(page, 'B');

    await serve(releases.c);
    await load(page, 'B');
    const outcome = await updateOutcome(page);
    check(outcome === 'redundant', `the worker of C, with a changed file, is ${outcome}`);
    await load(page, 'B');
    await serve(null);
    await load(page, 'B');

    const kept = await page.evaluate(async (name) => {
      const answer = await (await caches.open(name)).match('kept');
      return answer?.text();
    }, ANOTHER_SITE);
    check(kept === 'kept', `another site's cache holds ${kept}`);
    return `loads: A, ${first}, B; C refused, B offline; ${ANOTHER_SITE} kept`;
  } finally {
    await serve(null);
    for (const dir of Object.values(releases)) rmSync(dir, { recursive: true, force: true });
  }
});
