// An upright phone, by touch: the unit panel and the commands fold away at a tap, the map takes
// the screen where they stood (a tap there reaches the map), and a second tap brings them back.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import { controlAt, isOpen, openBattle, readState, shot, waitState } from './support/game.mjs';
import { UPRIGHT_PHONE, session } from './support/suite.mjs';

describe('folding the panels on an upright phone, by touch', () => {
  let server, page, fingers, barAt;
  const step = session(UPRIGHT_PHONE, (s) => ({ server, page, fingers } = s));

  step('the battle opens with the panels and a fingertip-tall fold button', async () => {
    const b = await openBattle(page, `${server.url}?seed=7`, (at) => fingers.tap(at));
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
