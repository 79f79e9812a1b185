// A battle that outlives its page: the page is closed mid-turn, a new one offers "Continue", and
// Continue brings back the battle as the turn began.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import {
  TURN_MS, cells, click, clickControl, control, controlAt, openGame, playersPulse, pressAndConfirm, shot, waitState,
} from './support/game.mjs';
import { DESKTOP, session } from './support/suite.mjs';

describe('a battle that survives a closed page', () => {
  let server, page, atTurnStart;
  const step = session(DESKTOP, (s) => ({ server, page } = s));

  step('a fresh page has nothing to continue', async () => {
    const s = await openGame(page, `${server.url}?seed=23`);
    assert.equal(control(s, 'Btn_Continue').on, false);
    await clickControl(page, s, 'Btn_Start');
  });

  step('the second turn begins', async () => {
    const s = await waitState(page, "the player's pulse", playersPulse, TURN_MS);
    await pressAndConfirm(page, s, 'Btn_EndTurn');
    atTurnStart = await waitState(page, 'turn 2, the player to command', (t) => t.CurTurn === 2 && playersPulse(t), TURN_MS);
  });

  step('the page is closed mid-turn and a new one offers Continue', async () => {
    // Something of the new turn done, which is not kept: the slot holds the turn's start.
    await click(page, controlAt(atTurnStart, 'Btn_NextUnit'));
    const context = page.context();
    await page.close();
    page = await context.newPage();
    const s = await openGame(page, server.url);
    assert.equal(control(s, 'Btn_Continue').on, true, 'Continue is offered');
    assert.equal(control(s, 'LoadBtn').on, false, 'the checkpoint slot stayed empty');
    await shot(page, 'resume-1-continue-offered');
    await clickControl(page, s, 'Btn_Continue');
    const back = await waitState(page, 'the battle back', (t) => t.Status === 'ACTIVE');
    assert.equal(back.CurTurn, 2);
    assert.deepEqual(cells(back), cells(atTurnStart));
    assert.equal(back.CurCmndPts[1], atTurnStart.CurCmndPts[1]);
    await shot(page, 'resume-2-continued');
  });
});
