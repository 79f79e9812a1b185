// A phone held on its side (844 x 390 points, three pixels to the point), played by touch: the
// start screen and the battle's controls are all on screen and a fingertip tall, and a turn is
// played through: a unit selected, moved by two taps on a hex, and the turn ended.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import {
  TURN_MS, commandsAfter, firstOpen, movesInView, openGame, playersPulse, pos, pressAndConfirm, readState, shot,
  startBattle, unitsInView, waitState,
} from './support/game.mjs';
import { phone, session } from './support/suite.mjs';

const viewport = { width: 844, height: 390 };

// Every control shown is inside the page, at least 40 points tall, and clear of every other.
function assertFingerSized(state, what) {
  const rects = Object.entries(state.controls).map(([name, [x, y, w, h]]) => ({ name, x, y, w, h }));
  assert.ok(rects.length > 0, `${what}: no controls`);
  for (const r of rects) {
    // The summary counts the whole pixels inside a control, so 40 points may read as 39.
    assert.ok(r.h >= 39, `${what}: ${r.name} is ${r.h} points tall`);
    assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.w <= viewport.width && r.y + r.h <= viewport.height,
      `${what}: ${r.name} leaves the screen`);
  }
  for (let i = 0; i < rects.length; ++i)
    for (let j = i + 1; j < rects.length; ++j) {
      const a = rects[i], b = rects[j];
      const apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      assert.ok(apart, `${what}: ${a.name} and ${b.name} overlap`);
    }
}

describe('a battle on a phone held sideways, by touch', () => {
  let server, page, fingers, unit, pulses;
  const step = session(phone(viewport), (s) => ({ server, page, fingers } = s));

  step('the start screen fits and a tap on start starts the battle', async () => {
    const s = await openGame(page, `${server.url}?seed=7`);
    assertFingerSized(s, 'start screen');
    await shot(page, 'landscape-1-start-screen');
    const b = await startBattle(page, s, (at) => fingers.tap(at));
    assertFingerSized(b, 'battle');
    await shot(page, 'landscape-2-battle');
  });

  step('a tap selects a unit and two taps on a hex move it there', async () => {
    const s = await readState(page);
    const u = await firstOpen(page, unitsInView(s, viewport), (u) => pos(u.at), 'other side-1 unit');
    unit = u.i;
    await fingers.tap(pos(u.at));
    const sel = await waitState(page, `unit ${unit} selected`, (t) => t.HotUnit === unit && t.moveTo.length > 0);
    const from = sel.units[unit].Cell;
    const hex = await firstOpen(page, movesInView(sel, from, viewport), (h) => pos(h.at), 'hex to move to');
    pulses = sel.pulses;
    await fingers.tap(pos(hex.at));
    await waitState(page, `hex ${hex.Cell} marked`, (t) => t.ActHex === hex.Cell);
    await fingers.tap(pos(hex.at));
    await waitState(page, `unit ${unit} in hex ${hex.Cell}`, (t) => t.units[unit].Cell === hex.Cell);
    await shot(page, 'landscape-3-moved');
  });

  step('End Turn, answered yes by a tap, passes to the next turn', async () => {
    const s = await waitState(page, "the player's next pulse", commandsAfter(pulses), TURN_MS);
    await pressAndConfirm(page, s, 'Btn_EndTurn', (at) => fingers.tap(at));
    await waitState(page, `turn ${s.CurTurn + 1}`, (t) => t.CurTurn === s.CurTurn + 1 && playersPulse(t), TURN_MS);
    await shot(page, 'landscape-4-next-turn');
  });
});
