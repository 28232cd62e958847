// Moodcut's page: the command line comes from the page's address, the content is preloaded at
// /content, and the data folder (/libsdl, where SDL keeps per-user files on the web) lives in
// IndexedDB, loaded before the game starts and synced after every save.
//
// Address words: ?seed=7&frames=600&dt=0.0166667&lang=ru&scene=2&ads=never&autoplay&offline
// &dump-prefs, and input=<script> (the input-script language, lines split by newlines or ";"),
// trace (the trace is kept at /trace.jsonl; Module.moodcutTrace() reads it), shot=120,600 (those
// frames are saved as /shot-120.png and so on; Module.moodcutFile(path) reads one as base64).
(function () {
  var query = new URLSearchParams(window.location.search);
  var args = ['--content', '/content'];
  ['seed', 'frames', 'dt', 'lang', 'scene', 'ads'].forEach(function (name) {
    if (query.has(name)) args.push('--' + name, query.get(name));
  });
  ['autoplay', 'offline', 'dump-prefs'].forEach(function (name) {
    if (query.has(name)) args.push('--' + name);
  });
  var script = query.get('input');
  if (script !== null) args.push('--input', '/input.txt');
  if (query.has('trace')) args.push('--trace', '/trace.jsonl');
  // Only frame numbers: an address must not name where a file is written.
  (query.get('shot') || '').split(',').filter(function (frame) { return /^[0-9]+$/.test(frame); }).forEach(function (frame) {
    args.push('--screenshot', frame + ':/shot-' + frame + '.png');
  });
  Module['arguments'] = args;
  Module['canvas'] = document.getElementById('canvas');

  Module['preRun'] = (Module['preRun'] || []).concat(function () {
    if (script !== null) FS.writeFile('/input.txt', script.split(';').join('\n') + '\n');
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('stored data');
    FS.syncfs(true, function (error) {
      if (error) console.warn('moodcut: the stored data could not be read: ' + error);
      removeRunDependency('stored data');
    });
  });

  // One sync at a time; writes during one are carried by the next.
  var syncing = false, again = false;
  Module['moodcutSyncData'] = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn('moodcut: the stored data could not be saved: ' + error);
      syncing = false;
      Module['moodcutSynced'] = (Module['moodcutSynced'] || 0) + 1;
      if (again) {
        again = false;
        Module['moodcutSyncData']();
      }
    });
  };
  // Whether every write so far has reached IndexedDB.
  Module['moodcutSyncedAll'] = function () { return !syncing && !again && Module['moodcutSynced'] > 0; };
  window.addEventListener('pagehide', function () { Module['moodcutSyncData'](); });

  // When the first frame was drawn, in milliseconds since the page began to load (measurements).
  Module['postMainLoop'] = function () {
    if (Module['moodcutFirstFrame'] === undefined) Module['moodcutFirstFrame'] = performance.now();
  };

  Module['moodcutEnded'] = function (status) {
    Module['moodcutStatus'] = status;
    console.log('moodcut: ended with status ' + status);
  };
  Module['moodcutTrace'] = function () {
    try {
      return FS.readFile('/trace.jsonl', { encoding: 'utf8' });
    } catch (e) {
      return '';
    }
  };
  Module['moodcutFile'] = function (path) {
    var bytes = FS.readFile(path), text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  };
})();
