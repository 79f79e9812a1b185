// The game on a phone-sized touch screen: taps start the battle and select a unit, two fingers
// spreading zoom the map in, one finger dragging pans it.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import {
  firstOpen, isOpen, openGame, pos, readState, shot, startBattle, unitsInView, waitState,
} from './support/game.mjs';
import { UPRIGHT_PHONE, session } from './support/suite.mjs';

const { viewport } = UPRIGHT_PHONE;

// A stretch of open map around the selected unit or down the middle of the screen, wide enough
// for two fingers.
async function mapPoint(page, state) {
  const hot = state.units[state.HotUnit]?.at;
  const centres = [0.5, 0.35, 0.65].map((k) => ({ x: viewport.width / 2, y: viewport.height * k }));
  if (hot) centres.unshift({ x: Math.min(Math.max(hot[0], 100), viewport.width - 100), y: hot[1] });
  for (const c of centres) {
    let open = true;
    for (const dx of [-90, 0, 90]) open = open && (await isOpen(page, { x: c.x + dx, y: c.y }));
    if (open) return c;
  }
  throw new Error('no open stretch of map to touch');
}

describe('a battle on a phone, by touch', () => {
  let server, page, fingers;
  const step = session(UPRIGHT_PHONE, (s) => ({ server, page, fingers } = s));

  step('a tap on start starts the battle', async () => {
    const s = await openGame(page, server.url);
    // Three pixels to the point: the map is drawn at a reduced scale and copied up, which a
    // multisampled canvas would only make slower; the map has a depth buffer of its own, so the
    // canvas needs none.
    const canvasHas = () => document.getElementById('canvas').getContext('webgl').getContextAttributes();
    const { antialias, depth } = await page.evaluate(canvasHas);
    assert.equal(antialias, false);
    assert.equal(depth, false);
    await shot(page, 'touch-1-start-screen');
    await startBattle(page, s, (at) => fingers.tap(at));
    await shot(page, 'touch-2-battle');
  });

  step('a tap on a unit figure selects it', async () => {
    const s = await readState(page);
    const u = await firstOpen(page, unitsInView(s, viewport), (u) => pos(u.at), 'other side-1 unit');
    const unit = u.i;
    await fingers.tap(pos(u.at));
    await waitState(page, `unit ${unit} selected`, (s) => s.HotUnit === unit);
    await shot(page, 'touch-3-unit-selected');
  });

  step('two fingers spreading zoom in', async () => {
    const s = await readState(page);
    assert.ok(s.camera, 'the state shows the camera');
    const c = await mapPoint(page, s);
    await fingers.gesture(
      [{ x: c.x - 30, y: c.y }, { x: c.x + 30, y: c.y }],
      [{ x: c.x - 90, y: c.y }, { x: c.x + 90, y: c.y }],
    );
    const z = await waitState(page, 'narrower view', (t) => t.camera.fov < s.camera.fov);
    assert.ok(z.camera.fov >= 10, 'the view stays within its bounds');
    await shot(page, 'touch-4-pinched');
  });

  step('one finger dragging pans the map', async () => {
    const s = await readState(page);
    const c = await mapPoint(page, s);
    await fingers.gesture([{ x: c.x + 80, y: c.y }], [{ x: c.x - 80, y: c.y }]);
    const t = await waitState(page, 'camera moved', (t) => t.camera.x !== s.camera.x || t.camera.z !== s.camera.z);
    assert.equal(t.camera.fov, s.camera.fov, 'a drag does not zoom');
    await shot(page, 'touch-5-panned');
  });
});
