// The mission list on the screens where it once ran off the bottom: it opens within the page and
// its last missions ("Darkhorse Down", "MAC-V-SOG Recondo") are reached and chosen, by a finger's
// drag on phones held either way and by the wheel and the keys in a small laptop window.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import { click, controlAt, nextFrames, openGame, readState, shot, waitState } from './support/game.mjs';
import { UPRIGHT_PHONE, phone, session } from './support/suite.mjs';

const LAST = 6;  // "MAC-V-SOG Recondo"
const DARKHORSE = 5;

function assertRowsInside(s, viewport, what) {
  assert.ok(s.list && s.list.rows.length > 0, `${what}: no list open`);
  for (const [i, x, y, w, h] of s.list.rows)
    assert.ok(x >= 0 && y >= 0 && x + w <= viewport.width && y + h <= viewport.height,
      `${what}: row ${i} at ${[x, y, w, h]} leaves the page`);
}

const rowOf = (s, i) => s.list?.rows.find((r) => r[0] === i);
const middle = ([, x, y, w, h]) => ({ x: x + w / 2, y: y + h / 2 });

async function openMissions(page, press) {
  await press(controlAt(await readState(page), 'DD_Mission'));
  return waitState(page, 'the mission list open', (t) => t.list?.name === 'DD_Mission');
}

for (const [what, viewport] of [['upright', UPRIGHT_PHONE.viewport], ['sideways', { width: 844, height: 390 }]]) {
  describe(`the mission list on a phone held ${what}, by touch`, () => {
    let server, page, fingers;
    const step = session(phone(viewport), (s) => ({ server, page, fingers } = s));

    step('opens within the page, and a drag brings the last missions to a tap', async () => {
      await openGame(page, server.url);
      let s = await openMissions(page, (at) => fingers.tap(at));
      assertRowsInside(s, viewport, 'opened');
      await shot(page, `lists-${what}-1-open`);
      for (let tries = 0; !rowOf(s, LAST) && tries < 8; ++tries) {
        const rows = s.list.rows;
        const from = middle(rows[rows.length - 1]), to = middle(rows[0]);
        await fingers.gesture([from], [to]);
        s = await readState(page);
        assert.equal(s.list?.name, 'DD_Mission', 'a drag on the list keeps it open');
      }
      assertRowsInside(s, viewport, 'scrolled');
      assert.ok(rowOf(s, LAST), 'the last mission came into view');
      await shot(page, `lists-${what}-2-scrolled`);
      await fingers.tap(middle(rowOf(s, LAST)));
      const t = await waitState(page, 'the last mission chosen', (t) => t.list === null && t.MissionType === LAST);
      assert.equal(t.MissionType, LAST);
    });
  });
}

describe('the mission list in a 1024 x 600 window, by wheel and keys', () => {
  const viewport = { width: 1024, height: 600 };
  let server, page;
  const step = session({ viewport }, (s) => ({ server, page } = s));

  step('the wheel scrolls it and the keys choose', async () => {
    await openGame(page, server.url);
    let s = await openMissions(page, (at) => click(page, at));
    assertRowsInside(s, viewport, 'opened');
    const first = s.list.rows[0][0];
    await page.mouse.move(middle(s.list.rows[0]).x, middle(s.list.rows[0]).y);
    for (let k = 0; k < 8; ++k) await page.mouse.wheel(0, 100);
    await nextFrames(page, 3);
    s = await readState(page);
    assertRowsInside(s, viewport, 'wheeled');
    assert.ok(s.list.rows[0][0] >= first, 'the wheel down shows later rows');
    assert.ok(rowOf(s, LAST), 'the wheel brought the last mission into view');
    await page.keyboard.press('End');
    await page.keyboard.press('ArrowUp');
    await nextFrames(page, 2);
    assert.equal((await readState(page)).list.lit, DARKHORSE);
    await page.keyboard.press('Enter');
    const t = await waitState(page, 'Darkhorse Down chosen', (t) => t.list === null && t.MissionType === DARKHORSE);
    assert.equal(t.Status, 'OPTIONS', 'Enter in the list does not start the battle');
    await shot(page, 'lists-laptop-chosen');
  });
});
