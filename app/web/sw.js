// The page's worker: it keeps this build's files, so that the game starts without a network
// after the first visit. A new build comes with a new worker (its build stamp differs): it
// fetches the new files, takes over at once and drops the old ones; the page in front keeps
// running what it loaded, and the next start is the new build.
const kBuild = '@PF_BUILD@';
const kCache = 'pixelforge-' + kBuild;
const kFiles = [
  'pixelforge.html', 'pixelforge.js', 'pixelforge.wasm', 'pixelforge.data',
  'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png',
];

self.addEventListener('install', (event) => {
  // Revalidated, not taken from the browser's cache unasked: the files of this build.
  event.waitUntil(caches.open(kCache)
      .then((c) => c.addAll(kFiles.map((f) => new Request(f, { cache: 'no-cache' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('pixelforge-') && k !== kCache)
                                      .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The build's files from the cache (the page's address options aside); anything else, and
  // a file the cache lacks, from the network.
  event.respondWith(caches.open(kCache)
      .then((c) => c.match(request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(request)));
});
