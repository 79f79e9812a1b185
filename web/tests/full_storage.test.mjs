// A save into a full localStorage says so and leaves the earlier checkpoint as it was: after a
// reload the battle loads as first saved, not as it stood at the failed save.
import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import {
  BUILD_DIR, cells, click, clickControl, openGame, pickMove, readState, shot, waitState,
} from './support/game.mjs';
import { serve } from './support/server.mjs';
import { steps } from './support/steps.mjs';

const viewport = { width: 1280, height: 720 };
const JUNK = 'junk-filler:';

// Fills the origin's storage with junk under keys of its own until not one more character fits;
// gives the number of junk keys.
function fillStorage(prefix) {
  let size = 1 << 20;
  let n = 0;
  while (size >= 1) {
    try {
      localStorage.setItem(prefix + n, 'x'.repeat(size));
      ++n;
    } catch {
      size = Math.floor(size / 2);
    }
  }
  return n;
}

function gameEntries(prefix) {
  const out = {};
  for (let i = 0; i < localStorage.length; ++i) {
    const k = localStorage.key(i);
    if (!k.startsWith(prefix)) out[k] = localStorage.getItem(k);
  }
  return out;
}

async function save(page, report) {
  await clickControl(page, await readState(page), 'Btn_Settings');
  const p = await waitState(page, 'settings panel', (s) => s.Status === 'PAUSED' && s.controls.Btn_Save);
  await clickControl(page, p, 'Btn_Save');
  return waitState(page, `"${report}"`, (s) => s.lastReport === report && s.Status === 'ACTIVE');
}

describe('saving into a full localStorage', () => {
  let server, browser, page;
  let first, stored;
  const step = steps();

  before(async () => {
    server = await serve(BUILD_DIR);
    browser = await launchChromium();
    page = await (await browser.newContext({ viewport })).newPage();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  step('a first save succeeds', async () => {
    await clickControl(page, await openGame(page, server.url), 'Btn_Start');
    await waitState(page, 'battle', (s) => s.Status === 'ACTIVE' && s.HotUnit >= 0);
    first = await save(page, 'Game Saved...');
    stored = await page.evaluate(gameEntries, JUNK);
    assert.ok(Object.keys(stored).length > 0, 'the checkpoint is in localStorage');
  });

  step('the battle changes after it', async () => {
    const s = await readState(page);
    const unit = s.HotUnit;
    const target = pickMove(s, s.units[unit].Cell, viewport);
    const at = { x: target.at[0], y: target.at[1] };
    await click(page, at);
    await waitState(page, `hex ${target.Cell} marked`, (s) => s.ActHex === target.Cell);
    await click(page, at);
    await waitState(page, `unit ${unit} moved`, (s) => s.units[unit].Cell === target.Cell);
  });

  step('a save into full storage fails and keeps the first checkpoint', async () => {
    const junk = await page.evaluate(fillStorage, JUNK);
    assert.ok(junk > 0, 'junk went in');
    const s = await save(page, 'Game could not be saved...');
    assert.notDeepEqual(cells(s), cells(first), 'the battle had changed since the first save');
    assert.deepEqual(await page.evaluate(gameEntries, JUNK), stored);
    await shot(page, 'storage-1-save-failed');
  });

  step('the first checkpoint still loads', async () => {
    await page.reload({ waitUntil: 'load' });
    await clickControl(page, await openGame(page, page.url()), 'LoadBtn');
    const loaded = await waitState(page, 'loaded battle', (s) => s.Status === 'ACTIVE');
    assert.equal(loaded.CurTurn, first.CurTurn);
    assert.deepEqual(cells(loaded), cells(first));
    await shot(page, 'storage-2-first-checkpoint-loaded');
  });
});
