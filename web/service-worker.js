// Keeps the game's files so that it starts with the network gone. The web build writes the
// finished worker as sw.js: BUILD names each file with its SHA-256, and its name comes from them,
// so a new build is a new worker with a cache of its own.
'use strict';

const BUILD = /* build */ { name: 'unbuilt', files: {} } /* build */;
const CACHE = 'tanglefire-' + BUILD.name;
const OURS = 'tanglefire-';

async function digest(buffer) {
  const bytes = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
}

// What the first visit downloaded, kept aside for this worker by the page.
const STAGED = 'tanglefire-staged';

// A file of this build: the copy the page staged where it is one, else the server's afresh.
async function fetchOfBuild(file, sha) {
  const staged = await caches.open(STAGED).then((c) => c.match(file)).catch(() => undefined);
  if (staged && (await digest(await staged.clone().arrayBuffer())) === sha) return staged;
  const response = await fetch(new Request(file, { cache: 'reload' }));
  if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
  if ((await digest(await response.clone().arrayBuffer())) !== sha) throw new Error(`${file} is not of this build`);
  return response;
}

// Every file checked against the build: a server caught halfway through an update must not leave
// a script of one build beside the code of another. The staged copies go before the cache fills,
// so a full cache is the only one of ours.
async function fill() {
  const cache = await caches.open(CACHE);
  try {
    const got = await Promise.all(Object.entries(BUILD.files).map(async ([file, sha]) => [file, await fetchOfBuild(file, sha)]));
    await caches.delete(STAGED);
    await Promise.all(got.map(([file, response]) => cache.put(file, response)));
  } catch (e) {
    await caches.delete(CACHE);
    throw e;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith(OURS) && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The build's own files come from the cache, whatever the query (?seed=…); anything else from
// the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope).pathname;
  if (!url.pathname.startsWith(scope)) return;
  const file = url.pathname.slice(scope.length) || 'index.html';
  if (!Object.hasOwn(BUILD.files, file)) return;
  event.respondWith((async () => {
    const kept = await caches.open(CACHE).then((cache) => cache.match(file, { ignoreSearch: true }));
    return kept ?? fetch(request);
  })());
});
