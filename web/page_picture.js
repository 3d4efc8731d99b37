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
  // The tree's room across, as last laid out; kept as it changes, never read in a step.
  let room = 0;
  const measureRoom = () => {
    room = panel.hidden ? 0 : treeView.clientWidth;
  };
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

  // Every box is as wide as the widest text of the tree's boxes and three lines high; the boxes
  // spread over the room of the panel, a readable width apart at least, and the tree scrolls
  // where it is wider than its room.
  function layOut() {
    if (!boxFont) {  // a style, not a layout, is worked out
      const style = getComputedStyle(tree);
      boxFont = style.font || style.fontSize + ' ' + style.fontFamily;
      treeFontSize = parseFloat(style.fontSize) || 16;
    }
    const fontSize = treeFontSize;
    let widest = 0;
    for (const node of nodes.values())
      for (const span of node.box.children)
        if (span.className !== 'call-fold') widest = Math.max(widest, textWidth(span.textContent));
    const pad = fontSize * 0.4;
    const boxWidth = Math.ceil(widest + 2 * pad + 2);
    const lineHeight = fontSize * 1.2;
    const boxHeight = Math.ceil(3 * lineHeight + 2 * pad * 0.5 + 2);
    const gap = Math.ceil(fontSize * 0.5);
    const unit = Math.max(boxWidth + gap, Math.min(room / extent.width, 1.8 * (boxWidth + gap)));
    const levelHeight = boxHeight + Math.ceil(lineHeight * 1.3);
    const width = Math.ceil(extent.width * unit);
    const height = extent.levels * levelHeight;
    const left = Math.max(0, (room - width) / 2);
    laidOut = {boxWidth, boxHeight, unit, levelHeight, left};
    tree.style.width = Math.max(width, room) + 'px';
    tree.style.height = height + 'px';
    lines.setAttribute('width', Math.max(width, room));
    lines.setAttribute('height', height);
    for (const node of nodes.values()) {
      const to = {x: left + node.x * unit - boxWidth / 2, y: node.level * levelHeight + gap / 2};
      const box = node.box.style;
      box.width = boxWidth + 'px';
      box.height = boxHeight + 'px';
      box.left = to.x + 'px';
      box.top = to.y + 'px';
      // Where it is drawn now is where its movement starts; a new box comes out of the box of
      // the call that made it.
      const parent = nodes.get(node.parentRow);
      node.from = node.to ? drawn(node) : parent && parent.to ? drawn(parent) : to;
      node.to = to;
    }
  }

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

  // Scrolls the tree so that node's box, in its place, is in view.
  function showBox(node) {
    if (!node.to || !laidOut) return;
    const {boxWidth, boxHeight, unit} = laidOut;
    const margin = (unit - boxWidth) / 2 + 4;
    const {x, y} = node.to;
    const view = {left: treeView.scrollLeft, top: treeView.scrollTop,
      width: treeView.clientWidth, height: treeView.clientHeight};
    if (x - margin < view.left) treeView.scrollLeft = x - margin;
    else if (x + boxWidth + margin > view.left + view.width)
      treeView.scrollLeft = x + boxWidth + margin - view.width;
    if (y - margin < view.top) treeView.scrollTop = y - margin;
    else if (y + boxHeight + margin > view.top + view.height)
      treeView.scrollTop = y + boxHeight + margin - view.height;
  }

  // The call at work stays in view by itself: the tree scrolls to its box, the stack to its
  // frame, the last.
  function keepCallAtWorkInView() {
    scrollFrame = 0;
    if (panel.hidden || !laidOut) return;
    const atWork = [...nodes.values()].find((n) => n.state === AT_WORK);
    if (atWork) showBox(atWork);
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
  // The room of the panel changed across (the window, the text size): laid out again, at once.
  // Only its height changed (the stack above grew): the boxes keep their places and their
  // movement, and the call at work is kept in view.
  new ResizeObserver(() => {
    const was = room;
    measureRoom();
    if (panel.hidden || !nodes.size) return;
    if (room !== was) changed(0);
    else if (!scrollFrame) scrollFrame = requestAnimationFrame(keepCallAtWorkInView);
  }).observe(treeView);

  return {
    // The board's text size or faces changed: the boxes are measured again.
    fontChanged() {
      boxFont = null;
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
        extent = {width: Math.max(width, 1), levels: Math.max(levels, 1)};
        changed(milliseconds);
      },
    },
  };
}
