// Runs before the game starts: the saved data from IndexedDB, the launch options the page's
// address may carry, and the browser's rules for sound and hidden pages.

// Only a few plain options may come from the address; paths and scripts never do.
Module['arguments'] = (function () {
  var allowed = { stage: '--stage', lang: '--lang', seed: '--seed' };
  var args = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (allowed.hasOwnProperty(key) && /^[A-Za-z0-9_-]{1,32}$/.test(value)) args.push(allowed[key], value);
  });
  return args;
})();

// The data folder (SDL's preference path under /libsdl) lives in IndexedDB.
var gridloSyncing = false;
function gridloSyncToDisk() {
  if (gridloSyncing) return;
  gridloSyncing = true;
  FS.syncfs(false, function (error) {
    gridloSyncing = false;
    if (error) console.warn('Gridlo: saved data could not be stored: ' + error);
  });
}

Module['preRun'] = (Module['preRun'] || []).concat([function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('gridlo-saved-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Gridlo: saved data could not be read: ' + error);
    removeRunDependency('gridlo-saved-data');
  });
  // Files are written whole by rename, so a copy taken at any moment is old or new, never
  // half; this bounds what a crash of the browser can lose.
  setInterval(gridloSyncToDisk, 2000);
}]);

// A hidden page gets no animation frames, so the game's own pause never runs there: save
// straight from the page's events, then store the files.
function gridloPageHidden() {
  if (!runtimeInitialized) return;
  Module['_gridlo_page_hidden']();
  gridloSyncToDisk();
}
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') gridloPageHidden();
  else if (runtimeInitialized) Module['_gridlo_page_shown']();
});
window.addEventListener('pagehide', gridloPageHidden);

// Browsers start sound suspended and let only some events resume it.
function gridloResumeAudio() {
  if (typeof AL === 'undefined' || !AL.currentCtx) return;
  var context = AL.currentCtx.audioCtx;
  if (context && context.state === 'suspended') context.resume();
}
['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
  window.addEventListener(type, gridloResumeAudio, true);
});
