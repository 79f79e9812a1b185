// An upright phone, by touch: the unit panel and the commands fold away at a tap, the map takes
// the screen where they stood (a tap there reaches the map), and a second tap brings them back.
import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';

import {
  Fingers, controlAt, isOpen, openGame, playersPulse, readState, shot, waitState,
} from './support/game.mjs';
import { steps } from './support/steps.mjs';
import { openSuite } from './support/suite.mjs';

const viewport = { width: 390, height: 844 };

describe('folding the panels on an upright phone, by touch', () => {
  let server, page, close, fingers, barAt;
  const step = steps();

  before(async () => {
    ({ server, page, close } = await openSuite({ viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true }));
    fingers = await Fingers.on(page);
  });
  after(() => close?.());

  step('the battle opens with the panels and a fingertip-tall fold button', async () => {
    const s = await openGame(page, `${server.url}?seed=7`);
    await fingers.tap(controlAt(s, 'Btn_Start'));
    const b = await waitState(page, "the player's first pulse", (t) => playersPulse(t) && t.HotUnit >= 0);
    assert.ok(b.controls.Btn_EndTurn, 'the commands are shown');
    assert.ok(b.controls.Btn_Fold[3] >= 39, `the fold button is ${b.controls.Btn_Fold[3]} points tall`);
    // A point inside the command bar, which the map should get once it has folded away.
    const [x, y, w, h] = b.controls.Btn_Attack;
    barAt = { x: x + w / 2, y: y + h / 2 };
    assert.equal(await isOpen(page, barAt), false, 'the command bar holds the pointer');
    await shot(page, 'fold-1-unfolded');
  });

  step('a tap folds the unit panel and the commands away', async () => {
    const s = await readState(page);
    await fingers.tap(controlAt(s, 'Btn_Fold'));
    const f = await waitState(page, 'the panels folded', (t) => !t.controls.Btn_EndTurn && !t.controls.Btn_Attack);
    assert.ok(f.controls.Btn_Fold && f.controls.Btn_NextUnit, 'the fold and stepping buttons stay');
    assert.ok(await isOpen(page, barAt), 'the map takes a press where the commands stood');
    await shot(page, 'fold-2-folded');
  });

  step('a second tap brings them back', async () => {
    const s = await readState(page);
    await fingers.tap(controlAt(s, 'Btn_Fold'));
    await waitState(page, 'the panels back', (t) => Boolean(t.controls.Btn_EndTurn && t.controls.Btn_Attack));
    await shot(page, 'fold-3-unfolded-again');
  });
});
