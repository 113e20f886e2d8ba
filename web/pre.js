// The game's own JavaScript in the web build (linked with --pre-js, so it shares the scope of
// the code Emscripten makes): the store's folder on IndexedDB, and what this version of SDL
// expects of a newer Emscripten. (The page takes the store's lock before it loads the game.)

// The data folder /data lives in IndexedDB (IDBFS). Before the game starts, the page's saved
// game is read into it.
var rubblexStore = {
  folder: '/data',
  syncing: false,
  again: false,
  open: function() {
    FS.mkdir(rubblexStore.folder);
    FS.mount(IDBFS, {}, rubblexStore.folder);
    addRunDependency('rubblex-store');
    FS.syncfs(true, function(error) {
      if (error) console.error('rubblex: the saved game cannot be read: ' + error);
      removeRunDependency('rubblex-store');
    });
  },
  // Copies the folder to IndexedDB; one sync at a time, and one more after it when asked
  // meanwhile, so the last commit always reaches the disk.
  sync: function() {
    if (rubblexStore.syncing) {
      rubblexStore.again = true;
      return;
    }
    rubblexStore.syncing = true;
    FS.syncfs(false, function(error) {
      if (error) console.error('rubblex: the game cannot be saved now: ' + error);
      rubblexStore.syncing = false;
      if (rubblexStore.again) {
        rubblexStore.again = false;
        rubblexStore.sync();
      } else if (typeof Module['onStoreSynced'] == 'function') {
        Module['onStoreSynced']();
      }
    });
  },
};
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(rubblexStore.open);
Module['syncStore'] = rubblexStore.sync;

// Called by the store after each commit (platform/prefs/backends/PrefsDeviceWeb.cpp).
function rubblexSyncStore() {
  rubblexStore.sync();
}

// SDL 2.26's audio calls this (a newer Emscripten has it): browsers start an audio context
// suspended until the player touches the page, so it is resumed at the first tap or key.
function autoResumeAudioContext(context, elements) {
  if (!elements) elements = [document, document.getElementById('canvas')];
  ['keydown', 'mousedown', 'touchstart', 'touchend', 'pointerdown'].forEach(function(kind) {
    elements.forEach(function(element) {
      if (!element) return;
      element.addEventListener(kind, function resume() {
        if (context.state == 'suspended') context.resume();
        if (context.state != 'suspended') element.removeEventListener(kind, resume);
      });
    });
  });
}

// SDL 2.26's audio calls its callback through dynCall, which this Emscripten leaves out; its
// signatures carry no 64-bit values, so the table's entry is called as it is.
function dynCall(signature, pointer, args) {
  var callback = getWasmTableEntry(pointer);
  return args && args.length ? callback.apply(null, args) : callback();
}
