// The game on a phone-sized touch screen: taps start the battle and select a unit, two fingers
// spreading zoom the map in, one finger dragging pans it.
import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import {
  BUILD_DIR, Fingers, controlAt, openGame, overControl, pickUnit, readState, shot, unitAt, waitState,
} from './support/game.mjs';
import { serve } from './support/server.mjs';
import { steps } from './support/steps.mjs';

const viewport = { width: 390, height: 844 };

// Around a point of the map that no control covers, so the gesture lands on the map.
function mapPoint(state) {
  const candidates = [unitAt(state, state.HotUnit), { x: viewport.width / 2, y: viewport.height / 2 }];
  for (let y = 0.3; y <= 0.7; y += 0.1) candidates.push({ x: viewport.width / 2, y: viewport.height * y });
  const clear = (p) => [-90, 0, 90].every((dx) => !overControl(state, [p.x + dx, p.y]));
  const p = candidates.find((c) => c.x > 100 && c.x < viewport.width - 100 && clear(c));
  if (!p) throw new Error('no open stretch of map to touch');
  return p;
}

describe('a battle on a phone, by touch', () => {
  let server, browser, page, fingers;
  const step = steps();

  before(async () => {
    server = await serve(BUILD_DIR);
    browser = await launchChromium();
    const context = await browser.newContext({ viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    page = await context.newPage();
    fingers = await Fingers.on(page);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  step('a tap on start starts the battle', async () => {
    const s = await openGame(page, server.url);
    await shot(page, 'touch-1-start-screen');
    await fingers.tap(controlAt(s, 'Btn_Start'));
    await waitState(page, 'battle', (s) => s.Status === 'ACTIVE' && s.HotUnit >= 0);
    await shot(page, 'touch-2-battle');
  });

  step('a tap on a unit figure selects it', async () => {
    const s = await readState(page);
    const unit = pickUnit(s, viewport);
    await fingers.tap(unitAt(s, unit));
    await waitState(page, `unit ${unit} selected`, (s) => s.HotUnit === unit);
    await shot(page, 'touch-3-unit-selected');
  });

  step('two fingers spreading zoom in', async () => {
    const s = await readState(page);
    assert.ok(s.camera, 'the state shows the camera');
    const c = mapPoint(s);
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
    const c = mapPoint(s);
    await fingers.gesture([{ x: c.x + 80, y: c.y }], [{ x: c.x - 80, y: c.y }]);
    const t = await waitState(page, 'camera moved', (t) => t.camera.x !== s.camera.x || t.camera.z !== s.camera.z);
    assert.equal(t.camera.fov, s.camera.fov, 'a drag does not zoom');
    await shot(page, 'touch-5-panned');
  });
});
