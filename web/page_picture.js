// The recursion picture beside the board: the call stack and the call tree of a decomposition,
// drawn in the page from what the game tells, and read by a screen reader as a list and a tree.
// The game tells only what a step changed; the picture lays itself out once after each event,
// moving what changed place in a short movement on the page's clock when the game asks for one.
// A click or tap on a box of a call that has opened takes the decomposition back to it.
'use strict';

function kestromCallPicture(game, board) {
  const panel = document.getElementById('callPicture');
  const note = document.getElementById('pictureNote');
  const stackPart = document.getElementById('stackPart');
  const stack = document.getElementById('callStack');
  const treePart = document.getElementById('treePart');
  const treeView = document.getElementById('treeView');
  const tree = document.getElementById('callTree');
  const lines = document.getElementById('treeLines');
  const SVG = 'http://www.w3.org/2000/svg';
  // As the game numbers them.
  const STEP_CLASSES = ['to-do', 'under-way', 'done'];
  const NOT_YET_CALLED = 0, AT_WORK = 2, FINISHED = 3;
  const STATE_CLASSES = ['not-yet-called', 'open', 'at-work', 'finished'];

  function element(tag, className, text) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (text) e.textContent = text;
    return e;
  }
  const describe = (e, text) => {
    if (text) e.setAttribute('aria-description', text);
    else e.removeAttribute('aria-description');
  };

  // ---- The short movement ---------------------------------------------------------------------
  // Whatever changed place in the last event moves from where it was drawn to its new place, one
  // step per display frame; a new event starts from where the last one's movement had got to.
  let moving = 0;        // the milliseconds the movement of this event takes, 0 for at once
  let moveStart = 0;
  let moveFrame = 0;
  const ease = (p) => (p < 0.5 ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p));
  function progress(now) {
    return moving > 0 ? Math.min(1, Math.max(0, (now - moveStart) / moving)) : 1;
  }
  function drawMovement(time) {
    moveFrame = 0;
    const p = progress(time);
    drawAt(ease(p));
    if (p < 1) moveFrame = requestAnimationFrame(drawMovement);
    else panel.classList.remove('moving');
  }
  function startMovement(milliseconds) {
    cancelAnimationFrame(moveFrame);
    moveFrame = 0;
    moving = panel.hidden ? 0 : milliseconds;
    moveStart = performance.now();
    if (moving > 0) {
      panel.classList.add('moving');
      drawAt(0);
      moveFrame = requestAnimationFrame(drawMovement);
    } else {
      panel.classList.remove('moving');
      drawAt(1);
    }
  }

  // ---- The call stack ----------------------------------------------------------------------------
  const frames = [];  // by depth: {item, row, coming}
  function frameAt(depth) {
    // A frame that comes in the event that took others away (going back many steps at once)
    // stands where they were going.
    if (frames.length <= depth) dropLeaving();
    while (frames.length <= depth) {
      const item = element('li', 'frame');
      item.setAttribute('role', 'listitem');
      const body = element('div', 'frame-body');
      body.setAttribute('aria-hidden', 'true');  // the item's name and description say it
      item.append(body);
      stack.append(item);
      frames.push({item, body, row: 0, coming: 0, seen: false});
    }
    return frames[depth];
  }

  // ---- The call tree -----------------------------------------------------------------------------
  // Row -> {item (the treeitem), box, group (the calls it makes, once it shows one), line (to
  // the call that made it), parentRow, state, folded, x, level, from and to (drawn places)}.
  const nodes = new Map();
  let extent = {width: 1, levels: 1};
  // The tree's size the drawing fits: the largest it has had in this decomposition, so that the
  // boxes keep their size as its calls open and close.
  let fitExtent = {width: 1, levels: 1};
  let laidOut = null;  // the sizes of the last layout

  function groupOf(parent) {
    if (!parent.group) {
      parent.group = element('ul', 'calls');
      parent.group.setAttribute('role', 'group');
      parent.item.append(parent.group);
    }
    return parent.group;
  }
  // A node shows its calls (expanded), holds calls not drawn (collapsed), or makes none.
  function showExpanded(node) {
    if (node.group && node.group.childElementCount) node.item.setAttribute('aria-expanded', 'true');
    else if (node.folded) node.item.setAttribute('aria-expanded', 'false');
    else node.item.removeAttribute('aria-expanded');
  }

  function newNode(row, parentRow) {
    const item = element('li', 'call');
    item.setAttribute('role', 'treeitem');
    const box = element('div', 'call-box');
    box.setAttribute('aria-hidden', 'true');  // the item's name and description say it
    box.dataset.row = row;
    box.append(element('span', 'call-name'), element('span', 'call-arguments'),
      element('span', 'call-state'));
    const fold = element('span', 'call-fold', '\u22ef');
    box.append(fold);
    item.append(box);
    item.dataset.row = row;
    item.id = 'call-' + row;
    const node = {item, box, group: null, line: null, parentRow, from: null, to: null};
    const parent = nodes.get(parentRow);
    if (parent) {
      const group = groupOf(parent);
      const after = [...group.children].find((c) => +c.dataset.row > row);
      group.insertBefore(item, after || null);
      node.line = document.createElementNS(SVG, 'line');
      lines.append(node.line);
      showExpanded(parent);
    } else {
      tree.append(item);
    }
    nodes.set(row, node);
    return node;
  }

  // ---- What goes ------------------------------------------------------------------------------
  // A frame that leaves the stack, and a box that goes as its call folds, go with the movement of
  // the event that took them: the frame fades out where it stood, below the frames that stay,
  // folding up to nothing so that the tree below moves up with the movement instead of jumping;
  // the box goes into the box of the call that made it, fading. Only a frame drawn as it stood
  // goes so: one an event changed before taking it away (going back to a call undoes many steps
  // at once) was never seen as it is. They are told to no one: the list and the tree say at once
  // what stands. They are gone when that movement ends, or when the next event comes.
  const leaving = [];  // {element, from, parentRow} (from and parentRow for a box)
  function leave(element, from, parentRow) {
    for (const name of ['role', 'aria-label', 'aria-description', 'aria-level', 'aria-current',
      'aria-expanded', 'id'])
      element.removeAttribute(name);
    element.setAttribute('aria-hidden', 'true');
    element.classList.remove('keyed');  // the keyboard goes to what stays
    element.classList.add('leaving');
    delete element.dataset.row;
    leaving.push({element, from, parentRow});
  }
  function dropLeaving() {
    for (const {element} of leaving.splice(0)) element.remove();
  }
  // The first change an event tells clears what the last event's movement took away.
  function newEvent() {
    if (!pending) dropLeaving();
  }

  function forget() {
    dropLeaving();
    cancelAnimationFrame(moveFrame);
    moveFrame = 0;
    moving = 0;
    panel.classList.remove('moving');
    setKeyRow(0);
    for (const f of frames) f.item.remove();
    frames.length = 0;
    for (const node of nodes.values()) {
      node.item.remove();
      if (node.line) node.line.remove();
    }
    nodes.clear();
  }

  // ---- Laying out, once after each event ---------------------------------------------------------
  let pending = false;
  let pendingMoving = 0;
  function changed(milliseconds) {
    pendingMoving = Math.max(pendingMoving, milliseconds);
    if (!pending) {
      pending = true;
      queueMicrotask(render);
    }
  }

  // The width of each line of a box's text, measured once in each font.
  const measuring = document.createElement('canvas').getContext('2d');
  const widths = new Map();
  let boxFont = null;
  let treeFontSize = 16;
  // The tree's room across and down, scroll bars included, as last laid out; kept as it changes,
  // never read in a step.
  let room = 0;
  let roomHeight = 0;
  let inside = 0;  // across, without a scroll bar
  const measureRoom = () => {
    room = panel.hidden ? 0 : treeView.offsetWidth;
    roomHeight = panel.hidden ? 0 : treeView.offsetHeight;
    inside = panel.hidden ? 0 : treeView.clientWidth;
  };
  // The tree's sizes and places, and the panel's room, as the game works them out for both homes
  // (game/call_picture_room.h), in the page's pixels.
  const ACROSS = 1, DOWN = 0;
  const RING = 6;  // the keyboard's ring: its offset and width (see .call-box.keyed)
  const treeSize = (across, ext, box) =>
    Module._kestrom_call_tree_size(across, ext.width, ext.levels, box.width, box.height, box.line);
  const boxPlace = (across, node, box) =>
    Module._kestrom_call_box_place(across, node.x, node.level, box.width, box.height, box.line);
  const textScale = () =>
    parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--text-scale')) || 1;
  function textWidth(text) {
    const key = boxFont + '\n' + text;
    let w = widths.get(key);
    if (w === undefined) {
      measuring.font = boxFont;
      w = measuring.measureText(text).width;
      widths.set(key, w);
    }
    return w;
  }

  function render() {
    pending = false;
    const milliseconds = pendingMoving;
    pendingMoving = 0;
    layOut();
    for (const f of frames) {
      if (f.coming === 1) f.coming = milliseconds ? 2 : 0;
      f.seen = true;  // drawn as it stands from now on
    }
    startMovement(milliseconds);
    // Where the views scroll to is read from the page laid out; the display frame lays it out
    // anyway, where reading it now would lay out the whole page (the growing logs too) once more.
    if (!scrollFrame) scrollFrame = requestAnimationFrame(keepCallAtWorkInView);
  }
  let scrollFrame = 0;

  // Every box is as wide as the widest text of the tree's boxes and three lines high, at the text
  // size chosen where the tree fits its room, smaller where it does not, never below the text at
  // 100%; beyond that the tree scrolls. A tree narrower than its room stands in its middle.
  // The box at a font size, for its widest text; at another scale, the same scaled, so that the
  // tree fits its room exactly as the game's fitting works it out.
  function boxAt(fontSize, widest) {
    const pad = fontSize * 0.4;
    const line = fontSize * 1.2;
    return {width: widest + 2 * pad + 2, height: 3 * line + pad + 2, line};
  }
  const scaled = (box, s) => ({width: box.width * s, height: box.height * s, line: box.line * s});
  function layOut() {
    if (!boxFont) {  // a style, not a layout, is worked out
      const style = getComputedStyle(tree);
      tree.style.fontSize = '';
      boxFont = style.font || style.fontSize + ' ' + style.fontFamily;
      treeFontSize = parseFloat(style.fontSize) || 16;
    }
    let widest = 0;
    for (const node of nodes.values())
      for (const span of node.box.children)
        if (span.className !== 'call-fold') widest = Math.max(widest, textWidth(span.textContent));
    const full = boxAt(treeFontSize, widest);
    const least = Math.min(1, 1 / textScale());
    const scale = Module._kestrom_call_tree_scale(fitExtent.width, fitExtent.levels, full.width,
      full.height, full.line, room, roomHeight, least);
    const box = scaled(full, scale);
    const {width: boxWidth, height: boxHeight} = box;
    const width = Math.ceil(treeSize(ACROSS, extent, box));
    const height = Math.ceil(treeSize(DOWN, extent, box));
    const left = Math.max(0, Math.floor((inside - treeSize(ACROSS, fitExtent, box)) / 2));
    laidOut = {boxWidth, boxHeight, left, box, full, least, scale};
    tree.style.fontSize = treeFontSize * scale + 'px';
    tree.style.width = Math.max(left + width, inside) + 'px';
    tree.style.height = height + 'px';
    lines.setAttribute('width', Math.max(left + width, inside));
    lines.setAttribute('height', height);
    // The stack above leaves the tree the room it needs to show it whole with its boxes at
    // their least, where the panel has it, keeping at least its heading and two lines.
    const need = Math.ceil(treeSize(DOWN, fitExtent, scaled(full, least)));
    stackPart.style.maxHeight = 'min(50%, max(4em, calc(100% - ' + need + 'px - 2.6em)))';
    for (const node of nodes.values()) {
      const to = {x: left + boxPlace(ACROSS, node, box), y: boxPlace(DOWN, node, box)};
      const style = node.box.style;
      style.width = boxWidth + 'px';
      style.height = boxHeight + 'px';
      style.left = to.x + 'px';
      style.top = to.y + 'px';
      // Where it is drawn now is where its movement starts; a new box comes out of the box of
      // the call that made it.
      const parent = nodes.get(node.parentRow);
      node.from = node.to ? drawn(node) : parent && parent.to ? drawn(parent) : to;
      node.to = to;
    }
  }

  // The panel's room across by default: what its text asks for, or the whole tree of four discs
  // with its boxes' text at 100% where the window has room for it beside the board. A window
  // held upright has the panel below the board, as wide as the board.
  const upright = matchMedia('(max-aspect-ratio: 1/1), (max-width: 800px)');
  const seenTexts = new Set(['tolvar', '(4,1,2,3)', '\u2713 15']);
  let sizedFor = '';
  function sizePanel() {
    if (panel.hidden || upright.matches) {
      panel.style.removeProperty('--call-picture-default-width');
      sizedFor = '';
      return;
    }
    const scale = textScale();
    const style = getComputedStyle(tree);
    const drawnAt = tree.style.fontSize;
    tree.style.fontSize = '';  // the tree's font at the text size, as the page's style sets it
    const at100 = (parseFloat(style.fontSize) || 16) / scale;
    tree.style.fontSize = drawnAt;
    const key = [innerWidth, scale, at100, ...seenTexts].join('\n');
    if (key === sizedFor) return;
    sizedFor = key;
    measuring.font = at100 + 'px ' + style.fontFamily;
    let widest = 0;
    for (const text of seenTexts) widest = Math.max(widest, measuring.measureText(text).width);
    const box = boxAt(at100, widest);
    const em = 12 * 4 / 3 * scale;  // the panel's text: 12pt at the text size
    const textRoom = Math.min(26 * em, 0.3 * innerWidth);
    const margins = em + 1;  // its padding of 0.5em each side and its border
    const wholeTree = Module._kestrom_whole_call_tree_width(box.width, box.height, box.line);
    // The default only: a share the teacher has dragged the divider to comes first (page.css).
    panel.style.setProperty('--call-picture-default-width',
      Math.floor(Module._kestrom_call_picture_room(innerWidth, textRoom,
        Math.ceil(wholeTree + margins + 1))) + 'px');
  }
  addEventListener('resize', sizePanel);
  upright.addEventListener('change', sizePanel);

  // Where node is drawn now, as the movement under way has brought it.
  function drawn(node) {
    if (!node.from || !node.to) return node.to;
    const e = ease(progress(performance.now()));
    return {x: node.from.x + (node.to.x - node.from.x) * e,
      y: node.from.y + (node.to.y - node.from.y) * e};
  }

  // Draws everything that moves at `e` of its way (eased): the boxes, their lines, and the
  // frames that came.
  function drawAt(e) {
    if (!laidOut) return;
    const at = new Map();
    for (const [row, node] of nodes) {
      if (!node.to) continue;
      const x = node.from.x + (node.to.x - node.from.x) * e;
      const y = node.from.y + (node.to.y - node.from.y) * e;
      at.set(row, {x, y});
      const dx = x - node.to.x, dy = y - node.to.y;
      node.box.style.transform = dx || dy ? 'translate(' + dx + 'px, ' + dy + 'px)' : '';
    }
    const {boxWidth, boxHeight} = laidOut;
    for (const [row, node] of nodes) {
      if (!node.line) continue;
      const from = at.get(node.parentRow), to = at.get(row);
      if (!from || !to) continue;
      node.line.setAttribute('x1', from.x + boxWidth / 2);
      node.line.setAttribute('y1', from.y + boxHeight);
      node.line.setAttribute('x2', to.x + boxWidth / 2);
      node.line.setAttribute('y2', to.y);
    }
    for (const f of frames) {
      if (!f.coming) continue;
      f.item.style.opacity = e < 1 && f.coming === 2 ? String(e) : '';
      if (e >= 1) f.coming = 0;
    }
    if (e >= 1) {
      dropLeaving();
      return;
    }
    for (const going of leaving) {
      const {element, from, parentRow} = going;
      element.style.opacity = String(1 - e);
      if (!from) {  // a frame stays where it stood, folding up
        // Its height is read at the movement's first display frame, which lays the page out
        // anyway; read in the event, it would lay the whole page out once more.
        if (e > 0 && going.height === undefined) {
          going.height = element.offsetHeight;
          element.style.overflow = 'hidden';
        }
        if (going.height !== undefined) element.style.height = going.height * (1 - e) + 'px';
        continue;
      }
      const to = at.get(parentRow) || from;
      const x = from.x + (to.x - from.x) * e - parseFloat(element.style.left);
      const y = from.y + (to.y - from.y) * e - parseFloat(element.style.top);
      element.style.transform = 'translate(' + x + 'px, ' + y + 'px)';
    }
  }

  // Scrolls the tree so that `whole` (left, top, right, bottom), or where it is larger than the
  // view `kept`, is in view, with the keyboard's ring.
  function scrollToShow(whole, kept) {
    const view = [treeView.clientWidth, treeView.clientHeight];
    const scroll = (at, along) => Module._kestrom_call_tree_scroll(at, view[along],
      whole[along] - RING, whole[along + 2] + RING, kept[along] - RING, kept[along + 2] + RING);
    treeView.scrollLeft = scroll(treeView.scrollLeft, 0);
    treeView.scrollTop = scroll(treeView.scrollTop, 1);
  }
  const placed = (node) => [node.to.x, node.to.y, node.to.x + laidOut.boxWidth,
    node.to.y + laidOut.boxHeight];
  function showBox(node) {
    if (!node.to || !laidOut) return;
    scrollToShow(placed(node), placed(node));
  }

  // The path from the top call to the call at work stays in view by itself, or where it is too
  // long for the view, the call at work with as much of the path as fits; the stack scrolls to
  // its frame, the last.
  function keepCallAtWorkInView() {
    scrollFrame = 0;
    if (panel.hidden || !laidOut) return;
    const atWork = [...nodes.values()].find((n) => n.state === AT_WORK);
    if (atWork && atWork.to) {
      const kept = placed(atWork);
      const path = kept.slice();
      for (let n = nodes.get(atWork.parentRow); n && n.to; n = nodes.get(n.parentRow)) {
        const [l, t, r, b] = placed(n);
        path[0] = Math.min(path[0], l);
        path[1] = Math.min(path[1], t);
        path[2] = Math.max(path[2], r);
        path[3] = Math.max(path[3], b);
        if (n.parentRow === 0) break;
      }
      scrollToShow(path, kept);
    }
    // The stack to its last frame that stays: frames going below it fold away.
    if (frames.length) {
      const last = frames[frames.length - 1].item.getBoundingClientRect();
      const room = stackPart.getBoundingClientRect();
      if (last.bottom > room.bottom) stackPart.scrollTop += last.bottom - room.bottom;
    }
  }

  // Opened calls answer a click or a tap: the decomposition goes back to where they opened.
  treeView.addEventListener('click', (e) => {
    const box = e.target.closest && e.target.closest('.call-box');
    const node = box && nodes.get(+box.dataset.row);
    if (!node) return;
    setKeyRow(+box.dataset.row);  // the box clicked is the keyboard's from now on
    if (node.state !== NOT_YET_CALLED) game.call('kestrom_go_back_to_call', +box.dataset.row);
  });

  // ---- The keyboard in the tree ------------------------------------------------------------------
  // The tree takes the focus as one control (Tab reaches it), and the box the keyboard is on is
  // its active item for a screen reader: the arrows walk the tree as drawn (up and down through
  // the boxes top call first, left to the call that made a box, right to the first call it makes),
  // Home and End go to its ends, and Enter or Space on a call already opened goes back to it as a
  // click does.
  tree.tabIndex = 0;
  let keyRow = 0;  // the box the keyboard is on, 0 for none
  const rowsInOrder = () => [...nodes.keys()].sort((a, b) => a - b);
  function setKeyRow(row) {
    const was = nodes.get(keyRow);
    if (was) was.box.classList.remove('keyed');
    keyRow = nodes.has(row) ? row : 0;
    const node = nodes.get(keyRow);
    if (!node) {
      tree.removeAttribute('aria-activedescendant');
      return;
    }
    node.box.classList.add('keyed');
    tree.setAttribute('aria-activedescendant', node.item.id);
    showBox(node);
  }
  tree.addEventListener('focus', () => {
    if (nodes.has(keyRow)) return setKeyRow(keyRow);
    const atWork = [...nodes.entries()].find(([, n]) => n.state === AT_WORK);
    setKeyRow(atWork ? atWork[0] : rowsInOrder()[0] || 0);
  });
  tree.addEventListener('keydown', (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || !nodes.has(keyRow)) return;
    const rows = rowsInOrder();
    const at = rows.indexOf(keyRow);
    const node = nodes.get(keyRow);
    let to = keyRow;
    switch (e.key) {
      case 'ArrowUp': to = rows[Math.max(0, at - 1)]; break;
      case 'ArrowDown': to = rows[Math.min(rows.length - 1, at + 1)]; break;
      case 'ArrowLeft': if (nodes.has(node.parentRow)) to = node.parentRow; break;
      case 'ArrowRight': to = rows.find((r) => nodes.get(r).parentRow === keyRow) || keyRow; break;
      case 'Home': to = rows[0]; break;
      case 'End': to = rows[rows.length - 1]; break;
      case 'Enter': case ' ':
        e.preventDefault();
        if (node.state !== NOT_YET_CALLED) game.call('kestrom_go_back_to_call', keyRow);
        return;
      default: return;
    }
    e.preventDefault();  // the keys walk the tree, not scroll the page
    setKeyRow(to);
  });
  // The room of the panel changed across (the window, the text size), or down so that the tree
  // no longer fits its boxes' size: laid out again, at once. Otherwise (the stack above grew) the
  // boxes keep their places and their movement, and the call at work is kept in view.
  new ResizeObserver(() => {
    const was = room, wasInside = inside;
    measureRoom();
    if (panel.hidden || !nodes.size) return;
    // Less room down changes the boxes only where the tree no longer fits at their size.
    const rescales = laidOut && laidOut.scale !== Module._kestrom_call_tree_scale(
      fitExtent.width, fitExtent.levels, laidOut.full.width, laidOut.full.height,
      laidOut.full.line, room, roomHeight, laidOut.least);
    if (room !== was || inside !== wasInside || rescales) changed(0);
    else if (!scrollFrame) scrollFrame = requestAnimationFrame(keepCallAtWorkInView);
  }).observe(treeView);

  return {
    // The board's text size or faces changed: the boxes are measured again.
    fontChanged() {
      boxFont = null;
      sizePanel();
      measureRoom();  // the board's text size has laid the page out already
      if (nodes.size) changed(0);
    },
    // What the game calls.
    calls: {
      setCallPictureNames(name, stackName, treeName) {
        panel.setAttribute('aria-label', name);
        stack.setAttribute('aria-label', stackName);
        tree.setAttribute('aria-label', treeName);
        stackPart.querySelector('.part-heading').textContent = stackName;
        treePart.querySelector('.part-heading').textContent = treeName;
      },
      // Hidden, the picture forgets its frames and boxes and is told nothing; shown, it is told
      // all afresh.
      showCallPicture(shown) {
        if (panel.hidden === !shown) return;
        panel.hidden = !shown;
        if (!shown) forget();
        sizePanel();
        board.measureClient();  // the board is laid out in the room left to it, at once
        measureRoom();
        if (shown) changed(0);
      },
      setCallPictureNote(text) {
        note.textContent = text;
        note.hidden = !text;
        stackPart.hidden = treePart.hidden = !!text;
      },
      setCallFrameCount(count, milliseconds) {
        newEvent();
        while (frames.length > count) {
          const {item, seen} = frames.pop();
          if (milliseconds > 0 && !panel.hidden && seen) leave(item);
          else item.remove();
        }
        changed(milliseconds);
      },
      setCallFrame(depth, row, name, atWork, steps, states, waiting, description, milliseconds) {
        newEvent();
        const frame = frameAt(depth);
        if (frame.row !== row) frame.coming = 1;  // a call came into this place
        frame.seen = false;
        frame.row = row;
        const {item, body} = frame;
        item.setAttribute('aria-label', name);
        describe(item, description);
        item.classList.toggle('at-work', atWork);
        const rows = [element('div', 'frame-name', name)];
        if (atWork) {
          steps.split('\n').forEach((text, i) => {
            const state = STEP_CLASSES[+states[i]];
            const step = element('div', 'step ' + state);
            kestromPegNames.fill(step, text);
            step.prepend(element('span', 'tick', state === 'done' ? '\u2713' : ''));
            rows.push(step);
          });
        } else {
          rows.push(element('div', 'frame-waiting', waiting));
        }
        body.replaceChildren(...rows);
        changed(milliseconds);
      },
      setCallNode(row, parentRow, name, state, stateText, moves, folded, x, level, milliseconds) {
        newEvent();
        const node = nodes.get(row) || newNode(row, parentRow);
        const {item, box} = node;
        item.setAttribute('aria-label', name);
        describe(item, stateText);
        item.setAttribute('aria-level', String(level + 1));
        if (state === AT_WORK) item.setAttribute('aria-current', 'true');
        else item.removeAttribute('aria-current');
        box.className = 'call-box ' + STATE_CLASSES[state] + (folded ? ' folded' : '') +
          (row === keyRow ? ' keyed' : '');
        const open = name.indexOf('(');
        const [head, args, sign] = box.children;
        head.textContent = open > 0 ? name.slice(0, open) : name;
        args.textContent = open > 0 ? name.slice(open) : '';
        sign.textContent = state === FINISHED ? '\u2713 ' + moves : stateText;
        // A state's word not seen yet may ask the panel for more room by default.
        if (state !== FINISHED && !seenTexts.has(stateText)) {
          seenTexts.add(stateText);
          sizePanel();
        }
        Object.assign(node, {state, folded, x, level});
        showExpanded(node);
        changed(milliseconds);
      },
      removeCallNode(row, milliseconds) {
        newEvent();
        const node = nodes.get(row);
        if (!node) return;
        nodes.delete(row);
        if (milliseconds > 0 && !panel.hidden && node.to) {
          tree.append(node.box);  // out of the tree's items, drawn where it was
          leave(node.box, drawn(node), node.parentRow);
        }
        node.item.remove();
        // The keyboard on a call that goes moves to the call that made it.
        if (row === keyRow) setKeyRow(node.parentRow);
        if (node.line) node.line.remove();
        const parent = nodes.get(node.parentRow);
        if (parent) showExpanded(parent);
        changed(milliseconds);
      },
      setCallTreeExtent(width, levels, milliseconds) {
        newEvent();
        // A new tree starts from its own size; the same tree keeps the largest it has had.
        const newTree = !nodes.size || width <= 0;
        extent = {width: Math.max(width, 1), levels: Math.max(levels, 1)};
        fitExtent = newTree ? extent : {width: Math.max(fitExtent.width, extent.width),
          levels: Math.max(fitExtent.levels, extent.levels)};
        changed(milliseconds);
      },
    },
  };
}
