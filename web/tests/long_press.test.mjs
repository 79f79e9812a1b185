// On a phone, by touch: a finger held on a unit's hex shows its card (the hex lines, the unit's
// panel lines and its base plate explained) and selects nothing; the next touch takes it away.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import {
  firstOpen, isOpen, nextFrames, openBattle, pos, readState, shot, unitsInView, waitState,
} from './support/game.mjs';
import { UPRIGHT_PHONE, session } from './support/suite.mjs';

const { viewport } = UPRIGHT_PHONE;

describe('a long press on a phone', () => {
  let server, page, fingers;
  const step = session(UPRIGHT_PHONE, (s) => ({ server, page, fingers } = s));

  step('the battle starts by a tap', async () => {
    await openBattle(page, `${server.url}?seed=11`, (at) => fingers.tap(at));
  });

  step("a finger held on a unit shows its card and selects nothing", async () => {
    const s = await readState(page);
    const u = await firstOpen(page, unitsInView(s, viewport), (u) => pos(u.at), 'other side-1 unit');
    await fingers.send('touchStart', [pos(u.at)]);
    await page.waitForTimeout(900);
    await nextFrames(page, 3);
    await fingers.send('touchEnd', []);
    const t = await waitState(page, 'the card', (t) => t.card !== '');
    assert.match(t.card, /^\/\/ Hex: \d{4} /, 'the hex line leads');
    assert.match(t.card, /\/\/ Status: /, "the unit's panel lines follow");
    assert.match(t.card, /\/\/ Ammunition: \d+ of \d+/);
    assert.match(t.card, /Base plates:\n> /, 'its plate is explained');
    assert.equal(t.HotUnit, s.HotUnit, 'the unit held is not selected');
    assert.equal(t.ActHex, s.ActHex, 'no hex is marked');
    await shot(page, 'long-press-1-card');
  });

  step('the next touch takes the card away', async () => {
    const s = await readState(page);
    const centres = [0.45, 0.35, 0.55, 0.6, 0.65].map((k) => ({ x: viewport.width / 2, y: viewport.height * k }));
    let spot = null;
    for (const c of centres) if (!spot && (await isOpen(page, c))) spot = c;
    assert.ok(spot, 'open map to touch');
    await fingers.send('touchStart', [spot]);
    const t = await waitState(page, 'the card gone', (t) => t.card === '');
    await fingers.send('touchEnd', []);
    assert.equal(t.HotUnit, s.HotUnit);
    await shot(page, 'long-press-2-gone');
  });
});
