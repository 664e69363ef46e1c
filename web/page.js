// Runs inside the game's script before the game starts (emcc --pre-js): the loading bar, the
// command-line flags from the URL, the persistent data folder and the hooks for the page's
// tests. Works with the game's C++ side in src/platform/browser/.
(function() {
  'use strict';
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var message = document.getElementById('message');

  function showMessage(text) {
    if (loading) loading.classList.add('hidden');
    if (message) {
      message.textContent = text;
      message.style.display = 'flex';
    }
  }

  // Emscripten reports the download of the preloaded data as "... (done/total)".
  Module.setStatus = function(text) {
    var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (parts && fill) {
      fill.style.width = Math.min(100, 100 * parts[1] / parts[2]) + '%';
    }
    if (status) status.textContent = parts ? 'Loading…' : (text ? 'Starting…' : status.textContent);
  };
  Module.onFirstFrame = function() {
    if (fill) fill.style.width = '100%';
    if (loading) loading.classList.add('hidden');
  };
  Module.onAbort = function(what) {
    showMessage('Juggle Runner stopped: ' + what + '. Reloading the page starts it again.');
  };

  // Flags from the query: ?seed=7&frames=600&autoplay&summary, ?input=URL or ?replay=URL (a
  // JSON Lines script or a recorded replay, fetched before the game starts).
  var switches = ['autoplay', 'summary', 'headless'];
  var valued = ['seed', 'frames', 'scene', 'record'];
  var fetched = ['input', 'replay'];
  var args = [];
  var downloads = [];
  new URLSearchParams(location.search).forEach(function(value, key) {
    if (switches.indexOf(key) >= 0) {
      if (value !== '0' && value !== 'false') args.push('--' + key);
    } else if (valued.indexOf(key) >= 0) {
      args.push('--' + key + '=' + value);
    } else if (fetched.indexOf(key) >= 0) {
      var path = '/tmp/' + key + '.jsonl';
      downloads.push({url: value, path: path});
      args.push('--' + key + '=' + path);
    } else {
      console.warn('juggle-runner: the URL parameter "' + key + '" is not a flag of the game');
    }
  });
  Module.arguments = args;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    // The data folder lives in IndexedDB; the game reads it only once it is loaded.
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('jr-data-folder');
    FS.syncfs(true, function(error) {
      if (error) {
        console.warn('juggle-runner: the saved progress could not be read (' + error +
                     '); starting afresh');
      }
      removeRunDependency('jr-data-folder');
    });
    downloads.forEach(function(download) {
      addRunDependency(download.path);
      fetch(download.url).then(function(response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function(bytes) {
        FS.writeFile(download.path, new Uint8Array(bytes));
        removeRunDependency(download.path);
      }, function(error) {
        // The game then says clearly that the file is missing.
        console.warn('juggle-runner: ' + download.url + ' could not be fetched: ' + error);
        removeRunDependency(download.path);
      });
    });
  });

  // For the page's tests and tools. The game itself sets Module.firstFrameAt (performance.now()
  // at its first frame), Module.runEnded, and Module.canvasPixelRatio: the canvas's pixels per
  // CSS pixel, the device pixel ratio with a GPU, 1 or less where WebGL draws in software.
  // The --summary JSON (text) of the state now, or at the end once the run is over.
  Module.summary = function() {
    return UTF8ToString(_jr_page_summary());
  };
  // Resolves once every change to the data folder has reached IndexedDB.
  Module.whenSaved = function() {
    if (!Module.jrSyncing) return Promise.resolve();
    return new Promise(function(resolve) {
      (Module.jrSyncWaiters = Module.jrSyncWaiters || []).push(resolve);
    });
  };
  // A file of the game's file system as text (e.g. '/data/prefs.json'), or null.
  Module.readTextFile = function(path) {
    try {
      return FS.readFile(path, {encoding: 'utf8'});
    } catch (e) {
      return null;
    }
  };
})();
