// The marks of a recursion decomposition's open calls on the page: the tints behind the strategy
// box's lines, and the outline and the description of the discs of the call at work.
'use strict';

// A text area cannot tint its lines. The tints are drawn on a layer behind it that holds the same
// lines, in the same face, width and wrapping, with no colour of their own, and scrolls with it;
// the text area is transparent over it and stays exactly as it is, its text, what is copied from
// it and where it stands. The layer holds the lines only while some are tinted, so that a box
// with no tint costs nothing more; while it holds them, it follows each change of the box's text
// by that change alone. Its lines stand in runs of at most RUN_LINES, each a block of its own, as
// the box's own lines do, so that a line added late in a long decomposition lays out its run
// alone, not every line before it.
function kestromLineMarks(area) {
  const TINTS = ['', 'open-call', 'call-at-work'];  // as the game numbers them
  const layer = document.createElement('div');
  layer.className = 'box line-marks';
  layer.setAttribute('aria-hidden', 'true');
  area.before(layer);
  area.classList.add('over-marks');
  const RUN_LINES = 64;
  const tints = new Map();  // line -> tint
  let lines = null;  // the layer's line elements while a line is tinted

  // Lines added at the end of the layer, in runs.
  function addLines(added) {
    for (const line of added) {
      let run = layer.lastElementChild;
      if (!run || run.childElementCount >= RUN_LINES) {
        run = document.createElement('div');
        layer.append(run);
      }
      run.append(line);
    }
  }
  function removeLastLine() {
    const run = lines.pop().parentNode;
    run.lastElementChild.remove();
    if (!run.firstElementChild) run.remove();
  }

  // An empty line takes a line's height, as in the text area.
  const setText = (e, text) => {
    e.kestromText = text;
    e.textContent = text || '\u200b';
  };
  const lineElement = (text) => {
    const e = document.createElement('div');
    setText(e, text);
    return e;
  };
  const follow = () => {
    if (lines) layer.scrollTop = area.scrollTop;
  };
  function read() {
    lines = area.value.split('\n').map(lineElement);
    layer.replaceChildren();
    addLines(lines);
    for (const [line, tint] of tints) if (lines[line]) lines[line].className = TINTS[tint];
    follow();
  }
  area.addEventListener('scroll', follow);
  // What the user types changes the lines anyhow: the layer reads them again before the next
  // frame, once however many keys came.
  let rereading = false;
  area.addEventListener('input', () => {
    if (!lines || rereading) return;
    rereading = true;
    requestAnimationFrame(() => {
      rereading = false;
      if (lines) read();
    });
  });

  return {
    place(side, pixels) {
      layer.style[side] = pixels + 'px';
    },
    follow,
    // The box's text was assigned whole.
    assigned() {
      if (lines) read();
    },
    // `text` was added at the end of the box.
    appended(text) {
      if (!lines) return;
      const [first, ...rest] = text.split('\n');
      const last = lines[lines.length - 1];
      setText(last, last.kestromText + first);
      const added = rest.map(lineElement);
      lines.push(...added);
      addLines(added);
    },
    // `characters` were taken off the end of the box, a line break counted once.
    cut(characters) {
      while (lines && characters > 0) {
        const last = lines[lines.length - 1];
        const length = last.kestromText.length;
        if (characters > length && lines.length > 1) {  // the line and the break before it
          characters -= length + 1;
          removeLastLine();
        } else {
          setText(last, last.kestromText.slice(0, length - characters));
          characters = 0;
        }
      }
    },
    mark(line, tint) {
      if (tint) tints.set(line, tint);
      else tints.delete(line);
      if (!tints.size) {
        lines = null;
        layer.replaceChildren();
      } else if (!lines) {
        read();
      } else if (lines[line]) {
        lines[line].className = TINTS[tint];
      }
    },
  };
}

// A disc of the call at work is outlined, and a screen reader reads it by the description the
// game gives it, which names the call; its place stays the disc's own description, read again
// once the mark goes.
function kestromDiscMarks() {
  const notes = document.createElement('div');
  notes.hidden = true;
  document.body.append(notes);
  const noteOf = (index) => {
    const id = 'kestrom-disc-note-' + index;
    let note = document.getElementById(id);
    if (!note) {
      note = document.createElement('span');
      note.id = id;
      notes.append(note);
    }
    return note;
  };
  return {
    mark(disc, index, description) {
      disc.classList.toggle('called', description !== '');
      if (description) {
        const note = noteOf(index);
        note.textContent = description;
        disc.setAttribute('aria-describedby', note.id);
      } else {
        disc.removeAttribute('aria-describedby');
      }
    },
  };
}
