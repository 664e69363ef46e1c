// The page's offline copy (written into the build by cmake/WebFinish.cmake). One build's files,
// each checked against its SHA-256, are kept in a cache named after that build; the page is
// then served from there, network or not. A new build installs beside the old one and takes
// over only when the page asks it to, at the start of a visit, before any file of the game is
// fetched; its first act is to drop the old build's cache. So a visit runs one build's files.
'use strict';

const BUILD = '@BUILD@';
const FILES = @FILES@; // name -> SHA-256, hex
const PREFIX = 'juggle-runner-';
const CACHE = PREFIX + BUILD;

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// The file as this build has it, or an error: a file of another build (the server was updated
// after this worker was fetched) fails the install, which the browser tries again later.
async function fetchOfThisBuild(name) {
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) {
    throw new Error(`${name}: HTTP ${response.status}`);
  }
  const body = await response.arrayBuffer();
  const digest = hex(await crypto.subtle.digest('SHA-256', body));
  if (digest !== FILES[name]) {
    throw new Error(`${name} is not the file of build ${BUILD}`);
  }
  const headers = new Headers(response.headers);
  // The cached body is the decoded one.
  headers.delete('Content-Encoding');
  headers.delete('Content-Length');
  return new Response(body, { status: 200, headers });
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const responses = await Promise.all(Object.keys(FILES).map(fetchOfThisBuild));
      const cache = await caches.open(CACHE);
      await Promise.all(Object.keys(FILES).map((name, i) => cache.put(name, responses[i])));
    })(),
  );
});

// The page asks a waiting build to take over (see shell.html); the first install needs no ask.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') {
    self.skipWaiting();
  }
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith(PREFIX) && name !== CACHE) {
          await caches.delete(name);
        }
      }
    })(),
  );
});

// The build's own files come from its cache, whatever their query (`index.html?seed=7`); any
// other request (an input script, a replay) goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') {
    return;
  }
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) {
    return;
  }
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!Object.hasOwn(FILES, name)) {
    return;
  }
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      return (await cache.match(name)) ?? fetch(request);
    })(),
  );
});
