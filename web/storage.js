// The player's data folder, /data, kept in the browser's IndexedDB in Emscripten's IDBFS layout
// (database "/data", one record per file and folder). Runs inside the game's script before the
// game starts (emcc --pre-js), after tabs.js. The folder is read once this tab may play, and
// written after every frame that changed a file in it (Module.jrSyncDataFolder, called by
// src/platform/browser/DataFolderSync.cpp) and when the page is hidden or left.
//   - A write is one IndexedDB transaction: all of it is stored, or none.
//   - A write that fails (a full quota) is tried again until it goes through, with a notice.
//   - A folder that could not be read is never written: that would replace the stored progress
//     with less. Nor is one that another tab has claimed since this tab read it.
//   - Without IndexedDB (private modes, blocked storage) the game plays from memory, with a
//     notice that its progress will not be kept.
(function() {
  'use strict';
  var folder = '/data';
  // Which tab last claimed the folder, and how many claims there have been. Kept beside the
  // files, but outside IDBFS's index, so never taken for one.
  var claimKey = 'jr:claim';
  var tab = Math.random().toString(36).slice(2) + '-' + Date.now().toString(36);
  var generation = 0;

  var writable = false;
  var syncing = false;
  var again = false;
  var failing = null;  // the last write's error, until a write goes through
  var retryDelayMs = 0;
  var retryTimer = 0;
  var waiters = [];

  function notify(text, forMs) {
    if (Module.jrShowNotice) Module.jrShowNotice(text, forMs);
  }
  // A notice for the start stays until a while after the first frame.
  function noticeAtStart(text) {
    notify(text);
    var firstFrame = Module.onFirstFrame;
    Module.onFirstFrame = function() {
      if (firstFrame) firstFrame();
      notify(text, 8000);
    };
  }

  function claimedError() {
    var error = new Error('another tab plays the game now');
    error.name = 'ClaimedElsewhere';
    return error;
  }

  // The write of the folder: IDBFS's own goes on after a failed request and leaves the rest of
  // the transaction to commit, or never reports a transaction that aborts.
  function store(src, dst, callback) {
    var create = Object.keys(src.entries).filter(function(path) {
      var there = dst.entries[path];
      return !there || there.timestamp.getTime() !== src.entries[path].timestamp.getTime();
    }).sort();  // folders before the files in them
    var remove = Object.keys(dst.entries).filter(function(path) {
      return !src.entries[path];
    }).sort().reverse();  // files before their folders
    if (!create.length && !remove.length) return callback(null);
    var transaction;
    try {
      transaction = dst.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (e) {
      return callback(e);
    }
    var files = transaction.objectStore(IDBFS.DB_STORE_NAME);
    var failure = null;
    function fail(error) {
      if (failure) return;
      failure = error || new Error('the save failed');
      try {
        transaction.abort();
      } catch (e) {
        // over already; its own event reports it
      }
    }
    transaction.oncomplete = function() {
      callback(null);
    };
    transaction.onabort = function() {
      callback(failure || transaction.error || new Error('the save was abandoned'));
    };
    transaction.onerror = function(event) {
      if (!failure) failure = event.target.error;
    };
    try {
      // Requests run in order: the claim is checked before anything is written.
      files.get(claimKey).onsuccess = function(event) {
        var claim = event.target.result;
        if (claim && claim.tab !== tab && claim.generation >= generation) fail(claimedError());
      };
      files.put({tab: tab, generation: generation}, claimKey);
      create.forEach(function(path) {
        IDBFS.loadLocalEntry(path, function(error, entry) {
          if (error) throw error;
          files.put(entry, path);
        });
      });
      remove.forEach(function(path) {
        files.delete(path);
      });
    } catch (e) {
      fail(e);
    }
  }

  // This tab's claim on the folder, before it reads it: a tab that read it earlier can no longer
  // write. A claim that cannot be stored (a full quota) is stored with the first write.
  function claim(db, done) {
    var transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (e) {
      return done(e);
    }
    var files = transaction.objectStore(IDBFS.DB_STORE_NAME);
    var finished = false;
    function finish(error) {
      if (!finished) {
        finished = true;
        done(error);
      }
    }
    transaction.oncomplete = function() { finish(null); };
    transaction.onabort = function() { finish(transaction.error); };
    files.get(claimKey).onsuccess = function(event) {
      var last = event.target.result;
      generation = (last && last.generation ? last.generation : 0) + 1;
      try {
        files.put({tab: tab, generation: generation}, claimKey);
      } catch (e) {
        transaction.abort();
      }
    };
  }

  function settle() {
    if (syncing || failing || retryTimer) return;
    waiters.splice(0).forEach(function(resolve) { resolve(); });
  }

  function failed(error) {
    failing = error;
    var full = error && error.name === 'QuotaExceededError';
    notify(full ? 'Your progress could not be saved: this device\u2019s storage is full. Free some ' +
                  'space; the game keeps trying.'
                : 'Your progress could not be saved (' + (error && (error.message || error.name)) +
                  '). The game keeps trying.');
    console.error('juggle-runner: the data folder could not be saved in the browser: ' + error);
    retryDelayMs = Math.min(30000, retryDelayMs ? retryDelayMs * 2 : 1000);
    retryTimer = setTimeout(function() {
      retryTimer = 0;
      Module.jrSyncDataFolder();
    }, retryDelayMs);
  }

  function written(error) {
    if (error && error.name === 'ClaimedElsewhere') {
      syncing = false;
      again = false;
      writable = false;
      failing = null;
      if (Module.jrPlayingElsewhere) Module.jrPlayingElsewhere();
      settle();
      return;
    }
    if (again) {
      again = false;
      FS.syncfs(false, written);
      return;
    }
    syncing = false;
    if (error) {
      failed(error);
      return;
    }
    if (failing) {
      failing = null;
      retryDelayMs = 0;
      notify('Your progress is saved again.', 3000);
    }
    settle();
  }

  // Stores every change to the folder (a no-op until it was read, and after another tab took it).
  Module.jrSyncDataFolder = function() {
    if (!writable || Module.jrStopped) return;
    if (syncing) {
      again = true;
      return;
    }
    clearTimeout(retryTimer);
    retryTimer = 0;
    syncing = true;
    FS.syncfs(false, written);
  };
  // Resolves once every change to the data folder has reached IndexedDB (at once where it is
  // not kept there).
  Module.whenSaved = function() {
    return new Promise(function(resolve) {
      waiters.push(resolve);
      settle();
    });
  };

  // A hidden page may be closed without another event: what the game stored goes out now.
  // (On window, so it runs after the game's own handlers on the document.)
  window.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') Module.jrSyncDataFolder();
  });
  window.addEventListener('pagehide', function() {
    // Whatever the game stores as the page goes is stored before this line.
    Module.jrSyncDataFolder();
  });

  function hasIndexedDb() {
    try {
      return typeof indexedDB !== 'undefined' && !!indexedDB;
    } catch (e) {
      return false;  // some browsers throw here when storage is blocked
    }
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    FS.mkdir(folder);
    addRunDependency('jr-data-folder');
    var start = function() {
      if (!Module.jrStopped) removeRunDependency('jr-data-folder');
    };
    var inMemory = function(why) {
      console.warn('juggle-runner: the data folder stays in memory: ' + why);
      noticeAtStart('Your progress will not be kept: this browser does not let the game store ' +
                    'anything (private browsing, or storage blocked for this site).');
      start();
    };
    Module.jrMayPlay.then(function() {
      if (!hasIndexedDb()) return inMemory('no IndexedDB');
      var reconcile = IDBFS.reconcile;
      IDBFS.reconcile = function(src, dst, callback) {
        return dst.type === 'remote' ? store(src, dst, callback) : reconcile(src, dst, callback);
      };
      FS.mount(IDBFS, {}, folder);
      IDBFS.getDB(folder, function(error, db) {
        if (error || !db) return inMemory('IndexedDB refused (' + (error || 'no database') + ')');
        claim(db, function(claimError) {
          if (claimError) {
            console.warn('juggle-runner: the claim on the data folder waits for the first save (' +
                         claimError + ')');
          }
          FS.syncfs(true, function(readError) {
            // Without the last claim read, a save could not tell whether another tab came since.
            if (!readError && !generation) readError = claimError || new Error('no claim');
            if (readError) {
              console.error('juggle-runner: the saved progress could not be read (' + readError + ')');
              noticeAtStart('Your saved progress could not be read, so this visit\u2019s progress ' +
                            'will not be kept. Reloading the page tries again.');
            } else {
              writable = true;
            }
            start();
          });
        });
      });
    });
  });
})();
