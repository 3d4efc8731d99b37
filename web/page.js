// The page script: it draws what the game sets and hands every event of the page to the game,
// compiled to WebAssembly. It decides no rule and writes no text of its own: positions, captions,
// the menu tree, the keys and every message come from the game through KestromPage.
'use strict';

// The game's WebAssembly, which the page carries inside it, is compiled while the page loads, so
// the board is built before the page is first drawn. A browser that compiles no more than 4 KB
// at once on the page's own thread (Chrome before about version 115, and some of its kin)
// compiles it in the background instead, a moment later. wasmBinaryFile and getBinary are
// emscripten's own: the WebAssembly embedded in its script as a data: address, and its decoding,
// which a browser that decodes base64 itself does several times faster.
var Module = {
  instantiateWasm(imports, receiveInstance) {
    const bytes = Uint8Array.fromBase64
      ? Uint8Array.fromBase64(wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1))
      : getBinary(wasmBinaryFile);
    let instance;
    try {
      instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
    } catch (refused) {
      WebAssembly.instantiate(bytes, imports).then((result) => receiveInstance(result.instance));
      return {};
    }
    receiveInstance(instance);
    return instance.exports;
  },
};

var KestromPage = (function () {
  // The game's controls, numbered as its Control enumeration numbers them.
  const PEG_BAR = 0, DISC = 1, PEG_CAPTION = 2, MOVE_COUNTER = 4, MOVE_LOG_BOX = 5,
    STRATEGY_BOX = 6;

  const byId = (id) => document.getElementById(id);
  const client = byId('client');
  const menubar = byId('menubar');

  // Array members by index (member 1 is in the page from the start), and the single controls.
  const members = {
    [PEG_BAR]: [null, client.querySelector('.peg')],
    [DISC]: [null, client.querySelector('.disc')],
    [PEG_CAPTION]: [null, client.querySelector('.caption')],
  };
  const singles = {
    [MOVE_COUNTER]: byId('moveCounter'),
    [MOVE_LOG_BOX]: byId('moveLogBox'),
    [STRATEGY_BOX]: byId('strategyBox'),
  };
  const control = (c, i) => (members[c] ? members[c][i] : singles[c]);
  members[DISC][1].kestromIndex = 1;

  // ---- Calling the game --------------------------------------------------------------------
  // While a message box is up the game is suspended inside the handler that showed it: no other
  // event may enter it. Clicks cannot reach the page behind the box; keys are dropped as the
  // desktop's box takes them; a change of the window's size is laid out once the box is gone;
  // a demonstration's next step waits for it.
  let waiting = false;
  let layoutWaiting = false;
  let started = false;  // the game's window exists: set when it first speaks to the page

  function call(name, ...args) {
    if (waiting || !started) return;
    Module['_' + name](...args);
  }

  function afterMessage() {
    if (waiting || !layoutWaiting) return;
    layoutWaiting = false;
    call('kestrom_resized');
  }

  // The size of the client area, as it was last laid out: reading it costs no layout of its own.
  let clientWidth = -1, clientHeight = -1;
  function measureClient() {
    clientWidth = client.clientWidth;
    clientHeight = client.clientHeight;
  }
  new ResizeObserver(() => {
    const before = [clientWidth, clientHeight];
    measureClient();
    if (before[0] < 0 || (before[0] === clientWidth && before[1] === clientHeight)) return;
    if (waiting) layoutWaiting = true;
    else call('kestrom_resized');
  }).observe(client);

  // ---- The board ---------------------------------------------------------------------------
  let frontmost = 0;
  const edited = {[MOVE_LOG_BOX]: false, [STRATEGY_BOX]: false};
  for (const box of [MOVE_LOG_BOX, STRATEGY_BOX])
    singles[box].addEventListener('input', () => { edited[box] = true; });

  // Every control is placed in whole pixels, with no border or padding outside its size and no
  // minimum size: the pixels it was given are the pixels it has. They are kept with it, so that
  // reading them back needs no layout of the page between one formula and the next.
  const sides = ['left', 'top', 'width', 'height'];
  const utf8Decoder = new TextDecoder();
  const placeOf = (e) => e.kestromPlace || (e.kestromPlace = [NaN, NaN, NaN, NaN]);
  const offsets = (e) => [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight];

  // Putting a text box's caret and view at its start or end waits for the next frame, when the
  // page is laid out anyway: a listing of a thousand lines is laid out once, not twice.
  const scrolls = new Map();  // text area -> true for its end, false for its start
  function scrollBoxes() {
    for (const [area, end] of scrolls) {
      const at = end ? area.value.length : 0;
      area.setSelectionRange(at, at);
      area.scrollTop = end ? area.scrollHeight : 0;
    }
    scrolls.clear();
  }

  // ---- Discs under the pointer ---------------------------------------------------------------
  // Mouse, finger and pen alike: a touch or a pen's contact is the left button. Button states
  // are the game's: 1 left, 2 right, 4 middle, as the browser numbers them too.
  const DOWN = 0, MOVE = 1, UP = 2, CANCEL = 3;
  const buttonBit = (button) => [1, 4, 2][button] || 0;

  function sendPointer(disc, event, buttons, e) {
    const box = disc.getBoundingClientRect();
    call('kestrom_disc_pointer', disc.kestromIndex, event, buttons & 7, e.clientX - box.left,
      e.clientY - box.top);
  }

  const discOf = (e) => (e.isPrimary && e.target.closest ? e.target.closest('.disc') : null);

  client.addEventListener('pointerdown', (e) => {
    const disc = discOf(e);
    if (!disc) return;
    e.preventDefault();  // no text selection, no focus change, as a label on the desktop
    disc.setPointerCapture(e.pointerId);  // the disc keeps the pointer until it is released
    sendPointer(disc, DOWN, e.buttons, e);
  });
  client.addEventListener('pointermove', (e) => {
    const disc = discOf(e);
    if (!disc) return;
    if (e.button === -1) {
      // A move: the desktop hears of it only while a button is held.
      if (e.buttons & 7) sendPointer(disc, MOVE, e.buttons, e);
    } else if (e.buttons & buttonBit(e.button)) {
      sendPointer(disc, DOWN, e.buttons, e);  // another button pressed during a drag
    } else {
      sendPointer(disc, UP, e.buttons | buttonBit(e.button), e);  // one of several released
    }
  });
  client.addEventListener('pointerup', (e) => {
    const disc = discOf(e);
    if (disc) sendPointer(disc, UP, e.buttons | buttonBit(e.button), e);
  });
  client.addEventListener('pointercancel', (e) => {
    const disc = discOf(e);
    if (disc) call('kestrom_disc_pointer', disc.kestromIndex, CANCEL, 0, 0, 0);
  });
  client.addEventListener('contextmenu', (e) => {
    if (e.target.closest('.disc')) e.preventDefault();
  });

  // ---- The menu bar ------------------------------------------------------------------------
  const menus = new Map();    // menu number -> {item: its menu item, list: its role=menu element}
  const entries = new Map();  // entry number -> its element
  const keyCommands = new Map();  // "Shift+F5" -> command number
  let openTop = null;             // the menu of the bar that is open, or null

  function element(tag, attributes, text) {
    const e = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes || {})) e.setAttribute(name, value);
    if (text) e.textContent = text;
    return e;
  }

  function bindKeys(keys, command) {
    for (const key of keys.split(' ')) if (key) keyCommands.set(key, command);
  }

  const topMenus = () => [...menubar.children].map((holder) => menus.get(+holder.dataset.menu));
  const visibleItems = (list) =>
    [...list.children].map((holder) => holder.matches('[role^=menuitem]') ? holder :
      holder.querySelector(':scope > [role^=menuitem]'))
      .filter((item) => item && !item.hidden);
  const menuOfItem = (item) => menus.get(+item.dataset.opens);

  function openMenu(menu, focusFirst) {
    menu.list.hidden = false;
    menu.item.setAttribute('aria-expanded', 'true');
    if (focusFirst) visibleItems(menu.list)[0]?.focus();
  }

  function closeMenu(menu) {
    for (const inner of menu.list.querySelectorAll('[role=menu]')) {
      inner.hidden = true;
    }
    for (const item of menu.list.querySelectorAll('[aria-expanded]'))
      item.setAttribute('aria-expanded', 'false');
    menu.list.hidden = true;
    menu.item.setAttribute('aria-expanded', 'false');
  }

  function closeMenus() {
    if (!openTop) return;
    const focusWasInside = menubar.contains(document.activeElement);
    closeMenu(openTop);
    openTop = null;
    if (focusWasInside) document.activeElement.blur();
  }

  function openTopMenu(menu, focusFirst) {
    if (openTop && openTop !== menu) closeMenu(openTop);
    openTop = menu;
    openMenu(menu, focusFirst);
    if (!focusFirst) menu.item.focus();
  }

  // Opens the submenu of `item` and closes its sister submenus.
  function openSubmenu(item, focusFirst) {
    const parentList = item.closest('[role=menu]');
    for (const other of parentList.querySelectorAll(':scope > .sub > [role^=menuitem]'))
      if (other !== item) closeMenu(menuOfItem(other));
    openMenu(menuOfItem(item), focusFirst);
  }

  function activate(item) {
    if (item.getAttribute('aria-disabled') === 'true') return;
    if (item.dataset.opens) {
      const menu = menuOfItem(item);
      if (item.classList.contains('bar-item')) {
        if (openTop === menu) closeMenus();
        else openTopMenu(menu, false);
      } else {
        openSubmenu(item, false);
      }
      return;
    }
    closeMenus();
    call('kestrom_command', +item.dataset.command);
  }

  menubar.addEventListener('click', (e) => {
    const item = e.target.closest('[role^=menuitem]');
    if (item) activate(item);
  });
  menubar.addEventListener('mouseover', (e) => {
    const item = e.target.closest('[role^=menuitem]');
    if (!item || !openTop) return;
    if (item.classList.contains('bar-item')) {
      if (menuOfItem(item) !== openTop) openTopMenu(menuOfItem(item), false);
      return;
    }
    const list = item.closest('[role=menu]');
    for (const sub of list.querySelectorAll(':scope > .sub > [role^=menuitem]'))
      if (sub !== item) closeMenu(menuOfItem(sub));
    if (item.dataset.opens) openMenu(menuOfItem(item), false);
    item.focus();
  });
  document.addEventListener('pointerdown', (e) => {
    if (openTop && !menubar.contains(e.target)) closeMenus();
  }, true);

  // Arrow keys, Home and End move within the menus, Enter and Space choose, Escape closes.
  function menuKey(e) {
    const item = document.activeElement;
    if (!menubar.contains(item) || !item.matches('[role^=menuitem]')) return false;
    const tops = topMenus();
    const inBar = item.classList.contains('bar-item');
    const list = inBar ? null : item.closest('[role=menu]');
    const step = (items, from, by) =>
      items[(items.indexOf(from) + by + items.length) % items.length];
    const currentTop = inBar ? menuOfItem(item) : openTop;
    const inSubmenu = !inBar && list !== openTop.list;
    // Closes the submenu holding the focus and gives the focus to the entry that opened it.
    const closeSubmenu = () => {
      const opener = list.parentElement.querySelector(':scope > [role^=menuitem]');
      closeMenu(menuOfItem(opener));
      opener.focus();
    };
    const nextTop = (by) => {
      const menu = step(tops, currentTop, by);
      openTopMenu(menu, openTop !== null);
    };
    switch (e.key) {
      case 'ArrowDown': case 'ArrowUp': {
        const by = e.key === 'ArrowDown' ? 1 : -1;
        if (inBar) openTopMenu(menuOfItem(item), true);
        else step(visibleItems(list), item, by).focus();
        return true;
      }
      case 'Home': case 'End': {
        if (inBar) return false;
        const items = visibleItems(list);
        items[e.key === 'Home' ? 0 : items.length - 1].focus();
        return true;
      }
      case 'ArrowRight':
        if (!inBar && item.dataset.opens) openSubmenu(item, true);
        else nextTop(1);
        return true;
      case 'ArrowLeft':
        if (inSubmenu) closeSubmenu();
        else nextTop(-1);
        return true;
      case 'Enter': case ' ':
        if (!inBar && item.dataset.opens) openSubmenu(item, true);
        else if (inBar) openTopMenu(menuOfItem(item), true);
        else activate(item);
        return true;
      case 'Escape':
        if (inSubmenu) {
          closeSubmenu();
        } else if (openTop) {
          const top = openTop;
          closeMenu(top);
          openTop = null;
          top.item.focus();
        } else {
          item.blur();
        }
        return true;
      case 'Tab':
        closeMenus();
        return false;
    }
    return false;
  }

  // ---- Keys --------------------------------------------------------------------------------
  // A key is named as aria-keyshortcuts names it: "F4", "Shift+F5", "Control+Z".
  function keyName(e) {
    const key = e.key.length === 1 ? e.key.toUpperCase() : e.key;
    return (e.ctrlKey ? 'Control+' : '') + (e.altKey ? 'Alt+' : '') + (e.shiftKey ? 'Shift+' : '') +
      (e.metaKey ? 'Meta+' : '') + key;
  }

  document.addEventListener('keydown', (e) => {
    if (e.isComposing) return;
    if (waiting) {
      messageKey(e);
      return;
    }
    if (menuKey(e)) {
      e.preventDefault();
      e.stopPropagation();
      return;
    }
    const command = keyCommands.get(keyName(e));
    if (command === undefined) return;
    // The browser's own action for the key (reload, find, help...) gives way to the game's.
    e.preventDefault();
    e.stopPropagation();
    const entry = entries.get(command);
    if (entry && entry.getAttribute('aria-disabled') === 'true') return;
    closeMenus();
    call('kestrom_command', command);
  }, true);

  // ---- The message box ---------------------------------------------------------------------
  const messageLayer = byId('messageLayer');
  const messageOk = byId('messageOk');
  let dismiss = null;

  messageOk.addEventListener('click', () => dismiss && dismiss());

  // While the box is up: Enter and Escape close it, Tab stays on its one button, and the game's
  // keys and the function keys do nothing, the browser's actions for them included.
  function messageKey(e) {
    const name = keyName(e);
    if (e.key === 'Enter' || e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      if (dismiss) dismiss();
    } else if (e.key === 'Tab' || keyCommands.has(name) || /^F\d+$/.test(e.key)) {
      e.preventDefault();
      e.stopPropagation();
      messageOk.focus();
    }
  }

  // ---- The pace of a demonstration that runs by itself --------------------------------------
  let tickTimer = 0;
  let tickDelay = 0;
  function onTick() {
    tickTimer = 0;
    if (waiting) tickTimer = setTimeout(onTick, tickDelay);  // the next step waits for the box
    else call('kestrom_tick');
  }

  // ---- What the game calls -----------------------------------------------------------------
  return {
    createMember(c, i) {
      const first = members[c][1];
      const copy = first.cloneNode(true);
      const size = placeOf(first).map((given, k) => Number.isNaN(given) ? offsets(first)[k] : given);
      copy.kestromPlace = [0, 0, size[2], size[3]];  // a new control stands at the corner
      for (const name of ['aria-label', 'aria-description']) copy.removeAttribute(name);
      copy.style.left = copy.style.top = copy.style.zIndex = '';
      copy.style.visibility = 'hidden';
      copy.kestromIndex = i;
      first.parentNode.appendChild(copy);
      members[c][i] = copy;
    },
    geometry(c, i, which) {
      const e = control(c, i);
      const given = placeOf(e)[which];
      return Number.isNaN(given) ? offsets(e)[which] : given;  // never given: as the page has it
    },
    setGeometry(c, i, which, pixels) {
      const e = control(c, i);
      placeOf(e)[which] = pixels;
      e.style[sides[which]] = pixels + 'px';
    },
    setCaption(c, i, text) {
      const e = control(c, i);
      e.textContent = text;
      if (c === DISC) e.dataset.disc = text;
    },
    setVisible(c, i, visible) {
      control(c, i).style.visibility = visible ? 'visible' : 'hidden';
    },
    bringToFront(c, i) {
      control(c, i).style.zIndex = ++frontmost;
    },
    setAccessible(c, i, description, text) {
      const name = description ? 'aria-description' : 'aria-label';
      if (text) control(c, i).setAttribute(name, text);
      else control(c, i).removeAttribute(name);
    },
    clientSize(height) {
      if (clientWidth < 0) measureClient();
      return height ? clientHeight : clientWidth;
    },

    // `utf8`: the bytes of the text, as the game holds them.
    setBoxText(box, utf8, append) {
      const area = singles[box];
      const text = utf8Decoder.decode(utf8).replace(/\r\n/g, '\n');  // a line break per CR LF
      if (append) area.setRangeText(text, area.value.length, area.value.length);
      else area.value = text;
    },
    takeBoxEdited(box) {
      const was = edited[box];
      edited[box] = false;
      return was;
    },
    showBoxEnd(box, end) {
      const area = singles[box];
      if (!scrolls.size) requestAnimationFrame(scrollBoxes);
      scrolls.set(area, end);
    },

    showMessage(body, title) {
      waiting = true;
      closeMenus();
      byId('messageTitle').textContent = title;
      byId('messageBody').textContent = body.replace(/\r\n/g, '\n');
      const before = document.activeElement;
      menubar.inert = client.inert = true;
      messageLayer.hidden = false;
      messageOk.focus();
      return new Promise((resolve) => {
        dismiss = () => {
          dismiss = null;
          messageLayer.hidden = true;
          menubar.inert = client.inert = false;
          if (before && before !== document.body && before.focus) before.focus();
          waiting = false;
          resolve();  // the game goes on from where the box stopped it
          setTimeout(afterMessage);
        };
      });
    },
    setMessageButton(caption) {
      messageOk.textContent = caption;
    },

    addMenu(parent, menu, caption) {
      const holder = element('div', {role: 'none'});
      const item = element('div', {role: 'menuitem', 'aria-haspopup': 'menu',
        'aria-expanded': 'false', tabindex: '-1'});
      item.dataset.opens = menu;
      item.append(element('span', {class: 'label'}, caption));
      const list = element('div', {role: 'menu', 'aria-label': caption});
      list.hidden = true;
      holder.append(item, list);
      if (parent === 0) {
        item.classList.add('bar-item');
        holder.dataset.menu = menu;
        if (!menubar.children.length) item.tabIndex = 0;  // Tab reaches the menu bar
        menubar.append(holder);
      } else {
        holder.classList.add('sub');
        item.prepend(element('span', {class: 'mark', 'aria-hidden': 'true'}));
        item.append(element('span', {class: 'arrow', 'aria-hidden': 'true'}, '▸'));
        menus.get(parent).list.append(holder);
      }
      menus.set(menu, {item, list});
    },
    addEntry(menu, entry, caption, shown, keys, kind) {
      const role = ['menuitem', 'menuitemcheckbox', 'menuitemradio'][kind];
      const item = element('div', {role, tabindex: '-1'});
      if (kind) item.setAttribute('aria-checked', 'false');
      if (keys) item.setAttribute('aria-keyshortcuts', keys);
      item.dataset.command = entry;
      item.append(element('span', {class: 'mark', 'aria-hidden': 'true'}),
        element('span', {class: 'label'}, caption));
      if (shown) item.append(element('span', {class: 'key', 'aria-hidden': 'true'}, shown));
      menus.get(menu).list.append(item);
      entries.set(entry, item);
      bindKeys(keys, entry);
    },
    addSeparator(menu) {
      menus.get(menu).list.append(element('div', {role: 'separator'}));
    },
    addKeys(keys, command) {
      bindKeys(keys, command);
    },
    setEntryCaption(entry, caption) {
      entries.get(entry).querySelector('.label').textContent = caption;
    },
    setEntryState(entry, which, on) {
      const item = entries.get(entry);
      if (which === 0) item.hidden = !on;
      else if (which === 1) item.setAttribute('aria-checked', on ? 'true' : 'false');
      else if (on) item.removeAttribute('aria-disabled');
      else item.setAttribute('aria-disabled', 'true');
    },

    scheduleTick(milliseconds) {
      clearTimeout(tickTimer);
      tickDelay = milliseconds;
      tickTimer = setTimeout(onTick, milliseconds);
    },
    cancelTick() {
      clearTimeout(tickTimer);
      tickTimer = 0;
    },

    languageHint(which) {
      if (which === 0) return new URLSearchParams(location.search).get('lang') || '';
      return (navigator.languages && navigator.languages[0]) || navigator.language || '';
    },
    // Tests and benchmarks wait for this mark: from here on the page answers clicks and keys.
    boardReady() {
      document.documentElement.dataset.ready = '1';
    },
    setLanguage(english, title) {
      started = true;  // the game's first call, from its window as it starts
      document.documentElement.lang = english ? 'en' : 'zh-CN';
      document.title = title;
    },
  };

})();
