// The game's page: loads the game (rubblex.js, .wasm and the data package) with a progress bar,
// and the fonts of other scripts only when the browser's language needs them; keeps a second tab
// off the saved game; starts the game on the store in this browser's IndexedDB (the game's
// language is the browser's: Emscripten hands navigator.languages[0] to it as LANG); saves when
// the page is hidden or left, and silences it while hidden; installs the
// service worker that keeps the game playable offline. Anything after '?' in the address is
// handed to the game as options ('?--play-level=0 0' plays a level at once; '+' is a space).
(function() {
  'use strict';
  var splash = document.getElementById('splash');
  var fill = document.getElementById('fill');
  var statusLine = document.getElementById('status');

  function say(text) {
    statusLine.textContent = text;
  }
  function progress(fraction) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
  }
  function stop(text) {
    splash.classList.remove('gone');
    fill.parentNode.style.display = 'none';
    say(text);
  }

  // Scripts whose fonts are not in the main package (Chinese, Japanese, Korean, Thai, Hindi,
  // Bengali, Arabic, Hebrew): their package is loaded when the game plays in the browser's
  // language and that language needs one, or for the developer scene of every language.
  var MORE_FONTS = /^(zh|ja|ko|th|hi|bn|ar|he|iw|fa|ur)\b/i;
  var languages = navigator.languages && navigator.languages.length ? navigator.languages
                                                                      : [navigator.language || 'en'];
  var browserLanguage = (languages[0] || 'en').toLowerCase();
  var gameLanguages = window.RUBBLEX_GAME_LANGUAGES || [];
  var playsInIt = gameLanguages.some(function(code) {
    return browserLanguage.indexOf(code.slice(0, 2).toLowerCase()) == 0;
  });
  var needsMoreFonts = (MORE_FONTS.test(browserLanguage) && playsInIt) ||
                       /DevLanguages/.test(location.search);

  // The words of the address after "?" are the program's own ("--scene=Shop", "--seed 7"): its
  // parser reads "--name=value" as it reads "--name value".
  var query = decodeURIComponent(location.search.replace(/^\?/, '').replace(/\+/g, ' ')).trim();
  var extra = query ? query.split(/\s+/) : [];

  var Module = window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: ['--data-dir', '/data', '--assets', '/assets'].concat(extra),
    print: function(text) {
      console.log(text);
    },
    printErr: function(text) {
      console.warn(text);
      if (/^rubblex: /.test(text)) Module.lastSaid = text.replace(/^rubblex: /, '');
    },
    postRun: function() {
      // main has returned: without the frames started, the game stopped before its first frame
      // (what it said on stderr tells why).
      if (!Module.loopStarted)
        stop('Rubblex could not start: ' + (Module.lastSaid || 'it stopped at once'));
    },
    setStatus: function(text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        // With a compressed transfer the total counts compressed bytes and the loaded ones
        // decoded bytes: the bar then fills early and waits full for the rest.
        progress(Number(m[1]) / Number(m[2]));
        say('Loading… ' + (Number(m[1]) / 1048576).toFixed(1) + ' MB');
      } else if (text) {
        say(text == 'Running...' ? 'Starting…' : text);
      }
    },
    onRuntimeInitialized: function() {
      Module.runtimeReadyMs = performance.now();  // the wasm compiled, the files in place
    },
    onFirstFrame: function() {
      Module.firstFrameMs = performance.now();  // since the page's navigation started
      progress(1);
      splash.classList.add('gone');
      registerServiceWorker();
    },
    onStoreBusy: function() {
      Module.refused = true;
      stop('Rubblex is already open in another tab or window of this browser. Play it there, ' +
           'or close it and reload this page.');
    },
    onGameEnded: function(code) {
      Module.ended = code;
      stop(code == 0 ? 'Rubblex has ended. Reload the page to play again.'
                     : 'Rubblex stopped with an error (' + code + '). Reload the page to try again.');
    },
    onAbort: function(what) {
      stop('Rubblex cannot run in this browser: ' + what);
    },
  };
  window.addEventListener('error', function(event) {
    if (!Module.firstFrameMs) stop('Rubblex could not start: ' + event.message);
  });

  // What the game has stored reaches IndexedDB after each commit; this catches the last one
  // when the player switches away or closes the tab.
  function save() {
    if (typeof Module.syncStore == 'function' && !Module.refused) Module.syncStore();
  }
  window.addEventListener('pagehide', save);
  // A hidden page draws no frames, so the game stands still; its sound stops with it.
  document.addEventListener('visibilitychange', function() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (document.visibilityState == 'hidden') {
      save();
      if (audio && audio.state == 'running') {
        audio.suspend();
        Module.audioSuspended = true;
      }
    } else if (audio && Module.audioSuspended) {
      Module.audioSuspended = false;
      audio.resume();
    }
  });

  function registerServiceWorker() {
    if ('serviceWorker' in navigator && location.protocol != 'file:') {
      navigator.serviceWorker.register('sw.js').catch(function(error) {
        console.warn('rubblex: no offline play: ' + error);
      });
    }
  }

  if (!window.WebAssembly || typeof WebGL2RenderingContext == 'undefined') {
    stop('Rubblex needs a browser with WebAssembly and WebGL 2.');
    return;
  }
  function load(src) {
    var script = document.createElement('script');
    script.src = src;
    script.async = false;  // in the order added: the fonts' package before the game
    document.body.appendChild(script);
  }
  function start() {
    if (needsMoreFonts) load('fonts-more.js');
    load('rubblex.js');
  }
  // One tab per saved game: a second tab of the game on the same store would overwrite the
  // first one's progress, so it is refused before it loads anything. The lock is the browser's
  // (Web Locks): it goes when the tab that holds it closes.
  if (!(navigator.locks && navigator.locks.request)) {
    console.warn('rubblex: this browser cannot keep a second tab off the saved game');
    start();
    return;
  }
  navigator.locks.request('rubblex-store', {ifAvailable: true}, function(lock) {
    if (!lock) {
      Module.onStoreBusy();
      return;
    }
    start();
    return new Promise(function() {});  // held while the page lives
  });
})();
