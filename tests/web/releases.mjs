// Releases of the site for the update checks: copies of the built site with a mark of their own
// in the page, the game's script and its WebAssembly, each with the service worker that the
// build's own script writes from the build's own template for those files.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { waitFor, withInjectedScripts } from './browser.mjs';

export const WORKER = 'sw.js';
// The WebAssembly custom section that holds a release's mark.
export const MARK_SECTION = 'brenmoor-release';

// The files the built worker lists, in its order.
export function workerFiles(siteDir) {
  const worker = readFileSync(join(siteDir, WORKER), 'utf8');
  return readdirSync(siteDir).filter((name) => worker.includes(`'${name}'`))
    .sort((a, b) => worker.indexOf(`'${a}'`) - worker.indexOf(`'${b}'`));
}

// `tools` is { cmake, packaging }: the cmake program and packaging/web.
export function writeWorker(dir, files, { cmake, packaging }) {
  execFileSync(cmake, [
    `-DSITE=${dir}`, `-DTEMPLATE=${join(packaging, 'service_worker.js.in')}`,
    `-DOUTPUT=${join(dir, WORKER)}`, `-DFILES=${files.join(';')}`,
    '-P', join(packaging, 'ServiceWorker.cmake')]);
}

// A section of id 0: its size, its name's length and name, then the bytes; every size here
// is below 128, one byte of LEB128.
function customSection(name, text) {
  const bytes = Buffer.concat([Buffer.from([name.length]), Buffer.from(name), Buffer.from(text)]);
  return Buffer.concat([Buffer.from([0, bytes.length]), bytes]);
}

export const scriptMark = (mark) => `\nglobalThis.brenmoorRelease = '${mark}';\n`;

const markPage = (html, mark) =>
  html.replace('</head>', `<meta name="brenmoor-release" content="${mark}">\n</head>`);

// A copy of the built site, its page as the engine is sent it (its worker checks the page's
// bytes); with a mark, one that differs in its page, script and WebAssembly.
export function makeRelease(siteDir, tools, mark) {
  const dir = mkdtempSync(join(tmpdir(), `brenmoor-release-${mark ?? 'built'}-`));
  cpSync(siteDir, dir, { recursive: true });
  const page = join(dir, 'index.html');
  const html = readFileSync(page, 'utf8');
  writeFileSync(page, withInjectedScripts(mark ? markPage(html, mark) : html));
  if (mark) {
    writeFileSync(join(dir, 'brenmoor-snake.js'), scriptMark(mark), { flag: 'a' });
    writeFileSync(join(dir, 'brenmoor-snake.wasm'), customSection(MARK_SECTION, mark),
                  { flag: 'a' });
  }
  writeWorker(dir, workerFiles(siteDir), tools);
  return dir;
}

// The release's id, which its worker's cache is named after.
export const releaseId = (dir) =>
  readFileSync(join(dir, WORKER), 'utf8').match(/(?<![0-9a-f])[0-9a-f]{16}(?![0-9a-f])/)[0];

// Until the worker of the release `id` is the registration's only one, and active.
export function waitForRelease(page, id) {
  return waitFor(() => page.evaluate(async (id) => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration?.active?.state === 'activated' && !registration.installing &&
      !registration.waiting && (await caches.keys()).some((name) => name.endsWith(id));
  }, id), `release ${id} to take over`);
}

// The page's init script, called with MARK_SECTION: keeps the mark of the WebAssembly the page
// compiles.
export function watchWebAssembly(section) {
  const keep = (module) => {
    const [mark] = WebAssembly.Module.customSections(module, section);
    window.brenmoorWasmRelease = mark ? new TextDecoder().decode(mark) : 'none';
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = async (...args) => {
      const result = await original.apply(WebAssembly, args);
      keep(result.module ?? args[0]);
      return result;
    };
  }
}

// Which release gave the loaded page each of its parts.
export const marksShown = (page) => page.evaluate(() => ({
  page: document.querySelector('meta[name=brenmoor-release]')?.content ?? 'none',
  script: window.brenmoorRelease ?? 'none',
  wasm: window.brenmoorWasmRelease,
}));
