'use strict';
// The page around the game: the canvas and the module's settings, what the game tells the page (match
// events, frames drawn, screen wake, narration), the back gesture and the service worker.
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

  // Speaks a sentence through the live region; a new text node each time, so a repeat is spoken too.
  window.tablorixNarrate = (text) => {
    narration.replaceChildren(document.createTextNode(String(text)));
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
      status.textContent = 'Tablorix has ended. Tap to play again.';
      status.hidden = false;
      status.addEventListener('click', () => location.reload(), { once: true });
    },
  };

  // The browser's back gesture steps back in history. One entry of our own, added at the first touch
  // (browsers skip entries added without one), catches the step and turns it into the game's back key.
  const armBackGuard = () => {
    if (!(history.state && history.state.tablorix)) history.pushState({ tablorix: true }, '');
  };
  for (const type of ['pointerdown', 'keydown']) window.addEventListener(type, armBackGuard, { once: true, capture: true });
  window.addEventListener('popstate', () => {
    armBackGuard();
    if (window.Module.calledRun) window.Module._tablorix_press_back();
  });

  window.Module = {
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    monitorRunDependencies: () => {},
    onRuntimeInitialized() {
      status.hidden = true;
    },
  };
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  window.addEventListener('error', () => {
    status.textContent = 'Tablorix could not start in this browser.';
    status.hidden = false;
  });

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn('offline play unavailable:', e.message));
    });
  }
})();
