// One of the page's two text boxes: a log the game writes line by line, which the user can also
// select, copy, scroll through and type into, read by a screen reader as a text box.
'use strict';

// A text area lays out and copies its whole text again whenever one line is added to it: a step
// late in a long game cost sixteen times one at its start. The box is therefore an editable block
// whose lines stand in runs of at most RUN_LINES lines, each run a block of its own, so that adding
// a line lays out the last run alone and the browser keeps the others as they were. The runs are
// joined by the line break between them, which their block boundaries draw; the last run ends with
// the log's own last line break, and the empty line after it is drawn by the style sheet.
//
// The box answers what a text area answers (value, textLength, selectionStart, selectionEnd,
// setSelectionRange) with the same numbers, as the page, its tests and its tools read them. Like a
// text area, it keeps its own caret and selection while the focus is elsewhere, and what is copied
// or cut from it is the very text between its selection's ends.
function kestromLogBox(box) {
  const RUN_LINES = 64;
  const runs = [];  // {element, node: its text, text, start: its first character in the log}
  // The user typed into the box: its text is no longer the runs' until the game writes it whole.
  let typed = false;
  let kept = {start: 0, end: 0};  // the selection while the focus is elsewhere

  const lastRun = () => runs[runs.length - 1];
  const length = () => (typed ? readText().length : lastRun().start + lastRun().text.length);
  const lineBreaks = (text) => {
    let count = 0;
    for (let at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) count++;
    return count;
  };
  function newRun(text, start) {
    const element = document.createElement('div');
    const node = document.createTextNode(text);
    element.append(node);
    const run = {element, node, text, start, lines: lineBreaks(text)};
    runs.push(run);
    return run;
  }
  function setRunText(run, text) {
    if (text.startsWith(run.text)) run.node.appendData(text.slice(run.text.length));
    else run.node.data = text;
    run.text = text;
    run.lines = lineBreaks(text);
  }

  // The whole log, in runs. A run ends before a line break of the log that has text after it and
  // does not end an empty line: a block that ends with its own line break, or is empty, would
  // not draw the line that follows as the log has it. The runs the box holds already, as far as
  // they stay the same, stay as the browser laid them out.
  function assign(text) {
    const pieces = [];
    let start = 0, lines = 0;
    for (let at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) {
      if (++lines < RUN_LINES || at === start || text[at - 1] === '\n' || at + 1 >= text.length ||
          text[at + 1] === '\n')
        continue;
      pieces.push([text.slice(start, at), start]);
      start = at + 1;
      lines = 0;
    }
    pieces.push([text.slice(start), start]);
    let same = 0;
    while (!typed && same < pieces.length - 1 && same < runs.length - 1 &&
           runs[same].text === pieces[same][0])
      same++;
    for (const run of runs.splice(same)) run.element.remove();
    if (!same) box.replaceChildren();
    box.append(...pieces.slice(same).map(([piece, at]) => newRun(piece, at).element));
    typed = false;
  }
  // `text` added at the end; a full last run that ends a line starts a new run with it.
  function append(text) {
    if (typed) return assign(readText() + text);
    const last = lastRun();
    const t = last.text;
    if (last.lines >= RUN_LINES && text && text[0] !== '\n' && t.endsWith('\n') && t.length > 1 &&
        t[t.length - 2] !== '\n') {
      setRunText(last, t.slice(0, -1));
      box.append(newRun(text, last.start + t.length).element);
    } else {
      setRunText(last, t + text);
    }
  }
  // `characters` taken off the end, the line break between two runs counted once.
  function cut(characters) {
    if (typed) return assign(readText().slice(0, Math.max(0, length() - characters)));
    while (characters > 0) {
      const last = lastRun();
      if (characters < last.text.length || runs.length === 1) {
        setRunText(last, last.text.slice(0, Math.max(0, last.text.length - characters)));
        return;
      }
      // The whole run goes; what stays of the line break before it ends the run before.
      characters -= last.text.length;
      runs.pop().element.remove();
      const before = lastRun();
      if (characters === 0) setRunText(before, before.text + '\n');
      else characters--;
    }
  }

  // The text the box shows, read from the page where the user typed: text as it stands, a line
  // break for each <br> and between a block and what stands beside it. With `stopNode`, the text
  // before that point of the page.
  function readText(stopNode, stopOffset) {
    let text = '';
    const walk = (node) => {
      let afterBlock = false;
      for (let i = 0; i < node.childNodes.length; i++) {
        const child = node.childNodes[i];
        if (node === stopNode && i === stopOffset) return true;
        const block = child.nodeType === Node.ELEMENT_NODE && child.nodeName !== 'BR';
        if (i > 0 && (block || afterBlock)) text += '\n';
        afterBlock = block;
        if (child === stopNode && child.nodeType === Node.TEXT_NODE) {
          text += child.data.slice(0, stopOffset);
          return true;
        }
        if (child.nodeType === Node.TEXT_NODE) text += child.data;
        else if (child.nodeName === 'BR') text += '\n';
        else if (block && walk(child)) return true;
      }
      return node === stopNode;
    };
    walk(box);
    return text;
  }

  // A point of the page inside the box, as a character of its text, and back.
  function offsetOf(node, offset) {
    if (typed) return readText(node, offset).length;
    if (node === box) return offset < runs.length ? runs[offset].start : length();
    let run = null;
    for (let e = node; e && e !== box; e = e.parentNode)
      if (e.parentNode === box) run = runs.find((r) => r.element === e);
    if (!run) return 0;
    if (node === run.node) return run.start + offset;
    return run.start + (offset > 0 ? run.text.length : 0);
  }
  function pointAt(offset) {
    if (typed) return [box, offset > 0 ? box.childNodes.length : 0];
    let low = 0, high = runs.length - 1;  // the first run that reaches the offset
    while (low < high) {
      const middle = (low + high) >> 1;
      if (runs[middle].start + runs[middle].text.length >= offset) high = middle;
      else low = middle + 1;
    }
    const run = runs[low];
    return [run.node, Math.max(0, Math.min(run.text.length, offset - run.start))];
  }

  const focused = () => document.activeElement === box;
  function selection() {
    const s = document.getSelection();
    if (!focused() || !s || !s.rangeCount || !box.contains(s.getRangeAt(0).startContainer))
      return kept;
    const r = s.getRangeAt(0);
    return {start: offsetOf(r.startContainer, r.startOffset), end: offsetOf(r.endContainer, r.endOffset)};
  }
  function select(start, end) {
    const total = length();
    start = Math.max(0, Math.min(total, start));
    end = Math.max(start, Math.min(total, end));
    kept = {start, end};
    if (!focused()) return;
    const s = document.getSelection();
    s.setBaseAndExtent(...pointAt(start), ...pointAt(end));
  }

  box.addEventListener('input', () => {
    typed = true;
  });
  // The focus going keeps the selection; coming back by the keyboard, it finds it again (a press
  // in the box puts the caret under the pointer afterwards, as in a text area).
  box.addEventListener('blur', () => {
    kept = selection();
  });
  box.addEventListener('focus', () => {
    const s = document.getSelection();
    if (!s.rangeCount || !box.contains(s.getRangeAt(0).startContainer))
      s.setBaseAndExtent(...pointAt(kept.start), ...pointAt(kept.end));
  });
  // A caret after the log's last line break, on the empty line a text area shows, is no place the
  // browser types at: it would type before that break. What is typed there is added after it.
  // (The browser's own undo does not know of it; the game's next write of the log replaces it.)
  box.addEventListener('beforeinput', (e) => {
    const typing = e.inputType === 'insertText' || e.inputType === 'insertLineBreak' ||
      e.inputType === 'insertParagraph' || e.inputType === 'insertFromPaste';
    if (!typing || typed) return;
    const total = length();
    const {start, end} = selection();
    if (start !== total || end !== total || !lastRun().text.endsWith('\n')) return;
    const text = e.inputType === 'insertFromPaste' ? e.dataTransfer.getData('text/plain') :
      e.inputType === 'insertText' ? e.data : '\n';
    e.preventDefault();
    const last = lastRun();
    last.node.appendData(text.replace(/\r\n?/g, '\n'));
    document.getSelection().collapse(last.node, last.node.length);
    box.dispatchEvent(new InputEvent('input', {inputType: e.inputType, data: text, bubbles: true}));
  });
  // What is copied or cut is the text between the selection's ends, each line break one.
  for (const kind of ['copy', 'cut']) {
    box.addEventListener(kind, (e) => {
      const {start, end} = selection();
      if (start === end || !e.clipboardData) return;
      e.clipboardData.setData('text/plain', box.value.slice(start, end));
      e.preventDefault();
      if (kind === 'cut') document.execCommand('delete');
    });
  }

  Object.defineProperties(box, {
    value: {get: () => (typed ? readText() : runs.map((r) => r.text).join('\n'))},
    textLength: {get: length},
    selectionStart: {get: () => selection().start},
    selectionEnd: {get: () => selection().end},
    setSelectionRange: {value: select},
    select: {value: () => select(0, length())},
  });
  assign('');

  return {
    assign(text) {
      assign(text);
      kept = {start: 0, end: 0};
    },
    append,
    cut,
    // Whether the log's last line is ended by a line break (the empty line after it shows).
    endsWithBreak: () => (typed ? readText().endsWith('\n') : lastRun().text.endsWith('\n')),
    length,
    select,
  };
}
