'use strict';
// Offline play and updates through the service worker (sw.js). A new build's worker fills its cache and
// then waits; the page says so, and once the player taps the notice the new build takes over at a safe
// point: at once away from the board, else at the match's next rest point (it is saved there), and the
// page reloads on the new build.
(() => {
  if (!('serviceWorker' in navigator)) return;
  const BOARD = 4;
  const notice = document.getElementById('update');
  let waiting = null;
  let wanted = false;

  // The page reloads once the new worker is active, so that it loads from the new build's cache.
  const switchNow = () => {
    if (!waiting || !wanted) return;
    window.removeEventListener('tablorix-rest', switchNow);
    const worker = waiting;
    waiting = null;
    worker.addEventListener('statechange', () => {
      if (worker.state === 'activated') location.reload();
    });
    worker.postMessage('take-over');
  };
  const offer = (worker) => {
    waiting = worker;
    notice.hidden = false;
  };
  notice.addEventListener('click', () => {
    notice.hidden = true;
    wanted = true;
    // A match in play is left only where it is saved; an ended game reloads anyway.
    if (window.tablorixScene === BOARD && !document.getElementById('canvas').hidden) {
      window.addEventListener('tablorix-rest', switchNow);
    } else {
      switchNow();
    }
  });

  // Registered once the game runs, so that caching the build never competes with its first download.
  const register = () => {
    navigator.serviceWorker.register('sw.js').then((registration) => {
      if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
        });
      });
    }).catch((e) => console.warn('offline play unavailable:', e.message));
  };
  if (window.Module.calledRun) register();
  else window.addEventListener('tablorix-started', register, { once: true });
})();
