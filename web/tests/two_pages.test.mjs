// Two pages of the game on one origin's storage, saving in turn: each keeps what the other stored.
// The second page's start screen learns of the first page's save without a reload.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import {
  cells, choose, clickControl, control, openBattle, openGame, readState, reloadGame, saveFromSettings, shot, waitState,
} from './support/game.mjs';
import { DESKTOP, session } from './support/suite.mjs';

const LOW = 0;
const stored = () => localStorage.getItem('tanglefire:store') ?? '';

describe('two pages on one storage', () => {
  let server, first, second, saved;
  const step = session(DESKTOP, (s) => ({ server, page: first } = s));

  step('the second page opens first, with nothing to load', async () => {
    second = await first.context().newPage();
    const s = await openGame(second, `${server.url}?seed=5`);
    assert.equal(control(s, 'LoadBtn').on, false);
  });

  step('the first page saves a battle, and the second offers Load at once', async () => {
    await openBattle(first, `${server.url}?seed=6`);
    saved = await saveFromSettings(first, 'Game Saved...', 'two-pages-1-first-saves');
    const s = await waitState(second, 'Load offered', (t) => control(t, 'LoadBtn').on);
    assert.equal(s.Status, 'OPTIONS');
    await shot(second, 'two-pages-2-second-offers-load');
  });

  step("the second page's Graphics choice keeps the first page's checkpoint", async () => {
    const before = (await second.evaluate(stored)).length;
    await choose(second, await readState(second), 'DD_Quality', LOW);
    const after = await second.evaluate(stored);
    assert.ok(after.length >= before, `the store went from ${before} to ${after.length} characters`);
    assert.match(after, /\ti\tTF_GQ\t0\n|\ni\tTF_GQ\t0\n/, 'the choice is stored');
  });

  step('the first page saves again over it, and the choice stays', async () => {
    saved = await saveFromSettings(first, 'Game Saved...', 'two-pages-3-first-saves-again');
    assert.match(await first.evaluate(stored), /\ni\tTF_GQ\t0\n/);
  });

  step('either page, reloaded, loads the battle as the first page saved it', async () => {
    for (const page of [second, first]) {
      await clickControl(page, await reloadGame(page), 'LoadBtn');
      const back = await waitState(page, 'the battle loaded', (t) => t.Status === 'ACTIVE');
      assert.equal(back.CurTurn, saved.CurTurn);
      assert.deepEqual(cells(back), cells(saved));
    }
    await shot(second, 'two-pages-4-second-loads');
  });
});
