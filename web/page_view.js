// How the page is shown: the settings the browser keeps for it, the browser's wish for less
// motion, and the browser's full screen.
'use strict';

function kestromView(game) {
  // Kept apart from other pages that share the browser's storage (every page opened from disk
  // may share one).
  const PREFIX = 'kestrom/';
  // A browser that refuses the page its storage throws as soon as the page asks for it, or on
  // a read or a write: the page then works on, and forgets.
  function storage() {
    try {
      return window.localStorage || null;
    } catch (refused) {
      return null;
    }
  }

  const fullScreenElement = () => document.fullscreenElement || document.webkitFullscreenElement;
  for (const name of ['fullscreenchange', 'webkitfullscreenchange'])
    document.addEventListener(name, () => game.callOnceFree('kestrom_full_screen_changed'));

  return {
    storedSetting(key) {
      try {
        const kept = storage();
        return kept ? kept.getItem(PREFIX + key) : null;
      } catch (refused) {
        return null;
      }
    },
    storeSetting(key, value) {
      try {
        const kept = storage();
        if (kept) kept.setItem(PREFIX + key, value);
      } catch (refused) {
        // full or refused: forgotten
      }
    },
    prefersReducedMotion() {
      return !!window.matchMedia && matchMedia('(prefers-reduced-motion: reduce)').matches;
    },
    // which: 0 whether the browser offers the page a full screen, 1 whether the page fills it.
    fullScreen(which) {
      if (which === 0) return !!(document.fullscreenEnabled || document.webkitFullscreenEnabled);
      return !!fullScreenElement();
    },
    // Entering needs the user's click or key, which the menu entry and F11 are; a browser that
    // still says no leaves the page as it was.
    toggleFullScreen() {
      const root = document.documentElement;
      const change = fullScreenElement()
        ? (document.exitFullscreen || document.webkitExitFullscreen)
        : (root.requestFullscreen || root.webkitRequestFullscreen);
      const done = change && change.call(fullScreenElement() ? document : root);
      if (done && done.catch) done.catch(() => {});
    },
  };
}
