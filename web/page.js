'use strict';
// The page around the game: the canvas and the module's settings, what the game tells the page (match
// events, frames drawn, screen wake, narration, the screen shown, its end), the back gesture and a
// hidden page's rest. updates.js looks after the service worker.
(() => {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const narration = document.getElementById('narration');

  // Every match event as the game reports it, in order (the same objects as a --events file's lines);
  // a long session keeps the latest ones only, about a hundred matches' worth.
  const KEPT_EVENTS = 100000;
  window.tablorixEvents = [];
  window.tablorixFramesDrawn = 0;
  window.tablorixScreenAwake = false;

  // Speaks a sentence through the live region. Each sentence is a line of its own added at the end, so a
  // screen reader speaks every one in order even when several come within one frame (a repeat too);
  // the oldest lines go once the region holds more than a screenful.
  const KEPT_SENTENCES = 12;
  window.tablorixNarrate = (text) => {
    const line = document.createElement('p');
    line.textContent = String(text);
    narration.append(line);
    while (narration.childElementCount > KEPT_SENTENCES) narration.firstElementChild.remove();
  };

  // The Screen Wake Lock is held while the game asks for it and the page is shown; the browser drops
  // it when the page is hidden, so it is taken again on coming back.
  let wakeLock = null;
  const takeWakeLock = async () => {
    if (!window.tablorixScreenAwake || wakeLock || document.visibilityState !== 'visible') return;
    if (!('wakeLock' in navigator)) return;
    try {
      wakeLock = await navigator.wakeLock.request('screen');
      wakeLock.addEventListener('release', () => { wakeLock = null; });
      if (!window.tablorixScreenAwake) wakeLock.release();
    } catch (e) {
      wakeLock = null; // refused (battery saver, no permission): the game plays on regardless
    }
  };
  document.addEventListener('visibilitychange', takeWakeLock);

  window.tablorixPage = {
    matchEvent(json) {
      const events = window.tablorixEvents;
      events.push(JSON.parse(json));
      if (events.length > KEPT_EVENTS) events.splice(0, events.length - KEPT_EVENTS);
    },
    keepAwake(on) {
      window.tablorixScreenAwake = on;
      if (on) takeWakeLock();
      else if (wakeLock) wakeLock.release();
    },
    ended() {
      ended = true;
      canvas.hidden = true;
      status.textContent = 'Tablorix has ended. Tap to play again.';
      status.classList.add('ended');
      status.hidden = false;
      status.addEventListener('click', () => location.reload(), { once: true });
      dropBackGuard();
      window.dispatchEvent(new Event('tablorix-rest'));
    },
    // The scene on screen and whether a dialog is open over it.
    screen(scene, dialog) {
      window.tablorixScene = scene;
      window.tablorixDialogOpen = dialog;
      dropBackGuardSoon();
    },
    // The match is at rest and saved (a turn handed over, a roll or a choice waiting).
    restPoint() {
      window.dispatchEvent(new Event('tablorix-rest'));
    },
  };

  // The browser's back gesture steps back in history. While the game has a dialog to close or a screen
  // to leave, one entry of our own, added at a touch or key press (browsers skip entries added without
  // one), catches the step and turns it into the game's back key. On the main menu with nothing open,
  // and once the game has ended, the entry is taken back, so that Back leaves the page.
  const MENU = 1;
  let ended = false;
  let dropping = false;
  let dropTimer = 0;
  const guarded = () => Boolean(history.state && history.state.tablorix);
  const armBackGuard = () => {
    if (!ended && !guarded()) history.pushState({ tablorix: true }, '');
    dropBackGuardSoon();
  };
  const dropBackGuard = () => {
    if (!guarded() || dropping) return;
    dropping = true;
    history.back();
  };
  // A press on the menu that opens nothing leaves it at rest; one that opens a screen or a dialog
  // changes it within a moment, so the entry is taken back only after the menu has rested a second.
  const dropBackGuardSoon = () => {
    clearTimeout(dropTimer);
    dropTimer = setTimeout(() => {
      if (window.tablorixScene === MENU && !window.tablorixDialogOpen) dropBackGuard();
    }, 1000);
  };
  for (const type of ['pointerdown', 'keydown']) window.addEventListener(type, armBackGuard, { capture: true });
  window.addEventListener('popstate', () => {
    if (dropping) {
      dropping = false;
      return;
    }
    if (ended) return;
    if (window.Module.calledRun) window.Module._tablorix_press_back();
  });

  // A hidden page plays no music and draws no frames; both come back when it is shown again (sound only
  // if it was playing: it waits for the first tap).
  let soundWasOn = false;
  document.addEventListener('visibilitychange', () => {
    const game = window.Module;
    if (!game.calledRun || ended) return;
    const audio = game.SDL2 && game.SDL2.audioContext;
    if (document.visibilityState === 'hidden') {
      soundWasOn = Boolean(audio && audio.state === 'running');
      if (soundWasOn) audio.suspend();
      game._tablorix_set_page_shown(0);
    } else {
      game._tablorix_set_page_shown(1);
      if (soundWasOn) audio.resume();
    }
  });

  window.Module = {
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    monitorRunDependencies: () => {},
    onRuntimeInitialized() {
      status.hidden = true;
      // Focused from the start, so that a screen reader hands Tab, Space and Enter to the game.
      canvas.focus();
      window.dispatchEvent(new Event('tablorix-started'));
    },
  };
  // The page fetches the game's three files itself, telling how much of them has come ("Loading
  // Tablorix… 0.8 of 2.6 MB"), and hands the wasm and the data to the module before its script runs.
  const sizes = JSON.parse(status.dataset.sizes || '{}');
  const total = Object.values(sizes).reduce((sum, n) => sum + n, 0);
  const received = {};
  const megabytes = (bytes) => (bytes / 1e6).toFixed(1);
  const showProgress = () => {
    const got = Object.values(received).reduce((sum, n) => sum + n, 0);
    status.textContent = `Loading Tablorix… ${megabytes(Math.min(got, total))} of ${megabytes(total)} MB`;
  };
  const fetchCounted = async (file) => {
    const response = await fetch(file);
    if (!response.ok || !response.body) throw new Error(`${file}: ${response.status}`);
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      received[file] = length;
      showProgress();
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  };
  if (total > 0) showProgress();
  Promise.all(['tablorix.wasm', 'tablorix.data', 'tablorix.js'].map(fetchCounted)).then(([wasm, data]) => {
    window.Module.wasmBinary = wasm;
    window.Module.getPreloadedPackage = () => data.buffer;
    status.textContent = 'Starting Tablorix…';
    const script = document.createElement('script');
    script.src = 'tablorix.js';
    document.body.append(script);
  }, (e) => {
    console.warn('download failed:', e.message);
    status.textContent = 'Tablorix could not be downloaded: check the connection and reload the page.';
  });

  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  window.addEventListener('error', () => {
    status.textContent = 'Tablorix could not start in this browser.';
    status.hidden = false;
  });
})();
