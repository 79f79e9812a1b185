// The test server hands out the build's files with the types a browser insists on, and nothing
// outside the build folder.
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { resolveUnder, serve } from './support/server.mjs';

describe('the test server', () => {
  let root, server;
  before(async () => {
    root = await mkdtemp(path.join(os.tmpdir(), 'tf-serve-'));
    await writeFile(path.join(root, 'index.html'), '<!doctype html>');
    await writeFile(path.join(root, 'game.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
    await writeFile(path.join(root, 'game.js'), '1');
    server = await serve(root);
  });
  after(async () => {
    await server.close();
    await rm(root, { recursive: true, force: true });
  });

  it('serves each file with its type', async () => {
    for (const [name, type] of [
      ['', 'text/html; charset=utf-8'],
      ['game.wasm', 'application/wasm'],
      ['game.js?v=2', 'text/javascript; charset=utf-8'],
    ]) {
      const res = await fetch(server.url + name);
      assert.equal(res.status, 200, name);
      assert.equal(res.headers.get('content-type'), type, name);
    }
    assert.deepEqual([...new Uint8Array(await (await fetch(server.url + 'game.wasm')).arrayBuffer())], [0, 0x61, 0x73, 0x6d]);
  });

  it('refuses what is missing or outside the folder', async () => {
    for (const name of ['nothing.js', '..%2F..%2Fetc%2Fpasswd', '%E0%A4%A'])
      assert.equal((await fetch(server.url + name)).status, 404, name);
  });

  it('keeps every request path under the root', () => {
    const r = path.resolve('/srv/build');
    for (const [url, want] of [
      ['/', path.join(r, 'index.html')],
      ['/a/b.js', path.join(r, 'a/b.js')],
      ['/../../etc/passwd', path.join(r, 'etc/passwd')],
      ['/%2e%2e/%2e%2e/etc/passwd', path.join(r, 'etc/passwd')],
      ['/bad%zz', null],
    ])
      assert.equal(resolveUnder(r, url), want, url);
  });
});
