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

  // The bar follows both downloads, the game's code (most of the bytes) and its data, from the
  // moment the code's size is known; it never moves back.
  var downloaded = {};  // what -> {loaded, total} in bytes
  var shown = 0;
  function showDownloaded(what, loaded, total) {
    downloaded[what] = {loaded: loaded, total: Math.max(total, loaded)};
    if (!downloaded.code) return;
    var all = 0;
    var done = 0;
    Object.keys(downloaded).forEach(function(key) {
      all += downloaded[key].total;
      done += downloaded[key].loaded;
    });
    shown = Math.max(shown, all > 0 ? Math.min(100, 100 * done / all) : 0);
    if (fill) fill.style.width = shown + '%';
  }

  // Emscripten reports the download of the preloaded data as "... (done/total)".
  Module.setStatus = function(text) {
    var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (parts) showDownloaded('data', Number(parts[1]), Number(parts[2]));
    if (status) status.textContent = parts ? 'Loading…' : (text ? 'Starting…' : status.textContent);
  };

  // Fetches the game's code with progress for the bar, then compiles it. (Emscripten's own
  // streaming fetch reports no progress.)
  Module.instantiateWasm = function(imports, receiveInstance) {
    var url = typeof wasmBinaryFile === 'string' ? wasmBinaryFile : 'index.wasm';
    var request = new XMLHttpRequest();
    request.open('GET', url, true);
    request.responseType = 'arraybuffer';
    request.onreadystatechange = function() {
      var size = Number(request.getResponseHeader('Content-Length'));
      if (request.readyState === 2 && size > 0) showDownloaded('code', 0, size);
    };
    request.onprogress = function(event) {
      // Without a length (a server compressing on the fly) the bar creeps towards the end.
      var total = event.lengthComputable ? event.total : event.loaded + 2e6 * Math.exp(-event.loaded / 2e6);
      showDownloaded('code', event.loaded, total);
    };
    request.onerror = function() {
      abort('the game could not be downloaded (network error)');
    };
    request.onload = function() {
      if (request.status !== 200 && !(request.status === 0 && request.response)) {
        abort('the game could not be downloaded (HTTP ' + request.status + ')');
        return;
      }
      showDownloaded('code', request.response.byteLength, request.response.byteLength);
      WebAssembly.instantiate(request.response, imports).then(function(result) {
        receiveInstance(result.instance, result.module);
      }, function(error) {
        abort('the game could not be started (' + error + ')');
      });
    };
    request.send();
    return {};  // the exports come through receiveInstance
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
    if (key === 'autoplay' && value !== '' && value !== '0' && value !== 'false' &&
        value !== '1' && value !== 'true') {
      args.push('--autoplay=' + value);  // a player model: ?autoplay=casual
    } else if (switches.indexOf(key) >= 0) {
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
