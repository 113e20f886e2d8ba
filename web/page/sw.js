// The service worker: the game plays offline after the first visit. The game's files are kept
// in a cache when the worker installs (the browser's own cache answers most of those requests,
// since the page has just loaded them); every later request goes to the network first, so an
// online player always gets one consistent version, and to the cache when there is no network.
'use strict';
var CACHE = 'rubblex';
var FILES = ['./', 'index.html', 'languages.js', 'page.js', 'page.css', 'manifest.webmanifest',
             'icon.png', 'rubblex.js', 'rubblex.wasm', 'rubblex.data'];

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    return cache.addAll(FILES);
  }).then(function() {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method != 'GET' || new URL(request.url).origin != location.origin) return;
  event.respondWith(fetch(request).then(function(response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(CACHE).then(function(cache) {
        cache.put(request, copy);
      });
    }
    return response;
  }).catch(function() {
    return caches.match(request, {ignoreSearch: true}).then(function(cached) {
      return cached || Response.error();
    });
  }));
});
