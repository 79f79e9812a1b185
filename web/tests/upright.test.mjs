// An upright phone (390 x 844 points), by touch: the map keeps at least half the screen's height
// with the panels shown and folded away, and the preview of a marked move leaves the selected
// unit and the hex it would move to in view.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import {
  controlAt, firstOpen, movesInView, nextFrames, openBattle, pos, readState, shot, waitState,
} from './support/game.mjs';
import { UPRIGHT_PHONE, session } from './support/suite.mjs';

const { viewport } = UPRIGHT_PHONE;

// The tallest run of rows across which the panels and controls shown cover at most a quarter of
// the width: the strip where the map is seen and played.
function mapStrip(state) {
  const rects = [...Object.values(state.panels), ...Object.values(state.controls)];
  let best = 0, run = 0;
  for (let y = 0; y < viewport.height; ++y) {
    let covered = 0;
    for (const [rx, ry, rw, rh] of rects) if (y + 0.5 >= ry && y + 0.5 < ry + rh) covered += rw;
    run = covered <= viewport.width / 4 ? run + 1 : 0;
    best = Math.max(best, run);
  }
  return best;
}

const inside = ([x, y, w, h], at) => at && at[0] >= x && at[0] < x + w && at[1] >= y && at[1] < y + h;

describe('the map on an upright phone, by touch', () => {
  let server, page, fingers;
  const step = session(UPRIGHT_PHONE, (s) => ({ server, page, fingers } = s));

  step('with the hints put away the map has half the height, panels shown or folded', async () => {
    const b = await openBattle(page, `${server.url}?seed=7`, (at) => fingers.tap(at));
    if (b.controls.Btn_HideHints) {
      await fingers.tap(controlAt(b, 'Btn_HideHints'));
      await waitState(page, 'the hints put away', (t) => !t.controls.Btn_HideHints);
    }
    await nextFrames(page, 3);
    const shown = mapStrip(await readState(page));
    assert.ok(shown >= viewport.height / 2, `unfolded the map has ${shown} of ${viewport.height} points`);
    await shot(page, 'upright-1-unfolded');
    await fingers.tap(controlAt(await readState(page), 'Btn_Fold'));
    const f = await waitState(page, 'the panels folded', (t) => !t.controls.Btn_EndTurn);
    const folded = mapStrip(f);
    assert.ok(folded >= viewport.height / 2, `folded the map has ${folded} of ${viewport.height} points`);
    await fingers.tap(controlAt(f, 'Btn_Fold'));
    await waitState(page, 'the panels back', (t) => Boolean(t.controls.Btn_EndTurn));
  });

  step("a marked move's preview leaves the unit and the hex in view", async () => {
    const s = await waitState(page, 'a selected unit with hexes to move to', (t) => t.moveTo.length > 1 && t.HotUnit >= 0);
    const unit = s.units[s.HotUnit];
    assert.ok(unit.at, 'the selected unit is on open map');
    const hex = await firstOpen(page, movesInView(s, unit.Cell, viewport), (h) => pos(h.at), 'hex to move to');
    await fingers.tap(pos(hex.at));
    const t = await waitState(page, 'the preview of the move', (t) => t.ActHex === hex.Cell && t.preview !== '');
    const box = t.panels.UIPnl_Preview;
    assert.ok(box, 'the preview panel is listed');
    assert.ok(!inside(box, unit.at), `the preview ${box} covers the unit at ${unit.at}`);
    assert.ok(!inside(box, hex.at), `the preview ${box} covers the hex at ${hex.at}`);
    await shot(page, 'upright-2-preview');
  });
});
