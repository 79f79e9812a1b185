// A battle in a desktop-sized page, by mouse: start it, select a unit by its figure, move it with
// two clicks on a hex, end the turn, save from the settings panel, reload the page and load the
// checkpoint back.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import {
  TURN_MS, cells, click, clickControl, commandsAfter, control, firstOpen, movesInView, openGame, pos,
  pressAndConfirm, readState, reloadGame, saveFromSettings, shot, startBattle, unitsInView, waitState,
} from './support/game.mjs';
import { DESKTOP, session } from './support/suite.mjs';

const { viewport } = DESKTOP;

describe('a battle in the browser, by mouse', () => {
  let server, page, saved;
  const step = session(DESKTOP, (s) => ({ server, page } = s));

  step('the page loads to the start screen', async () => {
    const s = await openGame(page, server.url);
    assert.equal(control(s, 'LoadBtn').on, false, 'nothing to load yet');
    assert.ok(await page.evaluate(() => window.tfFirstFrameMs > 0), 'the first frame time is set');
    // At Medium, the stored quality of a fresh store, the renderer's pass smooths the edges as on the
    // desktop; the canvas multisamples only where the desktop window would, at High.
    const multisampled = () => document.getElementById('canvas').getContext('webgl').getContextAttributes().antialias;
    assert.equal(await page.evaluate(multisampled), false);
    await shot(page, 'mouse-1-start-screen');
  });

  step('the start button starts a battle with a unit selected', async () => {
    await startBattle(page, await readState(page));
    await shot(page, 'mouse-2-battle');
  });

  let unit, cell, pulses;
  step('clicking a unit figure selects it', async () => {
    const s = await readState(page);
    const u = await firstOpen(page, unitsInView(s, viewport), (u) => pos(u.at), 'other side-1 unit');
    unit = u.i;
    await click(page, pos(u.at));
    await waitState(page, `unit ${unit} selected`, (s) => s.HotUnit === unit);
    await shot(page, 'mouse-3-unit-selected');
  });

  step('the first click on a hex marks it and the second moves there', async () => {
    const s = await readState(page);
    const from = s.units[unit].Cell;
    const target = await firstOpen(page, movesInView(s, from, viewport), (h) => pos(h.at), 'hex to move to');
    cell = target.Cell;
    pulses = s.pulses;
    const at = pos(target.at);
    await click(page, at);
    const marked = await waitState(page, `hex ${cell} marked`, (s) => s.ActHex === cell);
    assert.equal(marked.units[unit].Cell, from, 'one click does not move');
    await shot(page, 'mouse-4-hex-marked');
    await click(page, at);
    await waitState(page, `unit ${unit} in hex ${cell}`, (s) => s.units[unit].Cell === cell);
    await shot(page, 'mouse-5-unit-moved');
  });

  step('end turn passes to the next turn', async () => {
    // The player commands again once the pulse after the move has come and gone.
    const s = await waitState(page, "the player's next pulse", commandsAfter(pulses), TURN_MS);
    await pressAndConfirm(page, s, 'Btn_EndTurn');
    await waitState(page, `turn ${s.CurTurn + 1}`, (t) => t.CurTurn === s.CurTurn + 1, TURN_MS);
    const t = await waitState(page, 'the battle going on', (t) => t.Status === 'ACTIVE', TURN_MS);
    assert.ok(t.pulses > s.pulses, 'pulses went on');
    await shot(page, 'mouse-6-next-turn');
  });

  step('the settings panel saves the battle', async () => {
    saved = await saveFromSettings(page, 'Game Saved...', 'mouse-7-settings');
    await shot(page, 'mouse-8-saved');
  });

  step('after a reload the start screen loads the saved battle', async () => {
    const s = await reloadGame(page);
    assert.notDeepEqual(cells(s), cells(saved), 'a fresh page shows no battle yet');
    assert.equal(control(s, 'LoadBtn').on, true, 'the start screen offers the checkpoint');
    await clickControl(page, s, 'LoadBtn');
    const loaded = await waitState(page, 'loaded battle', (s) => s.Status === 'ACTIVE');
    assert.equal(loaded.CurTurn, saved.CurTurn);
    assert.equal(loaded.MissionType, saved.MissionType);
    assert.deepEqual(cells(loaded), cells(saved));
    assert.equal(loaded.units[unit].Cell, cell, 'the moved unit is where it went');
    await shot(page, 'mouse-9-loaded');
  });
});
