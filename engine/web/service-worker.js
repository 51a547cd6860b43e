// Keeps the game's files in the browser's cache, so a second visit starts at once and a
// visit without a connection still plays. The cache is named after the build: a new build
// makes a new worker (its text changes), which fills its own cache and drops the old one.
var GRIDLO_VERSION = '@GRIDLO_VERSION@';
var GRIDLO_CACHE = 'gridlo-' + GRIDLO_VERSION;
var GRIDLO_FILES = @GRIDLO_FILES@;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(GRIDLO_CACHE).then(function (cache) {
    // Checked with the server, never taken unchecked from the browser's own cache (which may
    // hold an older build's file); a file the page has just downloaded is only confirmed.
    return cache.addAll(GRIDLO_FILES.map(function (file) { return new Request(file, { cache: 'no-cache' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('gridlo-') === 0 && name !== GRIDLO_CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page's own files come from this build's cache; the page itself by its address
// without the options (?stage=, ?lang=) it may carry. Anything else goes to the network.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  var scope = new URL(self.registration.scope);
  if (url.pathname.indexOf(scope.pathname) !== 0) return;
  var file = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (request.mode === 'navigate') file = 'index.html';
  if (GRIDLO_FILES.indexOf(file) < 0) return;
  event.respondWith(caches.open(GRIDLO_CACHE).then(function (cache) {
    return cache.match(file).then(function (cached) { return cached || fetch(request); });
  }));
});
