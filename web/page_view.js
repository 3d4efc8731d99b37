// How the page is shown: the settings the browser keeps for it, the browser's wish for less
// motion, the browser's full screen, the divider between the board and the recursion picture,
// and peg names kept whole.
'use strict';

// A peg's name, as the catalogue gives it, is never broken across two lines: the page's texts that name
// pegs (a message box, the practice line, the steps of the call at work) are set through this,
// each name in a span of its own that does not wrap. The game names the pegs as it starts.
const kestromPegNames = {
  pattern: null,
  name(names) {
    const escaped = names.map((n) => n.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
    this.pattern = new RegExp('(' + escaped.join('|') + ')');
  },
  // Sets `element`'s text to `text`, its peg names kept whole.
  fill(element, text) {
    if (!this.pattern) {
      element.textContent = text;
      return;
    }
    const parts = text.split(this.pattern);  // the names at the odd places
    element.replaceChildren(...parts.map((part, i) => {
      if (i % 2 === 0) return part;
      const name = document.createElement('span');
      name.className = 'peg-name';
      name.textContent = part;
      return name;
    }).filter((part) => part !== ''));
  },
};

// The divider between the board and the recursion picture: dragged with the mouse, a finger or a
// pen, or moved with the arrow keys (a separator a screen reader reads as a value, the picture's
// share of the window across it, in percent). The share chosen goes to the game, which keeps it
// and gives it back to the page; the board is then laid out in the room left to it.
function kestromDivider(game, board) {
  const stage = document.getElementById('stage');
  const divider = document.getElementById('pictureDivider');
  const panel = document.getElementById('callPicture');
  let least = 10, most = 90;
  // Beside the board the divider stands upright and moves across; below it, it lies and moves up
  // and down (the style sheet decides which, by the window's shape).
  const beside = () => getComputedStyle(stage).flexDirection !== 'column';
  // The picture's share of the stage across the divider now, as drawn.
  function shownShare() {
    const s = stage.getBoundingClientRect(), p = panel.getBoundingClientRect();
    const share = beside() ? p.width / s.width : p.height / s.height;
    return Number.isFinite(share) ? 100 * share : 0;
  }
  function showValue() {
    if (divider.hidden) return;
    divider.setAttribute('aria-orientation', beside() ? 'vertical' : 'horizontal');
    divider.setAttribute('aria-valuenow', String(Math.round(shownShare())));
  }
  new ResizeObserver(showValue).observe(panel);
  let current = 0;  // the share the game gave, 0 for the default room
  function choose(share) {
    share = Math.min(most, Math.max(least, Math.round(share)));
    if (share !== current) game.call('kestrom_call_picture_share', share);
  }

  // A drag: the divider's line follows the pointer, from where it was taken.
  let drag = null;  // {pointer, offset from the pointer to the line}
  divider.addEventListener('pointerdown', (e) => {
    if (!e.isPrimary || e.button !== 0 || game.waiting) return;
    e.preventDefault();  // no text selected on the way
    divider.setPointerCapture(e.pointerId);
    const line = panel.getBoundingClientRect();
    drag = {pointer: e.pointerId, offset: beside() ? line.left - e.clientX : line.top - e.clientY};
  });
  divider.addEventListener('pointermove', (e) => {
    if (!drag || e.pointerId !== drag.pointer) return;
    const s = stage.getBoundingClientRect();
    choose(beside() ? 100 * (s.right - e.clientX - drag.offset) / s.width
                    : 100 * (s.bottom - e.clientY - drag.offset) / s.height);
  });
  for (const type of ['pointerup', 'pointercancel', 'lostpointercapture'])
    divider.addEventListener(type, (e) => {
      if (drag && e.pointerId === drag.pointer) drag = null;
    });
  // A double click or tap gives the picture its default room again.
  divider.addEventListener('dblclick', () => game.call('kestrom_call_picture_share', 0));
  // The arrow keys move the divider a step of the window, the page keys ten, Home and End to the
  // least and the most room the picture can have.
  divider.addEventListener('keydown', (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const now = Math.round(shownShare());
    const step = beside() ? {ArrowLeft: 1, ArrowRight: -1} : {ArrowUp: 1, ArrowDown: -1};
    const to = e.key in step ? now + step[e.key]
      : {PageUp: now + 10, PageDown: now - 10, Home: least, End: most}[e.key];
    if (to === undefined) return;
    e.preventDefault();
    choose(to);
  });

  return {
    setCallPictureDivider(name, leastShare, mostShare) {
      divider.setAttribute('aria-label', name);
      divider.setAttribute('aria-valuemin', String(leastShare));
      divider.setAttribute('aria-valuemax', String(mostShare));
      least = leastShare;
      most = mostShare;
    },
    placeCallPicture(shown, share) {
      divider.hidden = !shown;
      current = share;
      if (share > 0) stage.style.setProperty('--call-picture-share', share + '%');
      else stage.style.removeProperty('--call-picture-share');
      board.measureClient();  // the board is laid out in the room left to it, at once
      showValue();
    },
    setPegNames(names) {
      kestromPegNames.name(names);
    },
  };
}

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
