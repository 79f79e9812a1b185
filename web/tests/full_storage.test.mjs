// A save into a full localStorage says so and leaves the earlier checkpoint as it was. The second
// battle has more units than the first, so its checkpoint needs more room than the one it would
// replace and cannot fit; after a reload the first battle still loads.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import {
  cells, choose, clickControl, openBattle, readState, reloadGame, saveFromSettings, shot, startBattle, waitState,
} from './support/game.mjs';
import { fillStorage } from './support/storage.mjs';
import { DESKTOP, session } from './support/suite.mjs';

const JUNK = 'junk-filler:';
const PLATOON = 1;

function gameEntries(junkPrefix) {
  const out = {};
  for (let i = 0; i < localStorage.length; ++i) {
    const k = localStorage.key(i);
    if (!k.startsWith(junkPrefix)) out[k] = localStorage.getItem(k);
  }
  return out;
}

describe('saving into a full localStorage', () => {
  let server, page, first;
  const step = session(DESKTOP, (s) => ({ server, page } = s));

  step('a squad battle saves', async () => {
    await openBattle(page, server.url);
    first = await saveFromSettings(page, 'Game Saved...', 'storage-1-settings');
  });

  step('a platoon battle saved into full storage says it could not be saved', async () => {
    const s = await reloadGame(page);
    await choose(page, s, 'DD_USTroopLvl', PLATOON);
    const battle = await startBattle(page, await readState(page));
    assert.ok(battle.units.length > first.units.length, 'a platoon brings more units than a squad');
    const junk = await page.evaluate(fillStorage, JUNK);
    assert.ok(junk > 0, 'junk went in');
    const stored = await page.evaluate(gameEntries, JUNK);
    assert.ok(Object.keys(stored).length > 0, 'the game keeps its store in localStorage');
    await saveFromSettings(page, 'Game could not be saved...', 'storage-2-settings-full');
    assert.deepEqual(await page.evaluate(gameEntries, JUNK), stored, 'the game left its stored value as it was');
    await shot(page, 'storage-3-save-failed');
  });

  step('the first checkpoint still loads', async () => {
    await clickControl(page, await reloadGame(page), 'LoadBtn');
    const loaded = await waitState(page, 'loaded battle', (s) => s.Status === 'ACTIVE');
    assert.equal(loaded.CurTurn, first.CurTurn);
    assert.deepEqual(cells(loaded), cells(first));
    await shot(page, 'storage-4-first-checkpoint-loaded');
  });
});
