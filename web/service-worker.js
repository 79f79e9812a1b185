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

// A file of this build: the browser's own copy where it has one (the page that registered the
// worker has just loaded the game's files), else the server's afresh.
async function fetchOfBuild(file, sha) {
  for (const cache of ['force-cache', 'reload']) {
    const response = await fetch(new Request(file, { cache }));
    if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
    if ((await digest(await response.clone().arrayBuffer())) === sha) return response;
  }
  throw new Error(`${file} is not of this build`);
}

// Every file checked against the build: a server caught halfway through an update must not leave
// a script of one build beside the code of another.
async function fill() {
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(Object.entries(BUILD.files).map(async ([file, sha]) => {
      await cache.put(file, await fetchOfBuild(file, sha));
    }));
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
