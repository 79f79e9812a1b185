// By mouse in a desktop-sized page: the attack preview names the target and its odds before the
// shot, the shot lands on the hex it named, and the battle log, opened and paged back, keeps the
// shot with the odds that were shown.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import {
  click, clickControl, control, controlAt, inView, nextFrames, openGame, pos, readState, settledAfter, shot,
  startBattle, waitState, TURN_MS,
} from './support/game.mjs';
import { DESKTOP, session } from './support/suite.mjs';

const { viewport } = DESKTOP;
// The fifth mission opens with the platoon in sight of the enemy.
const MISSION = 4;

// Picks option `index` of a drop-down, whichever side of it the list opens.
async function chooseOption(page, state, name, index, count) {
  const { rect } = control(state, name);
  await click(page, controlAt(state, name));
  const below = rect.y + rect.h * (count + 1) <= viewport.height || rect.y - rect.h * count < 0;
  const y = below ? rect.y + rect.h * (index + 1.5) : rect.y - rect.h * (count - index - 0.5);
  await click(page, { x: rect.x + rect.w / 2, y });
}

// With the pointer resting on Attack, what the preview says the shot would do.
async function attackPreview(page) {
  const s = await readState(page);
  const at = control(s, 'Btn_Attack');
  await page.mouse.move(at.x, at.y);
  await nextFrames(page, 4);
  return readState(page);
}

const canFire = (s) => control(s, 'Btn_Attack').on && /^Attack at \d{4}: /m.test(s.preview) && s.aimHex >= 0;

// Selects, in turn, each of the platoon's units in view until one can fire; null when none can.
async function shooter(page, tried) {
  let s = await attackPreview(page);
  if (!tried.has(s.HotUnit) && canFire(s)) return s;
  const units = s.units.map((u, i) => ({ ...u, i })).filter((u) => u.Side === 1 && u.Status > 0 && inView(u.at, viewport));
  for (const u of units) {
    if (tried.has(u.i)) continue;
    tried.add(u.i);
    await click(page, pos(u.at));
    s = await attackPreview(page);
    if (s.HotUnit === u.i && canFire(s)) return s;
  }
  return null;
}

describe('the attack preview and the battle log, by mouse', () => {
  let server, page;
  const step = session(DESKTOP, (s) => ({ server, page } = s));
  const tried = new Set();
  const shots = [];

  step('the fifth mission starts', async () => {
    const s = await openGame(page, `${server.url}?seed=4&quality=1`);
    await chooseOption(page, s, 'DD_Mission', MISSION, 7);
    await startBattle(page, await readState(page));
  });

  step('the preview names the target and the odds, and the shot lands there', async () => {
    const s = await shooter(page, tried);
    assert.ok(s, 'a unit of the platoon can fire');
    const target = s.units.findIndex((u) => u.Cell === s.aimHex);
    assert.ok(target >= 0 && s.units[target].Side === 2, 'the marker stands on an enemy');
    const odds = s.preview.split('\n').find((l) => l.startsWith('Eliminate '));
    assert.match(odds, /^Eliminate \d+%.* No effect \d+%$/);
    await shot(page, 'attack-1-preview');
    await page.mouse.down();
    await nextFrames(page);
    await page.mouse.up();
    // The shot is aimed as the command is given, before the computer's pulse can aim one of its own.
    const t = await waitState(page, 'the shot', (t) => t.pulsePending && / opens fire\.\.\.$/.test(t.lastReport));
    assert.equal(t.trgHex, s.aimHex, 'the shot is aimed at the hex the preview named');
    shots.push({ odds, pulses: s.pulses });
    await shot(page, 'attack-2-fired');
  });

  step('the log opens on the shot and its odds, and pages back and forth', async () => {
    // The log is read and paged only once every line of the shot has come in.
    let s = await waitState(page, "the player's next pulse", settledAfter(shots[0].pulses), TURN_MS);
    await clickControl(page, s, 'Btn_Log');
    s = await waitState(page, 'the log', (t) => t.log !== '');
    assert.match(s.log, / opens fire\.\.\.\n {3}odds shown: /, 'the shot is followed by its odds');
    assert.ok(s.log.includes(`odds shown: ${shots[0].odds}`), 'the odds are those the preview showed');
    await shot(page, 'log-1-open');
    // More shots until the log runs past one page.
    for (;;) {
      const newest = s.log;
      await clickControl(page, s, 'Btn_LogOlder');
      s = await readState(page);
      if (s.log !== newest) {
        await shot(page, 'log-2-older');
        await clickControl(page, s, 'Btn_LogNewer');
        s = await waitState(page, 'the newest page again', (t) => t.log === newest);
        break;
      }
      await clickControl(page, s, 'Btn_LogClose');
      const next = await shooter(page, tried);
      assert.ok(next, 'another unit can fire to fill the log');
      await page.mouse.down();
      await nextFrames(page);
      await page.mouse.up();
      s = await waitState(page, "the player's pulse after it", settledAfter(next.pulses), TURN_MS);
      await clickControl(page, s, 'Btn_Log');
      s = await waitState(page, 'the log', (t) => t.log !== '');
    }
  });
});
