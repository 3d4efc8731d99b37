// The board: the controls the game places, captions and names, the two text boxes, the pointer
// on the discs, handed to the game, the size of the page's text and a disc's glide.
'use strict';

function kestromBoard(game) {
  // The game's controls, numbered as its Control enumeration numbers them.
  const PEG_BAR = 0, DISC = 1, PEG_CAPTION = 2, MOVE_COUNTER = 4, MOVE_LOG_BOX = 5,
    STRATEGY_BOX = 6, PEG_ROLE = 7;

  const client = document.getElementById('client');
  // Array members by index (member 1 is in the page from the start), and the single controls.
  const members = {
    [PEG_BAR]: [null, client.querySelector('.peg')],
    [DISC]: [null, client.querySelector('.disc')],
    [PEG_CAPTION]: [null, client.querySelector('.caption')],
    [PEG_ROLE]: [null, client.querySelector('.role')],
  };
  const singles = {
    [MOVE_COUNTER]: document.getElementById('moveCounter'),
    [MOVE_LOG_BOX]: document.getElementById('moveLogBox'),
    [STRATEGY_BOX]: document.getElementById('strategyBox'),
  };
  const control = (c, i) => (members[c] ? members[c][i] : singles[c]);
  members[DISC][1].kestromIndex = 1;
  // The marks of a decomposition's open calls: the strategy box's tinted lines, the discs.
  const lineMarks = kestromLineMarks(singles[STRATEGY_BOX]);
  const discMarks = kestromDiscMarks();

  // Every control is placed in whole pixels, with no border or padding outside its size and no
  // minimum size: the pixels it was given are the pixels it has. They are kept with it, so that
  // reading them back needs no layout of the page between one formula and the next.
  const sides = ['left', 'top', 'width', 'height'];
  const placeOf = (e) => e.kestromPlace || (e.kestromPlace = [NaN, NaN, NaN, NaN]);
  const offsets = (e) => [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight];
  const geometry = (e, which) => {
    const given = placeOf(e)[which];
    return Number.isNaN(given) ? offsets(e)[which] : given;  // never given: as the page has it
  };
  let frontmost = 0;

  // The size of the client area as it was last laid out: reading it costs no layout of its own.
  // When it changes the game lays the board out again, once any message box is gone.
  let clientWidth = -1, clientHeight = -1;
  function measureClient() {
    clientWidth = client.clientWidth;
    clientHeight = client.clientHeight;
  }
  // An engine that cannot clip the board without letting it scroll has it put back at once.
  client.addEventListener('scroll', () => {
    client.scrollTop = client.scrollLeft = 0;
  });
  new ResizeObserver(() => {
    const [width, height] = [clientWidth, clientHeight];
    measureClient();
    if (width >= 0 && (width !== clientWidth || height !== clientHeight))
      game.callOnceFree('kestrom_resized');
  }).observe(client);

  // The text boxes. What the user types stays until the game next writes the box's log.
  const utf8 = new TextDecoder();
  const logs = new Map([MOVE_LOG_BOX, STRATEGY_BOX].map((b) => [singles[b], kestromLogBox(singles[b])]));
  const edited = {[MOVE_LOG_BOX]: false, [STRATEGY_BOX]: false};
  // What the user typed can be undone and redone with the usual keys until the game next writes
  // the box: the game's text as it was before the typing, and whether a typing undone can be
  // made again.
  const typing = {[MOVE_LOG_BOX]: null, [STRATEGY_BOX]: null};
  for (const box of [MOVE_LOG_BOX, STRATEGY_BOX]) {
    const area = singles[box];
    area.addEventListener('beforeinput', () => {
      if (!typing[box]) typing[box] = {gameText: area.value, redoable: false};
    });
    area.addEventListener('input', (e) => {
      edited[box] = true;
      if (typing[box]) typing[box].redoable = e.inputType === 'historyUndo' ||
        (e.inputType === 'historyRedo' && typing[box].redoable);
    });
  }
  // Putting a box's caret and view at its start or end waits for the next frame, when the page
  // is laid out anyway: a listing of a thousand lines is laid out once, not twice.
  const scrolls = new Map();  // text area -> true for its end, false for its start
  // The height of a line of a box's text, measured once for each font on the box's first line,
  // the log's heading in the page's language.
  const lineHeights = new Map();
  function lineHeight(area) {
    const font = getComputedStyle(area).font;
    if (!lineHeights.has(font)) {
      const probe = document.createElement('div');
      probe.style.cssText = 'position: absolute; visibility: hidden; white-space: pre;';
      probe.style.font = font;
      probe.textContent = area.value.slice(0, area.value.indexOf('\n')) || ' ';
      document.body.appendChild(probe);
      lineHeights.set(font, probe.getBoundingClientRect().height);
      probe.remove();
    }
    return lineHeights.get(font);
  }
  // A box's end is its newest line above the empty one that ends its log. Where large text
  // leaves the box room for less than both, the view moves up until the newest line shows.
  function endScroll(area) {
    const bottom = area.scrollHeight - area.clientHeight;
    if (!logs.get(area).endsWithBreak()) return bottom;
    const line = lineHeight(area);
    const short = 2 * line + 2 - area.clientHeight;  // the padding above and below the text
    return short > 0 ? Math.max(0, bottom - Math.min(short, line)) : bottom;
  }
  function scrollBoxes() {
    for (const [area, end] of scrolls) {
      const at = end ? logs.get(area).length() : 0;
      area.setSelectionRange(at, at);
      area.scrollTop = end ? endScroll(area) : 0;
      if (area === singles[STRATEGY_BOX]) lineMarks.follow();
    }
    scrolls.clear();
  }

  // Discs under the pointer: mouse, finger and pen alike, a touch or a pen's contact being the
  // left button. Button states are the game's, 1 left, 2 right, 4 middle, as the browser numbers
  // them too; the button that changed counts with those held, as the desktop counts it. As on
  // the desktop, the disc that got the first press of a gesture hears the whole gesture, until
  // the last button is let go, and no other disc hears any of it; a gesture begun beside the
  // discs reaches none. Which button went down or up is read from the buttons held before and
  // after, not from the event's `button`: WebKit (Safari's engine) names a button there in
  // plain moves once two buttons have been held together.
  const DOWN = 0, MOVE = 1, UP = 2, CANCEL = 3;
  const buttonBit = (button) => [1, 4, 2][button] || 0;
  const discOf = (e) => (e.target.closest ? e.target.closest('.disc') : null);
  const discAt = (e) => {
    const under = document.elementFromPoint(e.clientX, e.clientY);
    return under && client.contains(under) ? under.closest('.disc') : null;
  };
  let gesture = null;  // while a button is held: {disc (or null), buttons held}
  function send(disc, event, buttons, e) {
    const box = disc.getBoundingClientRect();
    game.call('kestrom_disc_pointer', disc.kestromIndex, event, buttons & 7,
      e.clientX - box.left, e.clientY - box.top);
  }

  document.addEventListener('pointerdown', (e) => {
    if (!e.isPrimary) return;
    // A press that has just landed a gliding disc goes to what is under the pointer now.
    const disc = !client.contains(e.target) ? null : landedBy.has(e) ? discAt(e) : discOf(e);
    gesture = {disc, buttons: e.buttons & 7};
    if (!disc) return;
    e.preventDefault();  // no text selection, no focus change, as a label on the desktop
    disc.setPointerCapture(e.pointerId);  // the disc keeps the pointer until it is released
    send(disc, DOWN, e.buttons, e);
  });
  document.addEventListener('pointermove', (e) => {
    if (!e.isPrimary || !gesture) return;
    const before = gesture.buttons, now = e.buttons & 7;
    gesture.buttons = now;
    const disc = gesture.disc;
    if (!disc) return;
    const pressed = now & ~before, released = before & ~now;
    if (pressed) send(disc, DOWN, now, e);  // another button pressed during a drag
    if (released) send(disc, UP, now | released, e);  // one of several buttons released
    if (!pressed && !released && now) send(disc, MOVE, now, e);
  });
  document.addEventListener('pointerup', (e) => {
    if (!e.isPrimary || !gesture) return;
    const now = e.buttons & 7, released = (gesture.buttons & ~now) || buttonBit(e.button);
    const disc = gesture.disc;
    gesture = now ? {disc, buttons: now} : null;
    if (disc) send(disc, UP, now | released, e);
  });
  document.addEventListener('pointercancel', (e) => {
    if (!e.isPrimary || !gesture) return;
    const disc = gesture.disc;
    gesture = null;
    if (disc) game.call('kestrom_disc_pointer', disc.kestromIndex, CANCEL, 0, 0, 0);
  });
  // The browser drags nothing off the board by itself (text selected on the page, caught by a
  // press beside the discs): it would take the pointer and the keys away from the game until
  // the button is let go. What is selected in a text box can still be dragged.
  client.addEventListener('dragstart', (e) => {
    const from = e.target.closest ? e.target : e.target.parentElement;
    if (!from || !from.closest('.box')) e.preventDefault();
  });
  client.addEventListener('contextmenu', (e) => {
    if (e.target.closest('.disc')) e.preventDefault();
  });

  // The page's own text at the size the user chose, the faces the game names, and a disc's
  // number as large as fits its disc. The number stands at the disc's left edge, its line
  // centred on the disc's middle; its size is worked out from the disc's size as the page keeps
  // it and from the face's measures, so fitting it lays nothing out.
  const DISC_NUMBER_PIXELS = 16;  // 12 pt, as the style sheet gives it
  let textScale = 1;
  let boardScale = 1;  // less than 1 on a board drawn smaller (a phone held upright)
  let songFaces = 'serif';
  const measures = new Map();  // a number's text -> its width, reach above and below the middle
  const measuring = document.createElement('canvas').getContext('2d');
  function measure(text) {
    let m = measures.get(text);
    if (!m) {
      measuring.font = 'bold 100px ' + songFaces;
      const t = measuring.measureText(text);
      // A line's baseline lies this far below its middle, whatever the line's height.
      const baseline = ((t.fontBoundingBoxAscent || 88) - (t.fontBoundingBoxDescent || 12)) / 2;
      m = {width: t.width / 100, up: (t.actualBoundingBoxAscent - baseline) / 100,
        down: (t.actualBoundingBoxDescent + baseline) / 100};
      measures.set(text, m);
    }
    return m;
  }
  function fitDiscNumber(disc) {
    const text = disc.textContent;
    let size = '';
    if (text) {
      const m = measure(text);
      // A few pixels to spare on every side, for the rounding of the line to whole pixels.
      const largest = Math.min((geometry(disc, 2) - 3) / m.width,
        (geometry(disc, 3) - 6) / 2 / Math.max(m.up, m.down, 0.01));
      if (DISC_NUMBER_PIXELS * textScale * boardScale > largest)
        size = Math.max(1, Math.floor(largest * 4) / 4) + 'px';
    }
    if (disc.style.fontSize !== size) disc.style.fontSize = size;
  }
  const fitDiscNumbers = () => members[DISC].forEach((disc) => disc && fitDiscNumber(disc));

  // The disc whose picture glides: drawn away from its place by a transform, in front of
  // everything on the board, until the game lands it. Its frames come from the game. Any key or
  // press anywhere on the page lands it first, and then acts as it would on the landed board.
  let glideRequest = 0;
  let gliding = null;
  const landedBy = new WeakSet();  // the presses that landed a disc
  function glideFrame(time) {
    glideRequest = 0;
    game.call('kestrom_glide_frame', time);
  }
  function land(e) {
    if (!gliding) return;
    game.call('kestrom_land_glide');
    landedBy.add(e);
  }
  document.addEventListener('keydown', land, true);
  document.addEventListener('pointerdown', land, true);

  return {
    // Whether a key of the game's undo or redo, pressed in a text box, is the box's own: while
    // what was typed there can be undone (or an undone typing redone), the browser does it.
    boxKeepsKey(e, name) {
      const box = [MOVE_LOG_BOX, STRATEGY_BOX].find((b) => singles[b] === e.target);
      const typed = box === undefined ? null : typing[box];
      if (!typed) return false;
      if (name === 'Control+Z') return singles[box].value !== typed.gameText;
      if (name === 'Control+Y' || name === 'Control+Shift+Z') return typed.redoable;
      return false;
    },
    createMember(c, i) {
      const first = members[c][1];
      const copy = first.cloneNode(true);
      // A new control has the first one's look and size, stands at the corner and is hidden.
      copy.kestromPlace = [0, 0, geometry(first, 2), geometry(first, 3)];
      for (const name of ['aria-label', 'aria-description', 'aria-describedby'])
        copy.removeAttribute(name);
      copy.classList.remove('called');
      copy.style.left = copy.style.top = copy.style.zIndex = '';
      copy.style.visibility = 'hidden';
      copy.kestromIndex = i;
      first.parentNode.appendChild(copy);
      members[c][i] = copy;
    },
    geometry(c, i, which) {
      return geometry(control(c, i), which);
    },
    setGeometry(c, i, which, pixels) {
      const e = control(c, i);
      placeOf(e)[which] = pixels;
      e.style[sides[which]] = pixels + 'px';
      if (c === STRATEGY_BOX) lineMarks.place(sides[which], pixels);
      if (c === DISC && which >= 2) fitDiscNumber(e);
    },
    setCaption(c, i, text) {
      const e = control(c, i);
      e.textContent = text;
      if (c === DISC) {
        e.dataset.disc = text;
        fitDiscNumber(e);
      }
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

    // `bytes`: the text in UTF-8, as the game holds it.
    setBoxText(box, bytes, append) {
      const area = singles[box];
      // A line break for each CR LF, and for a CR alone, as a text area has it.
      const text = utf8.decode(bytes).replace(/\r\n?/g, '\n');
      if (append) logs.get(area).append(text);
      else logs.get(area).assign(text);
      if (box === STRATEGY_BOX) append ? lineMarks.appended(text) : lineMarks.assigned();
    },
    cutBoxText(box, characters) {
      logs.get(singles[box]).cut(characters);
      if (box === STRATEGY_BOX) lineMarks.cut(characters);
    },
    takeBoxEdited(box) {
      const was = edited[box];
      edited[box] = false;
      typing[box] = null;  // the game writes the box: the typing goes
      return was;
    },
    showBoxEnd(box, end) {
      if (!scrolls.size) requestAnimationFrame(scrollBoxes);
      scrolls.set(singles[box], end);
    },
    // `tint`: 0 none, 1 a call still open, 2 the call at work.
    markBoxLine(box, line, tint) {
      if (box === STRATEGY_BOX) lineMarks.mark(line, tint);
    },
    markDisc(i, description) {
      discMarks.mark(members[DISC][i], i, description);
    },

    setFaces(song, boxes) {
      const root = document.documentElement.style;
      root.setProperty('--song', song);
      root.setProperty('--boxes', boxes);
      songFaces = song;
      measures.clear();
      fitDiscNumbers();
    },
    setTextSize(percent) {
      textScale = percent / 100;
      document.documentElement.style.setProperty('--text-scale', String(textScale));
      fitDiscNumbers();
      // The recursion picture's panel, as wide as its text, leaves the board its room at once.
      if (clientWidth >= 0) measureClient();
    },
    setBoardScale(scale) {
      boardScale = scale;
      client.style.setProperty('--board-scale', String(scale));
      fitDiscNumbers();
    },
    // The board's room changed with the page's own layout: read again now, not at the next
    // frame, so that the layout that follows has it.
    measureClient,

    showGlide(i, x, y) {
      const disc = members[DISC][i];
      if (gliding !== disc) {  // each frame after the first changes the transform alone
        gliding = disc;
        disc.classList.add('gliding');
      }
      disc.style.transform = 'translate(' + x + 'px, ' + y + 'px)';
    },
    endGlide(i) {
      const disc = members[DISC][i];
      if (disc === gliding) gliding = null;
      disc.classList.remove('gliding');
      disc.style.transform = '';
    },
    requestGlideFrame() {
      if (!glideRequest) glideRequest = requestAnimationFrame(glideFrame);
    },
    cancelGlideFrame() {
      cancelAnimationFrame(glideRequest);
      glideRequest = 0;
    },
  };
}
