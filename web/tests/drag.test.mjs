// A drag pans the map and presses no hex: with a hex marked for the selected unit to move to, a
// drag that starts on that hex (by mouse, or by finger on a phone) leaves the unit where it was.
// On a phone the tap that puts a long press's card away is spent on the card too.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import {
  click, firstOpen, movesInView, nextFrames, openBattle, playersPulse, pos, readState, shot, waitState,
} from './support/game.mjs';
import { DESKTOP, UPRIGHT_PHONE, session } from './support/suite.mjs';

// Marks a hex to move to by one press and gives the state with it marked.
async function markHex(page, viewport, press) {
  const s = await waitState(page, 'a selected unit with hexes to move to', (t) => playersPulse(t) && t.moveTo.length > 1);
  const from = s.units[s.HotUnit].Cell;
  const target = await firstOpen(page, movesInView(s, from, viewport), (h) => pos(h.at), 'hex to move to');
  await press(pos(target.at));
  const marked = await waitState(page, `hex ${target.Cell} marked`, (t) => t.ActHex === target.Cell);
  return { marked, at: pos(target.at), cell: target.Cell, unit: s.HotUnit, from };
}

function assertStill(t, m, what) {
  assert.equal(t.units[m.unit].Cell, m.from, `${what}: the unit moved`);
  assert.equal(t.HotUnit, m.unit, `${what}: the selection changed`);
  assert.equal(t.pulsePending, false, `${what}: a command was given`);
}

describe('a drag from the marked hex, by mouse', () => {
  const { viewport } = DESKTOP;
  let server, page;
  const step = session(DESKTOP, (s) => ({ server, page } = s));

  step('pans the map and leaves the unit where it is', async () => {
    await openBattle(page, `${server.url}?seed=7`);
    const m = await markHex(page, viewport, (at) => click(page, at));
    await page.mouse.move(m.at.x, m.at.y);
    await nextFrames(page);
    await page.mouse.down();
    await nextFrames(page);
    for (let k = 1; k <= 6; ++k) {
      await page.mouse.move(m.at.x - 25 * k, m.at.y);
      await nextFrames(page);
    }
    await page.mouse.up();
    await nextFrames(page, 6);
    const t = await readState(page);
    assert.ok(t.camera.x > m.marked.camera.x, 'dragging left moves the view east');
    assertStill(t, m, 'a drag');
    assert.equal(t.ActHex, m.cell, 'the mark stays');
    await shot(page, 'drag-1-mouse-panned');
  });
});

describe('a drag from the marked hex, by finger', () => {
  const { viewport } = UPRIGHT_PHONE;
  let server, page, fingers;
  const step = session(UPRIGHT_PHONE, (s) => ({ server, page, fingers } = s));
  let m;

  step("the tap that puts a long press's card away does not press the marked hex", async () => {
    await openBattle(page, `${server.url}?seed=7`, (at) => fingers.tap(at));
    m = await markHex(page, viewport, (at) => fingers.tap(at));
    await fingers.send('touchStart', [m.at]);
    await page.waitForTimeout(900);
    await nextFrames(page, 3);
    await fingers.send('touchEnd', []);
    await waitState(page, 'the card', (t) => t.card !== '');
    await fingers.tap(m.at);
    await waitState(page, 'the card gone', (t) => t.card === '');
    await nextFrames(page, 6);
    const t = await readState(page);
    assertStill(t, m, 'the tap on the card');
    assert.equal(t.ActHex, m.cell, 'the mark stays');
    await shot(page, 'drag-2-card-put-away');
  });

  step('pans the map and leaves the unit where it is', async () => {
    const to = { x: m.at.x > viewport.width / 2 ? m.at.x - 120 : m.at.x + 120, y: m.at.y };
    await fingers.gesture([m.at], [to]);
    await nextFrames(page, 6);
    const t = await readState(page);
    assert.notEqual(t.camera.x, m.marked.camera.x, 'the view moved');
    assertStill(t, m, 'a drag');
    await shot(page, 'drag-3-finger-panned');
  });
});
