// Runs inside the game's script before the game starts (emcc --pre-js): the command-line flags
// from the URL, the game's code from the page's loader (shell.html), the console's levels, and
// the hooks for the page's tests. tabs.js (one tab plays) and storage.js (the data folder) run
// after it. Works with the game's C++ side in src/platform/browser/.
(function() {
  'use strict';
  function showMessage(text) {
    if (Module.jrShowMessage) Module.jrShowMessage(text);
  }

  // Emscripten reports its own steps here; the loader's bar says what the downloads do.
  Module.setStatus = function() {};

  // The code the loader compiled while it downloaded; without the loader, fetched here.
  Module.instantiateWasm = function(imports, receiveInstance) {
    var url = typeof wasmBinaryFile === 'string' ? wasmBinaryFile : 'index.wasm';
    var code = Module.jrCode || WebAssembly.compileStreaming(fetch(url));
    code.then(function(module) {
      return WebAssembly.instantiate(module, imports).then(function(instance) {
        receiveInstance(instance, module);
      });
    }).catch(function(error) {
      abort('the game could not be started (' + error + ')');
    });
    return {};  // the exports come through receiveInstance
  };
  Module.onAbort = function(what) {
    showMessage('Juggle Runner stopped: ' + what + '. Reloading the page starts it again.');
  };

  // The engine writes "juggle-runner <level> [file:line]: text" lines on standard error; each goes
  // to the console at its level. Other lines (the command line's) are errors, and the last of
  // them are what the page shows if the game refuses to start.
  var refusals = [];
  var levels = {debug: 'debug', info: 'info', warning: 'warn', error: 'error'};
  Module.printErr = function(line) {
    var level = /^juggle-runner (debug|info|warning|error) /.exec(line);
    if (level) {
      console[levels[level[1]]](line);
      if (level[1] === 'error') refuse(line.replace(/^juggle-runner error \[[^\]]*\]: /, ''));
      return;
    }
    console.error(line);
    // "juggle-runner: --seed: ..." names the flag as the page's query does.
    refuse(line.replace(/^juggle-runner: /, '').replace(/^--([a-z-]+)/, '?$1').replace(/ \(see --help\)$/, ''));
  };
  function refuse(text) {
    refusals.push(text);
    if (refusals.length > 3) refusals.shift();
  }
  // main() returns at once when the game runs (its frames come from the browser); with a code
  // other than 0 it refused to start, and says why on the page.
  Module.quit = function(status, toThrow) {
    if (status !== 0) {
      var why = refusals.length ? refusals.join(' ') : 'exit code ' + status;
      showMessage('Juggle Runner could not start: ' + why);
    }
    throw toThrow;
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
      downloads.push({key: key, url: value, path: path});
      args.push('--' + key + '=' + path);
    } else {
      console.warn('juggle-runner: the URL parameter "' + key + '" is not a flag of the game');
    }
  });
  Module.arguments = args;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    downloads.forEach(function(download) {
      addRunDependency(download.path);
      fetch(download.url).then(function(response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function(bytes) {
        FS.writeFile(download.path, new Uint8Array(bytes));
        removeRunDependency(download.path);
      }, function(error) {
        // The game does not start without it.
        var text = '?' + download.key + '=' + download.url + ' could not be fetched (' +
                   (error.message || error) + ')';
        console.error('juggle-runner: ' + text);
        showMessage('Juggle Runner could not start: ' + text + '.');
      });
    });
  });

  // Hidden or left, the page may be ended without warning: the game stores what must not be
  // lost (a result panel's coins and level) and saves its data folder to IndexedDB at once.
  function toBackground() {
    if (!Module.calledRun) return;  // the game has not started: nothing of it to keep
    Module._jr_page_to_background();
  }
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') toBackground();
  });
  window.addEventListener('pagehide', toBackground);

  // The screen's edges that a notch, rounded corners or a home bar cover, in CSS pixels: the
  // padding of the page's #safe-area, which is env(safe-area-inset-*). The game reads them
  // before every frame and keeps its controls inside.
  Module.safeAreaInsets = function() {
    var probe = document.getElementById('safe-area');
    if (!probe) return {top: 0, right: 0, bottom: 0, left: 0};
    var style = getComputedStyle(probe);
    return {
      top: parseFloat(style.paddingTop) || 0,
      right: parseFloat(style.paddingRight) || 0,
      bottom: parseFloat(style.paddingBottom) || 0,
      left: parseFloat(style.paddingLeft) || 0,
    };
  };

  // For the page's tests and tools. The game itself sets Module.firstFrameAt (performance.now()
  // at its first frame), Module.runEnded, and Module.canvasPixelRatio: the canvas's pixels per
  // CSS pixel, the device pixel ratio with a GPU, 1 or less where WebGL draws in software.
  // The --summary JSON (text) of the state now, or at the end once the run is over.
  Module.summary = function() {
    return UTF8ToString(_jr_page_summary());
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
