// Practice on the page: the practice line below the board, the prepared moment and the seed the
// address gives, and the board's link put on the clipboard.
'use strict';

function kestromPractice(game) {
  const line = document.getElementById('practiceLine');

  return {
    // What a pupil is told while practising. The line is a live region that is always in the
    // page, so that a screen reader reads each new text; it takes room only while a practice
    // runs, and the board, whose client area shrinks by it, is laid out anew in the rest.
    setPracticeLine(text) {
      kestromPegNames.fill(line, text);
    },
    reservePracticeLine(reserved) {
      line.classList.toggle('reserved', reserved);
    },

    // which: 0 the address's fragment after '#', as written; 1 the address without it.
    address(which) {
      const at = location.href.indexOf('#');
      if (which === 0) return at < 0 ? '' : location.href.slice(at + 1);
      return at < 0 ? location.href : location.href.slice(0, at);
    },
    // The fragment changes in place: no new page is loaded and no step is added to the history.
    setAddressFragment(fields) {
      location.replace('#' + fields);
    },
    // A fragment that opened nothing (a malformed prepared moment, whose box says why) goes
    // from the address bar, the rest of the address kept: a reload does not show the box again.
    forgetAddressFragment() {
      const at = location.href.indexOf('#');
      if (at >= 0) history.replaceState(history.state, '', location.href.slice(0, at));
    },
    // The seed of random positions (?seed=, a whole number below 2^32), or -1 for none.
    randomSeed() {
      const seed = new URLSearchParams(location.search).get('seed');
      return seed !== null && /^\d{1,10}$/.test(seed) && +seed < 2 ** 32 ? +seed : -1;
    },
    // Whether the browser took the text onto its clipboard. It may ask its user first, or
    // refuse (a page opened from disk, a browser without the clipboard's interface); meanwhile
    // the game waits, as it waits for a message box.
    async copyToClipboard(text) {
      game.hold();
      try {
        await navigator.clipboard.writeText(text);
        return true;
      } catch (refused) {
        return false;
      } finally {
        game.release(() => {});
      }
    },

    // The address's prepared moment opens once the game has started, outside the start-up
    // itself: a malformed one shows a message box, for which the game must be free to wait.
    openAddressMomentSoon() {
      queueMicrotask(() => game.call('kestrom_open_address_moment'));
    },
  };
}
