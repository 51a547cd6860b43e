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

// The data folder (SDL's preference path under /libsdl) lives in IndexedDB. Storing to
// IndexedDB takes several asynchronous steps, which a page being closed or reloaded never
// finishes; so a page going away also leaves a synchronous copy of the folder in local storage,
// and the next start puts that copy back over what IndexedDB holds.
var GRIDLO_DATA = '/libsdl';
var GRIDLO_STASH = 'gridlo-data-folder';
var gridloSyncing = false;

function gridloFiles() {
  var found = [];
  (function walk(folder) {
    FS.readdir(folder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = folder + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) walk(path); else found.push(path);
    });
  })(GRIDLO_DATA);
  return found;
}

function gridloSyncToDisk(then) {
  if (gridloSyncing) return;
  gridloSyncing = true;
  FS.syncfs(false, function (error) {
    gridloSyncing = false;
    if (error) console.warn('Gridlo: saved data could not be stored: ' + error);
    else if (then) then();
  });
}

function gridloStash() {
  var files = {};
  gridloFiles().forEach(function (path) {
    var bytes = FS.readFile(path), text = '';
    for (var i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    files[path] = text;
  });
  try {
    localStorage.setItem(GRIDLO_STASH, JSON.stringify(files));
  } catch (error) {
    console.warn('Gridlo: saved data could not be kept for the next visit: ' + error);
  }
}

function gridloUnstash() {
  var text = null;
  try { text = localStorage.getItem(GRIDLO_STASH); } catch (error) {}
  if (!text) return;
  var files = JSON.parse(text);
  gridloFiles().forEach(function (path) { if (!files.hasOwnProperty(path)) FS.unlink(path); });
  Object.keys(files).forEach(function (path) {
    if (path.indexOf(GRIDLO_DATA + '/') !== 0 || path.indexOf('/../') >= 0) return;
    var parts = path.split('/'), folder = '';
    for (var i = 1; i < parts.length - 1; ++i) {
      folder += '/' + parts[i];
      try { FS.mkdir(folder); } catch (exists) {}
    }
    var bytes = new Uint8Array(files[path].length);
    for (var j = 0; j < bytes.length; ++j) bytes[j] = files[path].charCodeAt(j);
    FS.writeFile(path, bytes);
  });
}

function gridloForgetStash() {
  try { localStorage.removeItem(GRIDLO_STASH); } catch (error) {}
}

Module['preRun'] = (Module['preRun'] || []).concat([function () {
  FS.mkdir(GRIDLO_DATA);
  FS.mount(IDBFS, {}, GRIDLO_DATA);
  addRunDependency('gridlo-saved-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Gridlo: saved data could not be read: ' + error);
    gridloUnstash();
    gridloSyncToDisk(gridloForgetStash);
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
  gridloStash();
  gridloSyncToDisk(gridloForgetStash);
}
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') gridloPageHidden();
  else if (runtimeInitialized) Module['_gridlo_page_shown']();
});
window.addEventListener('pagehide', gridloPageHidden);

// Browsers start sound suspended and let only some events resume it; until the player's first
// touch, a try to resume it or to start a sound only fills the console with refusals. So
// until then sounds wait (the context's clock stands still while suspended, so they start
// on time), and resuming is left to the events below.
(function () {
  if (typeof AudioContext === 'undefined' || typeof AudioBufferSourceNode === 'undefined') return;
  var activation = navigator.userActivation;
  if (!activation) return;
  var refused = function (context) { return context.state !== 'running' && !activation.hasBeenActive; };
  var resume = AudioContext.prototype.resume;
  AudioContext.prototype.resume = function () {
    return refused(this) ? Promise.resolve() : resume.apply(this, arguments);
  };
  var start = AudioBufferSourceNode.prototype.start, stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.start = function () {
    if (!refused(this.context)) return start.apply(this, arguments);
    var node = this, args = arguments, context = this.context;
    node.gridloWaiting = true;
    context.addEventListener('statechange', function started() {
      if (context.state !== 'running') return;
      context.removeEventListener('statechange', started);
      if (node.gridloWaiting) {
        node.gridloWaiting = false;
        start.apply(node, args);
      }
    });
  };
  AudioBufferSourceNode.prototype.stop = function () {
    if (this.gridloWaiting) {
      this.gridloWaiting = false;
      return;
    }
    return stop.apply(this, arguments);
  };
})();

function gridloResumeAudio() {
  if (typeof AL === 'undefined' || !AL.currentCtx) return;
  var context = AL.currentCtx.audioCtx;
  if (context && context.state === 'suspended') context.resume();
}
['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
  window.addEventListener(type, gridloResumeAudio, true);
});

