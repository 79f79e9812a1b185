// A stored value the game cannot read is copied aside under a key of its own and the start
// screen says where; a NUL or a lone surrogate inside a stored text survives a reload and the
// start-up save; and a damaged value too large to copy into what is left of the quota stays where it is.
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import { openGame, reloadGame, shot, waitState } from './support/game.mjs';
import { fillStorage } from './support/storage.mjs';
import { DESKTOP, session } from './support/suite.mjs';

const STORE = 'tanglefire:store';
const JUNK = 'junk-filler:';
const kept = (n) => `The stored settings and checkpoint could not be read; kept them as tanglefire:store.corrupt.${n} and started afresh`;

const get = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);
const put = (page, key, value) => page.evaluate(([k, v]) => localStorage.setItem(k, v), [key, value]);

describe('a stored value that cannot be read', () => {
  let server, page;
  const step = session(DESKTOP, (s) => ({ server, page } = s));

  step('is copied aside and the start screen says where', async () => {
    await openGame(page, server.url);
    await put(page, STORE, 'tanglefire-prefs 1\ni\tTF_GQ\t2\n');
    const s = await reloadGame(page);
    assert.equal(s.lastReport, kept(1));
    assert.equal(await get(page, `${STORE}.corrupt.1`), 'tanglefire-prefs 1\ni\tTF_GQ\t2\n');
    assert.match(await get(page, STORE), /^tanglefire-prefs 1\n/, 'the start-up save wrote a fresh store');
    // Each start-up line shows a second after the one before.
    await waitState(page, 'the warning on the report line', (t) => t.reportLine === `// ${kept(1)}`);
    await shot(page, 'damaged-1-start-screen-warning');
  });

  step('a second damaged value gets a key of its own', async () => {
    await put(page, STORE, 'damaged\u0000twice');
    const s = await reloadGame(page);
    assert.equal(s.lastReport, kept(2));
    assert.equal(await get(page, `${STORE}.corrupt.2`), 'damaged\u0000twice');
    assert.equal(await get(page, `${STORE}.corrupt.1`), 'tanglefire-prefs 1\ni\tTF_GQ\t2\n');
  });

  step('a NUL and lone surrogates inside stored texts survive the reload and the start-up save', async () => {
    const texts = [
      's\tTF_Note\tbefore\u0000after\n',
      's\tTF_Lone\ta high \uD800 alone, a low \uDC00 alone, a pair \uD83D\uDE00 and a high at the end \uDBFF\n',
    ];
    await put(page, STORE, `tanglefire-prefs 1\ni\tTF_GQ\t0\n${texts.join('')}end\t3\n`);
    const s = await reloadGame(page);
    assert.equal(s.lastReport, 'Tanglefire: VietNam', 'read as a whole store, no warning');
    const stored = await get(page, STORE);
    assert.match(stored, /\ni\tTF_SND\t1\n/, 'the start-up save rewrote the store');
    for (const text of texts) assert.ok(stored.includes(text), JSON.stringify(stored));
    assert.match(stored, /\ni\tTF_GQ\t0\n/);
  });

  step('a damaged value larger than the room left stays where it is', async () => {
    await page.evaluate(() => {
      for (const k of Object.keys(localStorage)) if (k.startsWith('tanglefire:store.corrupt')) localStorage.removeItem(k);
    });
    const big = 'damaged:' + 'd'.repeat(1 << 20);
    await put(page, STORE, big);
    assert.ok((await page.evaluate(fillStorage, JUNK)) > 0, 'junk went in');
    const s = await reloadGame(page);
    assert.match(s.lastReport, /no room to set them aside; they are left as they are and nothing will be saved/);
    assert.equal(await get(page, STORE), big, 'the start-up saves did not replace it');
    await waitState(page, 'the warning on the report line', (t) => t.reportLine === `// ${s.lastReport}`);
    await shot(page, 'damaged-2-no-room-warning');
  });
});
