// The Saves screen in the browser: a battle saved into a slot outlives a reload and loads back;
// a save exported as a download comes back through the file picker into the next slot, and a
// damaged file dropped on the page is refused with nothing stored changed. A full quota loses no
// earlier save. The screen is also shown on an upright phone.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { describe } from 'node:test';

import {
  cells, clickControl, control, openBattle, openGame, playersPulse, readState, reloadGame, shot, waitState, TURN_MS,
} from './support/game.mjs';
import { fillStorage } from './support/storage.mjs';
import { DESKTOP, UPRIGHT_PHONE, session } from './support/suite.mjs';

const rowWith = (s, text) => s.saveRows.findIndex((t) => t.includes(text)) + 1;

function savesInStorage() {
  const out = {};
  for (let i = 0; i < localStorage.length; ++i) {
    const k = localStorage.key(i);
    if (k.startsWith('tanglefire:saves.')) out[k] = localStorage.getItem(k);
  }
  return out;
}

async function openSaves(page, s, button) {
  await clickControl(page, s, button);
  return waitState(page, 'the Saves screen', (t) => t.controls.Btn_SavesClose && t.saveRows[0] !== '');
}

async function chooseRow(page, s, text) {
  const row = rowWith(s, text);
  assert.ok(row > 0, `a row with "${text}" in ${JSON.stringify(s.saveRows)}`);
  await clickControl(page, s, `Btn_SaveRow${row}`);
  return waitState(page, `"${text}" chosen`, (t) => t.saveRows[row - 1].startsWith('\u00bb'));
}

describe('saves in the browser', () => {
  let server, page, saved, exported;
  const step = session({ ...DESKTOP, acceptDownloads: true }, (s) => ({ server, page } = s));

  step('a battle saves into slot 1 from the settings panel', async () => {
    await openBattle(page, `${server.url}?seed=29`);
    saved = await waitState(page, "the player's pulse", playersPulse, TURN_MS);
    await clickControl(page, saved, 'Btn_Settings');
    let s = await waitState(page, 'settings panel', (t) => t.Status === 'PAUSED' && t.controls.Btn_SettingsSaves);
    s = await openSaves(page, s, 'Btn_SettingsSaves');
    s = await chooseRow(page, s, 'Slot 1: empty');
    await clickControl(page, s, 'Btn_SaveHere');
    s = await waitState(page, 'the save said', (t) => t.saves.startsWith('Saved as'));
    assert.ok(s.saveRows[rowWith(s, 'Slot 1:') - 1].includes('Turn 1'), JSON.stringify(s.saveRows));
    await shot(page, 'saves-1-saved-wide');
  });

  step('after a reload the slot loads the battle back', async () => {
    let s = await openSaves(page, await reloadGame(page), 'Btn_Saves');
    s = await chooseRow(page, s, 'Slot 1: Search and Destroy');
    await shot(page, 'saves-2-after-reload');
    await clickControl(page, s, 'Btn_SaveLoad');
    const back = await waitState(page, 'the battle loaded', (t) => t.Status === 'ACTIVE');
    assert.equal(back.CurTurn, saved.CurTurn);
    assert.deepEqual(cells(back), cells(saved));
  });

  step('an exported save comes back through the file picker into slot 2', async () => {
    let s = await openSaves(page, await reloadGame(page), 'Btn_Saves');
    s = await chooseRow(page, s, 'Slot 1: Search and Destroy');
    const download = page.waitForEvent('download');
    await clickControl(page, s, 'Btn_SaveExport');
    const file = await download;
    assert.match(file.suggestedFilename(), /^tanglefire-Search-and-Destroy-turn-1-\d{8}-\d{4}\.tfsave$/);
    exported = await readFile(await file.path());
    s = await waitState(page, 'the export said', (t) => t.saves.startsWith('Exported to'));
    const chooser = page.waitForEvent('filechooser');
    await clickControl(page, s, 'Btn_SaveImport');
    await (await chooser).setFiles({ name: 'travelled.tfsave', mimeType: 'application/octet-stream', buffer: exported });
    s = await waitState(page, 'the import said', (t) => t.saves.includes('into slot 2'));
    assert.ok(s.saveRows[rowWith(s, 'Slot 2:') - 1].includes('Search and Destroy'));
    const stored = await page.evaluate(savesInStorage);
    assert.equal(stored['tanglefire:saves.slot-02.tfsave'], exported.toString('utf8'));
    await shot(page, 'saves-3-imported');
  });

  step('a damaged file dropped on the page is refused and changes nothing', async () => {
    const before = await page.evaluate(savesInStorage);
    const damaged = exported.toString('utf8').replace(/GS_CRT\t\d+/, 'GS_CRT\tx');
    await page.evaluate((text) => {
      const dt = new DataTransfer();
      dt.items.add(new File([text], 'damaged.tfsave'));
      window.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
    }, damaged);
    await waitState(page, 'the refusal', (t) => t.saves === 'damaged.tfsave: This save is damaged and cannot be loaded. Nothing was changed.');
    assert.deepEqual(await page.evaluate(savesInStorage), before);
    await shot(page, 'saves-4-damaged-refused');
  });

  step('with the quota used up a save says so and every earlier save stays', async () => {
    await openBattle(page, `${server.url}?seed=29`);
    await clickControl(page, await waitState(page, "the player's pulse", playersPulse, TURN_MS), 'Btn_Settings');
    let s;
    s = await waitState(page, 'settings panel', (t) => t.Status === 'PAUSED' && t.controls.Btn_SettingsSaves);
    s = await openSaves(page, s, 'Btn_SettingsSaves');
    s = await chooseRow(page, s, 'Slot 3: empty');
    const before = await page.evaluate(savesInStorage);
    assert.ok((await page.evaluate(fillStorage, 'junk-filler:')) > 0);
    await clickControl(page, s, 'Btn_SaveHere');
    await waitState(page, 'the refusal', (t) => t.saves.startsWith('Not saved: there is no room'));
    assert.deepEqual(await page.evaluate(savesInStorage), before);
    await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('junk-filler:')).forEach((k) => localStorage.removeItem(k)));
    await shot(page, 'saves-5-quota-full');
  });
});

describe('the Saves screen on an upright phone', () => {
  let server, page;
  const step = session(UPRIGHT_PHONE, (s) => ({ server, page } = s));

  step('shows its rows and commands within the screen', async () => {
    const s = await openSaves(page, await openGame(page, server.url), 'Btn_Saves');
    for (const name of ['Btn_SaveRow1', 'Btn_SaveLoad', 'Btn_SaveImport', 'Btn_SavesClose']) {
      const r = control(s, name).rect;
      assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.w <= 391 && r.y + r.h <= 845, `${name} on screen: ${JSON.stringify(r)}`);
    }
    await shot(page, 'saves-6-phone');
  });
});
