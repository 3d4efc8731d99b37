// The menu bar: menus, entries with their shortcuts, separators, check marks, and the keys of the
// whole page. The game builds it and numbers every entry and key by its command.
'use strict';

// A key as aria-keyshortcuts names it: "F4", "Shift+F5", "Control+Z", "Control+Plus". A Shift
// that only made the character (the + of most keyboards) is no part of the name; a letter's is.
function kestromKeyName(e) {
  const character = e.key.length === 1;
  const key = e.key === '+' ? 'Plus' : character ? e.key.toUpperCase() : e.key;
  const shift = e.shiftKey && !(character && e.key.toUpperCase() === e.key.toLowerCase());
  return (e.ctrlKey ? 'Control+' : '') + (e.altKey ? 'Alt+' : '') + (shift ? 'Shift+' : '') +
    (e.metaKey ? 'Meta+' : '') + key;
}

function kestromMenuBar(game) {
  const menubar = document.getElementById('menubar');
  const menus = new Map();        // menu number -> {item: the entry that opens it, list: role=menu}
  const entries = new Map();      // entry number -> its element
  const keyCommands = new Map();  // key name -> command number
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

  const isDisabled = (item) => item.getAttribute('aria-disabled') === 'true';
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
    for (const inner of menu.list.querySelectorAll('[role=menu]')) inner.hidden = true;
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
    for (const other of item.closest('[role=menu]').querySelectorAll(':scope > .sub > [role^=menuitem]'))
      if (other !== item) closeMenu(menuOfItem(other));
    openMenu(menuOfItem(item), focusFirst);
  }

  function activate(item) {
    if (isDisabled(item)) return;
    if (item.dataset.opens) {
      const menu = menuOfItem(item);
      if (!item.classList.contains('bar-item')) openSubmenu(item, false);
      else if (openTop === menu) closeMenus();
      else openTopMenu(menu, false);
      return;
    }
    closeMenus();
    game.call('kestrom_command', +item.dataset.command);
  }

  menubar.addEventListener('click', (e) => {
    const item = e.target.closest('[role^=menuitem]');
    if (item) activate(item);
  });
  // Once a menu is open, pointing at another menu of the bar or at a submenu's entry opens it.
  menubar.addEventListener('mouseover', (e) => {
    const item = e.target.closest('[role^=menuitem]');
    if (!item || !openTop) return;
    if (item.classList.contains('bar-item')) {
      if (menuOfItem(item) !== openTop) openTopMenu(menuOfItem(item), false);
      return;
    }
    for (const sub of item.closest('[role=menu]').querySelectorAll(':scope > .sub > [role^=menuitem]'))
      if (sub !== item) closeMenu(menuOfItem(sub));
    if (item.dataset.opens) openMenu(menuOfItem(item), false);
    item.focus();
  });
  document.addEventListener('pointerdown', (e) => {
    if (openTop && !menubar.contains(e.target)) closeMenus();
  }, true);

  // In the menus, arrow keys, Home and End move, Enter and Space choose, Escape closes. Says
  // whether the key was the menus'.
  function menuKey(e) {
    const item = document.activeElement;
    if (!menubar.contains(item) || !item.matches('[role^=menuitem]')) return false;
    const inBar = item.classList.contains('bar-item');
    const list = inBar ? null : item.closest('[role=menu]');
    const inSubmenu = !inBar && list !== openTop.list;
    const step = (items, from, by) =>
      items[(items.indexOf(from) + by + items.length) % items.length];
    // The next menu of the bar: opened if one is open, else only given the focus.
    const nextTop = (by) => {
      const menu = step(topMenus(), inBar ? menuOfItem(item) : openTop, by);
      if (openTop) openTopMenu(menu, true);
      else menu.item.focus();
    };
    // Closes the submenu holding the focus and gives the focus to the entry that opened it.
    const closeSubmenu = () => {
      const opener = list.parentElement.querySelector(':scope > [role^=menuitem]');
      closeMenu(menuOfItem(opener));
      opener.focus();
    };
    switch (e.key) {
      case 'ArrowDown': case 'ArrowUp':
        if (inBar) openTopMenu(menuOfItem(item), true);
        else step(visibleItems(list), item, e.key === 'ArrowDown' ? 1 : -1).focus();
        return true;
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

  return {
    closeMenus,
    // The command of a pressed key, or undefined for a key the game does not have.
    commandOfKey: (e) => keyCommands.get(kestromKeyName(e)),
    // Handles a key pressed while the menus have the focus; says whether it did.
    menuKey,
    // A key pressed outside the menus: its command, unless its entry is greyed out. Says whether
    // the key is one of the game's.
    gameKey(e) {
      const command = keyCommands.get(kestromKeyName(e));
      if (command === undefined) return false;
      const entry = entries.get(command);
      if (entry && isDisabled(entry)) return true;
      closeMenus();
      game.call('kestrom_command', command);
      return true;
    },

    // What the game calls.
    calls: {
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
      // which: 0 shown, 1 checked, 2 enabled.
      setEntryState(entry, which, on) {
        const item = entries.get(entry);
        if (which === 0) item.hidden = !on;
        else if (which === 1) item.setAttribute('aria-checked', on ? 'true' : 'false');
        else if (on) item.removeAttribute('aria-disabled');
        else item.setAttribute('aria-disabled', 'true');
      },
    },
  };
}
