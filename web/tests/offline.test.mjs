// The game kept for play without a network: after one load it installs and starts again with the
// server stopped, and a new build served in its place replaces what was kept.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { copyFile, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { after, before, describe } from 'node:test';

import { BUILD_DIR, STEP_MS, nextFrames, openGame, reloadGame, shot } from './support/game.mjs';
import { steps } from './support/steps.mjs';
import { DESKTOP, openSuite } from './support/suite.mjs';

const WEB = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const SERVED = /\.(html|js|wasm|webmanifest|png)$/;

// What the web build serves, in a folder of its own that a test may change as a new build would.
async function servedCopy() {
  const dir = await mkdtemp(path.join(tmpdir(), 'tanglefire-offline-'));
  for (const f of await readdir(BUILD_DIR)) if (SERVED.test(f)) await copyFile(path.join(BUILD_DIR, f), path.join(dir, f));
  return dir;
}

// The caches of the page's origin, each with the files it holds.
function keptFiles(page) {
  return page.evaluate(async () => {
    const out = {};
    for (const name of await caches.keys())
      out[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    return out;
  });
}

async function waitKept(page, what, pred) {
  const deadline = Date.now() + STEP_MS;
  for (;;) {
    const kept = await keptFiles(page);
    if (pred(kept)) return kept;
    if (Date.now() > deadline) throw new Error(`${what} not kept within ${STEP_MS / 1000} s; kept: ${JSON.stringify(kept)}`);
    await nextFrames(page, 10);
  }
}

// The cache a build's worker fills and the files it names, read from its sw.js.
async function workerBuild(dir) {
  const stamped = (await readFile(path.join(dir, 'sw.js'), 'utf8')).split('/* build */')[1];
  const { name, files } = JSON.parse(stamped);
  assert.match(name, /^[0-9a-f]{16}$/);
  return { cache: `tanglefire-${name}`, files: Object.keys(files).sort() };
}

// A browser on a copy of the build: `stop` stops the server, as a lost network does for the page.
function offlineSuite(title, body) {
  describe(title, () => {
    const s = { step: steps() };
    before(async () => {
      s.dir = await servedCopy();
      s.fetched = [];
      Object.assign(s, await openSuite(DESKTOP, s.dir, { onRequest: (p) => s.fetched.push(p) }));
      s.stop = () => s.server.close();
    });
    after(async () => {
      await s.close?.();
      if (s.dir) await rm(s.dir, { recursive: true, force: true });
    });
    body(s);
  });
}

offlineSuite('once loaded, the game installs and starts with the network gone', (s) => {
  s.step('the first load keeps every file of the build', async () => {
    await openGame(s.page, `${s.server.url}?seed=7`);
    const build = await workerBuild(s.dir);
    assert.ok(build.files.includes('tanglefire.wasm') && build.files.includes('how-to-play.html'));
    const kept = await waitKept(s.page, 'the build', (k) => k[build.cache]?.length === build.files.length);
    assert.deepEqual(kept, { [build.cache]: build.files });
  });

  s.step('the first load downloads each file of the build once', async () => {
    const build = await workerBuild(s.dir);
    const times = (file) => s.fetched.filter((p) => p === `/${file}` || (file === 'index.html' && p === '/')).length;
    // The page and its icon come with the visit, before any worker: the worker fetches its own
    // copies of those two small files. The game's and every other file come down once.
    const withVisit = ['index.html', 'icon-192.png'];
    for (const file of build.files)
      if (withVisit.includes(file)) assert.ok(times(file) >= 1 && times(file) <= 2, `${file}: ${times(file)}`);
      else assert.equal(times(file), 1, file);
  });

  s.step('the browser finds it installable', async () => {
    const cdp = await s.page.context().newCDPSession(s.page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the manifest parses');
    // A test's browser context is an incognito one, where nothing installs; that alone may stand.
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), []);
    assert.ok(manifest.url.endsWith('/manifest.webmanifest'));
  });

  s.step('with the server stopped the page starts again, manual and all', async () => {
    await s.stop();
    await assert.rejects(fetch(s.server.url), 'the server is really gone');
    const state = await reloadGame(s.page);
    assert.equal(state.Status, 'OPTIONS');
    const manual = await s.page.evaluate(() => fetch('how-to-play.html').then((r) => r.text()));
    assert.match(manual, /<html/i);
    await shot(s.page, 'offline-1-start-screen');
  });
});

offlineSuite('a new build served replaces the kept one', (s) => {
  let first;
  s.step('the first build is kept', async () => {
    await openGame(s.page, s.server.url);
    first = await workerBuild(s.dir);
    await waitKept(s.page, 'the first build', (k) => k[first.cache]?.length === first.files.length);
  });

  s.step('the next start takes the new build and drops the old one', async () => {
    // A new build: its page changed, its worker stamped afresh as the web build does.
    const page = path.join(s.dir, 'index.html');
    await writeFile(page, (await readFile(page, 'utf8')).replace('</title>', '</title>\n<meta name="tf-build" content="later">'));
    await promisify(execFile)('python3', [path.join(WEB, 'stamp_worker.py'), s.dir, path.join(WEB, 'service-worker.js')]);
    const later = await workerBuild(s.dir);
    assert.notEqual(later.cache, first.cache);

    await reloadGame(s.page);
    const kept = await waitKept(s.page, 'the new build alone', (k) => Object.keys(k).join() === later.cache);
    assert.deepEqual(kept[later.cache], later.files);
    const keptPage = await s.page.evaluate(async (name) => (await (await caches.open(name)).match('index.html')).text(), later.cache);
    assert.match(keptPage, /tf-build/);
  });

  s.step('offline, the new build is the one that starts', async () => {
    await s.stop();
    await reloadGame(s.page);
    assert.equal(await s.page.evaluate(() => document.querySelector('meta[name="tf-build"]')?.content), 'later');
  });
});