// Sound stops with the page: a hidden tab keeps no music playing, and showing it again
// resumes it (if the player had let it start).
var gridloSoundWasRunning = false;
function gridloAudioContext() {
  return typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx : null;
}
document.addEventListener('visibilitychange', function () {
  var context = gridloAudioContext();
  if (!context) return;
  if (document.visibilityState === 'hidden') {
    gridloSoundWasRunning = context.state === 'running';
    if (gridloSoundWasRunning) context.suspend();
  } else if (gridloSoundWasRunning) {
    context.resume();
  }
});

// The screen stays on while the game asks for it (the play page): a wake lock, which the
// browser drops whenever the page is hidden, so it is asked for again when it shows.
var gridloWakeWanted = false;
var gridloWakeLock = null;
function gridloHoldScreen() {
  if (!gridloWakeWanted || gridloWakeLock || document.visibilityState !== 'visible') return;
  if (!('wakeLock' in navigator)) return;
  gridloWakeLock = 'asking';
  navigator.wakeLock.request('screen').then(function (lock) {
    gridloWakeLock = lock;
    lock.addEventListener('release', function () { if (gridloWakeLock === lock) gridloWakeLock = null; });
    if (!gridloWakeWanted) gridloReleaseScreen();
  }, function (error) {
    gridloWakeLock = null;
    console.info('Gridlo: the screen may dim while playing: ' + error.message);
  });
}
function gridloReleaseScreen() {
  var lock = gridloWakeLock;
  if (!lock || lock === 'asking') return;
  gridloWakeLock = null;
  lock.release();
}
Module['gridloKeepScreenAwake'] = function (awake) {
  gridloWakeWanted = awake;
  if (awake) gridloHoldScreen(); else gridloReleaseScreen();
};
document.addEventListener('visibilitychange', gridloHoldScreen);

// The phone's back gesture is the game's back key: the page keeps one history entry of its
// own above where it was opened, and going back from it reaches the game, which puts the
// entry back. Only when the game itself ends does the page go back for real.
// A reload keeps the entry it was on: after one, the page may already be on its own entry.
var gridloBackGuard = !!(history.state && history.state.gridlo === 'back');
function gridloGuardBack() {
  if (gridloBackGuard) return;
  gridloBackGuard = true;
  history.pushState({ gridlo: 'back' }, '');
}
// Browsers skip history entries made without the player's touch, so the entry is made on
// the first one.
['pointerup', 'touchend', 'keydown'].forEach(function (type) {
  window.addEventListener(type, function () { if (runtimeInitialized) gridloGuardBack(); }, true);
});
window.addEventListener('popstate', function () {
  if (!gridloBackGuard || !runtimeInitialized) return;
  gridloBackGuard = false;
  Module['_gridlo_back_key']();
  gridloGuardBack();
});
// A page being closed or left also ends the run (SDL hears the browser's beforeunload): then
// the browser is already going somewhere, and the page must not send it back.
var gridloUnloading = false;
window.addEventListener('beforeunload', function () { gridloUnloading = true; });
window.addEventListener('pagehide', function () { gridloUnloading = true; });
// A page the browser kept frozen and shows again (going back to it) holds a game older than
// what was saved since, by another visit: it starts again from the saved files instead.
window.addEventListener('pageshow', function (event) {
  gridloUnloading = false;
  if (event.persisted) location.reload();
});
window['gridloIsUnloading'] = function () { return gridloUnloading; };
window['gridloLeavePage'] = function () {
  gridloPageHidden();
  if (gridloBackGuard) {
    gridloBackGuard = false;
    history.go(-2);
  } else {
    history.back();
  }
};

