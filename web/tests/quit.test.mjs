// Quit in the browser leaves the page on a note, which an installed app (with no tab to close)
// must not be stuck on: the note offers the start screen again.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import { LOAD_MS, openGame, pressAndConfirm, shot, waitState } from './support/game.mjs';
import { DESKTOP, session } from './support/suite.mjs';

describe('quitting in the browser', () => {
  let server, page;
  const step = session(DESKTOP, (s) => ({ server, page } = s));

  step('ends on a note with a way back to the start screen', async () => {
    const s = await openGame(page, server.url);
    await pressAndConfirm(page, s, 'Btn_Quit');
    const again = page.locator('#again');
    await again.waitFor({ state: 'visible', timeout: LOAD_MS });
    assert.match(await page.locator('#closed').innerText(), /You may close this tab/);
    await shot(page, 'quit-1-note');
    await Promise.all([page.waitForEvent('load', { timeout: LOAD_MS }), again.click()]);
    await page.waitForFunction(() => document.body?.dataset.tfReady === '1', null, { timeout: LOAD_MS });
    const t = await waitState(page, 'the start screen again', (t) => t.Status === 'OPTIONS');
    assert.ok(t.controls.Btn_Start, 'Start is offered');
    assert.equal(await page.locator('#closed').isVisible(), false);
  });
});
