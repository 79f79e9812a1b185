// The map camera in the browser: a wheel notch over a hex and a pinch about one keep that hex
// where it is on the screen, on a desktop and on a phone's three pixels to the point, and a held
// arrow key pans no further than the map's edge.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import {
  firstOpen, inView, nextFrames, openBattle, playersPulse, pos, readState, shot, waitState,
} from './support/game.mjs';
import { DESKTOP, UPRIGHT_PHONE, session } from './support/suite.mjs';

// The hexes the selected unit may move to lie on the ground, where a zoom is anchored.
const hexAt = (state, cell) => state.moveTo.find((h) => h.Cell === cell)?.at;

async function battle(page, url, press) {
  await openBattle(page, `${url}?seed=7`, press);
  return waitState(page, 'a selected unit with hexes to move to', (t) => playersPulse(t) && t.moveTo.length > 1);
}

// A hex in view, clear of every panel and away from the screen's middle, where a zoom about the
// middle would move it most; `room` points from the screen's sides, for fingers either side of it.
async function offCentreHex(page, state, viewport, room = 0) {
  const far = state.moveTo
    .filter((h) => inView(h.at, viewport) && h.at[0] >= room && h.at[0] <= viewport.width - room)
    .sort((a, b) => Math.abs(b.at[0] - viewport.width / 2) - Math.abs(a.at[0] - viewport.width / 2));
  return firstOpen(page, far, (h) => pos(h.at), 'hex to zoom about');
}

// The hex stays within a pixel or two (the summary rounds to whole points) while the view narrows.
function assertStayed(before, afterState, hex, what) {
  const now = hexAt(afterState, hex.Cell);
  assert.ok(afterState.camera.fov < before.camera.fov, `${what}: the view did not narrow`);
  assert.ok(now, `${what}: the hex left the list of moves`);
  assert.ok(Math.hypot(now[0] - hex.at[0], now[1] - hex.at[1]) <= 2.5, `${what}: the hex went from ${hex.at} to ${now}`);
}

describe('the map camera with a mouse and keys', () => {
  const { viewport } = DESKTOP;
  let server, page;
  const step = session(DESKTOP, (s) => ({ server, page } = s));

  step('a wheel notch zooms about the hex under the pointer', async () => {
    const s = await battle(page, server.url);
    const hex = await offCentreHex(page, s, viewport);
    await page.mouse.wheel(0, -100);
    const z = await waitState(page, 'the zoom', (t) => t.camera.fov !== s.camera.fov);
    await nextFrames(page, 3);
    assertStayed(s, await readState(page), hex, 'wheel');
    await shot(page, 'map-camera-1-wheel');
    assert.equal(z.camera.y, s.camera.y);
  });

  step('a held arrow key stops at the map\'s east edge', async () => {
    await page.mouse.move(viewport.width / 2, viewport.height / 2);
    await page.keyboard.down('ArrowRight');
    let last = await readState(page);
    for (let still = 0; still < 10;) {
      await nextFrames(page, 5);
      const now = await readState(page);
      still = now.camera.x === last.camera.x ? still + 1 : 0;
      last = now;
    }
    await page.keyboard.up('ArrowRight');
    // Hex centres end at x 46.5; the view's centre may go a row's pitch beyond, to 48.2.
    assert.ok(last.camera.x > 40 && last.camera.x < 48.3, `stopped at x ${last.camera.x}`);
    await shot(page, 'map-camera-2-east-edge');
  });
});

describe('the map camera on a phone, by touch', () => {
  const { viewport } = UPRIGHT_PHONE;
  let server, page, fingers;
  const step = session(UPRIGHT_PHONE, (s) => ({ server, page, fingers } = s));

  step('a pinch zooms about the hex between the fingers', async () => {
    const s = await battle(page, server.url, (at) => fingers.tap(at));
    const hex = await offCentreHex(page, s, viewport, 80);
    const [x, y] = hex.at;
    const d0 = 20, d1 = 70;
    await fingers.gesture([{ x: x - d0, y }, { x: x + d0, y }], [{ x: x - d1, y }, { x: x + d1, y }]);
    await nextFrames(page, 3);
    assertStayed(s, await readState(page), hex, 'pinch');
    await shot(page, 'map-camera-3-pinch');
  });
});