// Files the game fetches while it runs (engine/platform/later_files.h): packs beside the
// page, listed with their files in the resource folder's "Later.json". A pack's files are
// written into the resource folder once the whole pack has arrived; the game polls the state
// (0 on its way, 1 here, 2 failed). While the player waits for one, the page says so, and a
// failed one gets a message with Retry.
var gridloLaterPacks = {};
var gridloLaterList = null;
var gridloLaterNoteTimer = 0;

function gridloLaterFiles(root, pack) {
  if (!gridloLaterList) gridloLaterList = JSON.parse(new TextDecoder().decode(FS.readFile(root + '/Later.json'))).packs;
  var entries = gridloLaterList[pack];
  if (!Array.isArray(entries)) throw new Error(pack + ' is not in the list of later files');
  return entries;
}

function gridloWritePack(root, pack, bytes) {
  var entries = gridloLaterFiles(root, pack), total = 0;
  entries.forEach(function (entry) { total = Math.max(total, entry[1] + entry[2]); });
  if (bytes.length !== total) throw new Error(pack + ' arrived cut (' + bytes.length + ' of ' + total + ' bytes)');
  entries.forEach(function (entry) {
    var path = String(entry[0]);
    if (path.split('/').some(function (part) { return part === '' || part === '.' || part === '..'; }))
      throw new Error(pack + ' names a path outside the resources: ' + path);
    var folder = root + '/' + path.split('/').slice(0, -1).join('/');
    FS.mkdirTree(folder);
    // Written whole under another name first: the game never reads half a file.
    var target = root + '/' + path;
    FS.writeFile(target + '.part', bytes.subarray(entry[1], entry[1] + entry[2]));
    FS.rename(target + '.part', target);
  });
}

function gridloShowLaterNote() {
  var waiting = false, failed = false;
  Object.keys(gridloLaterPacks).forEach(function (name) {
    var pack = gridloLaterPacks[name];
    if (!pack.needed) return;
    if (pack.state === 0) waiting = true;
    if (pack.state === 2) failed = true;
  });
  var note = document.getElementById('later');
  if (!note) return;
  var texts = gridloPageTexts[gridloLanguage];
  clearTimeout(gridloLaterNoteTimer);
  if (failed) {
    note.className = 'shown failed';
    document.getElementById('later-text').textContent = texts.laterFailed;
    var retry = document.getElementById('later-retry');
    retry.textContent = texts.retry;
    retry.onclick = function () {
      Object.keys(gridloLaterPacks).forEach(function (name) {
        var pack = gridloLaterPacks[name];
        if (pack.needed && pack.state === 2) Module['gridloFetchLater'](name, pack.root, true);
      });
    };
  } else if (waiting) {
    // Only a download the player notices is shown: one that comes at once shows nothing.
    if (note.className === 'shown') return;
    note.className = '';
    gridloLaterNoteTimer = setTimeout(function () {
      document.getElementById('later-text').textContent = texts.laterLoading;
      note.className = 'shown';
    }, 500);
  } else {
    note.className = '';
  }
}

Module['gridloFetchLater'] = function (name, root, needed) {
  var pack = gridloLaterPacks[name] || (gridloLaterPacks[name] = { state: 0, fetching: false, needed: false, root: root });
  if (needed) pack.needed = true;
  if (pack.state === 1) return;
  if (!pack.fetching) {
    pack.state = 0;
    pack.fetching = true;
    fetch(name).then(function (response) {
      if (!response.ok) throw new Error('status ' + response.status);
      return response.arrayBuffer();
    }).then(function (buffer) {
      gridloWritePack(root, name, new Uint8Array(buffer));
      pack.state = 1;
      pack.needed = false;
    }).catch(function (error) {
      pack.state = 2;
      console.warn('Gridlo: ' + name + ' could not be downloaded: ' + (error && error.message || error));
    }).then(function () {
      pack.fetching = false;
      gridloShowLaterNote();
    });
  }
  gridloShowLaterNote();
};

Module['gridloLaterState'] = function (name) {
  var pack = gridloLaterPacks[name];
  return pack ? pack.state : 0;
};
