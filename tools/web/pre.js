// The page's half of the browser build, run before the game's own code:
// the command line from the address's query, the save folder in IndexedDB,
// and level pictures fetched per level while the game runs.
/* global Module, FS, IDBFS, addRunDependency, removeRunDependency */

// Only these query parameters become options: ?seed=5&lang=de&setting=name=value
Module.arguments = Module.arguments || [];
(function () {
  var query = new URLSearchParams(window.location.search);
  // A link with a value the game cannot take starts the game without it, and
  // the page says so in the player's words (the game would refuse to start).
  var valid = {
    seed: function (v) { return /^\d{1,10}$/.test(v) && Number(v) <= 4294967295; },
    lang: function (v) { return ['en', 'es', 'pt', 'de', 'fr', 'it'].indexOf(v) >= 0; },
  };
  ['seed', 'lang'].forEach(function (name) {
    if (!query.has(name)) return;
    var value = query.get(name);
    if (valid[name](value)) {
      Module.arguments.push('--' + name, value);
    } else {
      console.warn('Kelvaro: ignoring ?' + name + '=' + value);
      if (Module.kvQueryIgnored) Module.kvQueryIgnored(name, value);
    }
  });
  // In the browser the game is shared by the page's own address; a
  // ?setting=shareurl=... given in the query comes after, and wins.
  Module.arguments.push('--setting', 'shareurl=' + window.location.origin + window.location.pathname);
  query.getAll('setting').forEach(function (value) {
    Module.arguments.push('--setting', value);
  });
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The music is a quarter of the first download and is not heard before
  // the first puzzle: it starts as an empty placeholder and arrives after the
  // first frame (kvFetchMusic); the game opens it when it first plays it.
  FS.mkdirTree('/assets/sounds');
  FS.writeFile('/assets/sounds/sound_background.ogg', new Uint8Array(0));
  // The save folder: read from IndexedDB before the game starts.
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('kv-save');
  FS.syncfs(true, function (err) {
    if (err) console.warn('Kelvaro: the saved game cannot be read, starting afresh', err);
    removeRunDependency('kv-save');
  });

  // Every level picture starts as an empty placeholder, so that the game
  // knows all of them at start; the real file comes when a level needs it.
  addRunDependency('kv-pictures');
  fetch('pictures.json')
    .then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.json();
    })
    .then(function (levels) {
      Module.kvLevels = levels;
      Module.kvLevelOf = {};
      FS.mkdirTree('/assets/pictures');
      levels.forEach(function (four, level) {
        four.forEach(function (name) {
          Module.kvLevelOf[name] = level;
          var path = '/assets/pictures/' + name + '.svg';
          if (!FS.analyzePath(path).exists) FS.writeFile(path, new Uint8Array(0));
        });
      });
    })
    .catch(function (e) {
      console.warn('Kelvaro: the list of level pictures cannot be read', e);
    })
    .then(function () {
      removeRunDependency('kv-pictures');
    });
});

Module.kvFetchMusic = function () {
  fetch('sounds/sound_background.ogg')
    .then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.arrayBuffer();
    })
    .then(function (bytes) {
      FS.writeFile('/assets/sounds/sound_background.ogg', new Uint8Array(bytes));
    })
    .catch(function (e) {
      console.warn('Kelvaro: the music cannot be fetched; the game plays on without it', e);
    });
};

// Copies to IndexedDB run one at a time; a write during a copy asks for one more.
(function () {
  var running = false, again = false;
  Module.kvPersist = function () {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn('Kelvaro: the game cannot be saved in this browser', err);
      if (again) {
        again = false;
        Module.kvPersist();
      }
    });
  };
  // A tab put away or closed may never run again: copy whatever is pending.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.calledRun) Module.kvPersist();
  });
})();

// A picture the game asks for brings its level and the next two with it, so
// that the following levels are ready before they are opened. A fetch that
// failed (offline) is tried again after a while, not every frame.
(function () {
  var state = {};  // name -> 'loading' | 'done' | time of the last failure
  var retryMs = 10000, ahead = 2;
  function fetchPicture(name) {
    var s = state[name];
    if (s === 'loading' || s === 'done' || (typeof s === 'number' && performance.now() - s < retryMs)) return;
    state[name] = 'loading';
    // Without a network, only the offline copy is asked: a request bound to
    // fail would be reported as an error by the browser.
    var url = 'pictures/' + name + '.svg';
    var reply = navigator.onLine || !window.caches ? fetch(url) : caches.match(url).then(function (kept) {
      return kept || Promise.reject(new Error('not kept offline'));
    });
    reply
      .then(function (r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.arrayBuffer();
      })
      .then(function (bytes) {
        FS.writeFile('/assets/pictures/' + name + '.svg', new Uint8Array(bytes));
        state[name] = 'done';
        Module.kvMissing.delete(name);
        Module.kvShowOffline();
      })
      .catch(function () {
        state[name] = performance.now();
        Module.kvMissing.add(name);
        Module.kvShowOffline();
      });
  }
  Module.kvMissing = new Set();
  Module.kvShowOffline = function () {
    var note = document.getElementById('offline-note');
    if (note) note.style.display = Module.kvMissing.size ? 'block' : 'none';
  };
  Module.kvRequestFile = function (path) {
    var name = path.replace(/^.*\//, '').replace(/\.svg$/, '');
    var level = Module.kvLevelOf ? Module.kvLevelOf[name] : undefined;
    if (level === undefined) {
      fetchPicture(name);
      return;
    }
    for (var l = level; l <= level + ahead && l < Module.kvLevels.length; ++l)
      Module.kvLevels[l].forEach(fetchPicture);
  };
})();

// The screen stays on while the game asks, as far as the browser grants a
// wake lock (a secure page, a visible tab); a refusal changes nothing else.
(function () {
  var wanted = false, lock = null;
  function take() {
    if (!wanted || lock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').then(function (l) {
      lock = l;
      l.addEventListener('release', function () { lock = null; });
      if (!wanted) l.release();
    }).catch(function () {});
  }
  Module.kvKeepScreenOn = function (on) {
    wanted = on;
    if (on) take();
    else if (lock) lock.release();
  };
  document.addEventListener('visibilitychange', take);
})();
