// The page script: it draws what the game, compiled to WebAssembly, sets, and hands every event
// of the page to the game. It decides no rule and writes no text of its own: positions, captions,
// the menu tree, the keys and every message come from the game, which calls KestromPage.
'use strict';

var KestromPage = (function () {
  const game = kestromGame();
  const board = kestromBoard(game);
  const menuBar = kestromMenuBar(game);
  const messageBox = kestromMessageBox(game, menuBar);
  const view = kestromView(game);
  const divider = kestromDivider(game, board);
  const picture = kestromCallPicture(game, board);
  const practice = kestromPractice(game);
  const program = kestromProgramPanel(game, board, view);

  // Keys go to the message box while it is up, to the menus while they have the focus, and
  // otherwise, wherever the focus is, to the game when they are its own, whose action then
  // replaces the browser's (reload, find, help...).
  document.addEventListener('keydown', (e) => {
    if (e.isComposing) return;
    if (game.waiting) {
      messageBox.messageKey(e);
    } else if (program.programKey(e, kestromKeyName(e))) {
      // Ctrl+Enter ran the program, or the editor keeps its own key
    } else if (board.boxKeepsKey(e, kestromKeyName(e))) {
      // the text box undoes or redoes its own typing
    } else if (menuBar.menuKey(e) || menuBar.gameKey(e)) {
      e.preventDefault();
      e.stopPropagation();
    }
  }, true);

  // The pace of a demonstration that runs by itself: while a message box is up the next step
  // waits, as the desktop's timer waits for its box.
  let tickTimer = 0;
  let tickDelay = 0;
  function tick() {
    tickTimer = game.waiting ? setTimeout(tick, tickDelay) : 0;
    if (!tickTimer) game.call('kestrom_tick');
  }

  return Object.assign({}, board, menuBar.calls, messageBox.calls, view, divider, picture.calls,
    practice, program.calls, {
    // The picture's boxes and the editor's lines are as large as their text.
    setTextSize(percent) {
      board.setTextSize(percent);
      document.documentElement.classList.toggle('larger-text', percent > 100);
      picture.fontChanged();
      program.fontChanged();
    },
    setFaces(song, boxes) {
      board.setFaces(song, boxes);
      picture.fontChanged();
    },
    scheduleTick(milliseconds) {
      clearTimeout(tickTimer);
      tickDelay = milliseconds;
      tickTimer = setTimeout(tick, milliseconds);
    },
    cancelTick() {
      clearTimeout(tickTimer);
      tickTimer = 0;
    },

    // which: 0 the address's lang parameter, 1 the browser's first language.
    languageHint(which) {
      if (which === 0) return new URLSearchParams(location.search).get('lang') || '';
      return (navigator.languages && navigator.languages[0]) || navigator.language || '';
    },
    setLanguage(english, title) {
      game.start();  // the game's first call, from its window as it starts
      document.documentElement.lang = english ? 'en' : 'zh-CN';
      document.title = title;
    },
    // Tests and benchmarks wait for this mark: from here on the page answers clicks and keys.
    boardReady() {
      document.documentElement.dataset.ready = '1';
    },
  });
})();
