// One tab plays at a time. Runs inside the game's script before the game starts (emcc --pre-js),
// after page.js. The tab that plays holds the Web Lock "juggle-runner-play" for as long as it
// lives. A tab opened while another plays shows "Playing in another tab" with a button that
// takes the lock over, and starts by itself once the other tab closes; the tab that loses the
// lock stops at once and shows the same cover. storage.js reads the data folder only once the
// tab may play (Module.jrMayPlay), and every save checks that no tab has claimed the folder
// since, so a tab that lost the game never writes over the progress of the one that has it.
(function() {
  'use strict';
  var lockName = 'juggle-runner-play';
  var allow;
  Module.jrMayPlay = new Promise(function(resolve) {
    allow = resolve;
  });
  var playing = false;

  function play() {
    if (playing || Module.jrStopped) return;
    playing = true;
    if (Module.jrHideElsewhere) Module.jrHideElsewhere();
    allow();
  }

  function suspendAudio() {
    var contexts = typeof AL !== 'undefined' && AL.contexts ? AL.contexts : {};
    for (var id in contexts) {
      var audio = contexts[id] && contexts[id].audioCtx;
      if (audio && audio.state === 'running') audio.suspend();
    }
  }

  // This tab's game is over: another tab took it (the lock, or a newer claim on the data folder
  // that a save found). Taking it back reloads the page, which reads the other tab's progress.
  Module.jrPlayingElsewhere = function() {
    if (Module.jrStopped) return;
    Module.jrStopped = true;
    playing = false;
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    suspendAudio();
    Module.jrShowElsewhere(function() {
      location.hash = 'play-here';
      location.reload();
    });
  };

  var locks = navigator.locks;
  if (!locks || typeof locks.request !== 'function') {
    play();  // the claims on the data folder still keep a second tab from writing
    return;
  }
  // Held for the page's life.
  function hold() {
    play();
    return new Promise(function() {});
  }
  function lost() {
    if (playing) Module.jrPlayingElsewhere();
  }
  var waiting = new AbortController();
  function takeOver() {
    waiting.abort();
    locks.request(lockName, {steal: true}, hold).catch(lost);
  }
  if (location.hash === '#play-here') {
    history.replaceState(null, '', location.pathname + location.search);
    takeOver();
    return;
  }
  // An AbortError here is this tab's own: it stopped waiting to take the lock over.
  locks.request(lockName, {signal: waiting.signal}, hold).catch(lost);
  // A tab that is closing (this one before a reload, say) lets go of the lock at once; one that
  // keeps it for a moment plays.
  setTimeout(function() {
    if (!playing && !Module.jrStopped) Module.jrShowElsewhere(takeOver);
  }, 500);
})();
