// Keeps the files of the game the browser has fetched, so that once opened it
// starts at once, with or without a network. The kept copy answers first; a
// new build is fetched in the background by its own worker (this file changes
// with every build) and takes over at the next start, so a start never waits
// on the server. The level pictures are kept apart from the build: they stay
// when a new build replaces the code.
var CACHE = 'kelvaro-@KELVARO_BUILD_ID@';
var PICTURES = 'kelvaro-pictures';
var CORE = ['./', 'index.html', 'index.js', 'index.wasm', 'index.data', 'pictures.json',
            'manifest.webmanifest', 'icon.svg', 'icon-192.png'];

self.addEventListener('install', function (event) {
  // cache: 'no-cache' asks the server whether the browser's own copy is current: what the page
  // has just fetched comes back as "not modified", not a second download, and an old build's
  // copy is replaced.
  event.waitUntil(caches.open(CACHE).then(function (c) {
    return c.addAll(CORE.map(function (u) { return new Request(u, { cache: 'no-cache' }); }));
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k !== CACHE && k !== PICTURES; }).map(function (k) {
      return caches.delete(k);
    }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  var store = url.pathname.indexOf('/pictures/') >= 0 ? PICTURES : CACHE;
  event.respondWith(caches.open(store).then(function (c) {
    return c.match(request, { ignoreSearch: true }).then(function (kept) {
      if (kept) return kept;
      return fetch(request).then(function (response) {
        if (response.ok) c.put(request, response.clone());
        return response;
      });
    });
  }).catch(function () { return Response.error(); }));
});
