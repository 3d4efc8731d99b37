// The program panel beside the board: the editor Code in which pupils write their Python, the
// buttons Run and Stop, and the result line Run result. The editor (CodeMirror, bundled into the
// page) is unpacked the first time the panel opens, and the page's Python is readied then too.
// The program is kept in the browser's storage as it is typed, and comes back at the next visit.
'use strict';

function kestromProgramPanel(game, board, view) {
  const panel = document.getElementById('programPanel');
  const editorHost = document.getElementById('programEditor');
  const runButton = document.getElementById('programRun');
  const stopButton = document.getElementById('programStop');
  const stepButton = document.getElementById('programStep');
  const result = document.getElementById('programResult');
  const output = document.getElementById('programOutput');
  const runner = kestromProgramRunner();
  // Where the program is kept, as page_view.js keeps the view's settings.
  const PROGRAM_KEY = 'program/text';

  const texts = { editor: '', starter: '' };
  let editor = null;        // the editor, once unpacked
  let editorLoad = null;    // a promise of it
  let pending = null;       // a program given before the editor was there (a link's)
  let marked = 0;           // the program's line marked, kept for an editor not yet there
  let received = '';        // the run's lines the game has not taken yet
  let record = '';          // every line the latest run sent
  let ending = -1;          // how the latest run ended, once it has

  function keptProgram() {
    const kept = view.storedSetting(PROGRAM_KEY);
    return typeof kept === 'string' ? kept : null;
  }
  function program() {
    if (editor) return editor.text;
    if (pending !== null) return pending;
    const kept = keptProgram();
    return kept === null ? texts.starter : kept;
  }

  async function loadEditor() {
    const script = document.createElement('script');
    script.textContent = new TextDecoder().decode(await kestromPagePart('codeEditorPart'));
    document.head.append(script);
    editor = KestromCodeEditor.create({
      parent: editorHost,
      text: program(),
      name: texts.editor,
      changed: (text) => view.storeSetting(PROGRAM_KEY, text),
    });
    pending = null;
    editor.markLine(marked);
    document.documentElement.dataset.programEditor = 'ready';
  }

  // Stop ends a run, and then the play of its record on the board.
  let playing = false;
  function showRunning(running) {
    runButton.disabled = running;
    stepButton.disabled = running;
    stopButton.disabled = !running && !playing;
  }

  function run() {
    if (!runner.running) game.call('kestrom_program_run');
  }
  function stop() {
    game.call('kestrom_program_stop');
  }
  function step() {
    if (!runner.running) game.call('kestrom_program_step');
  }
  runButton.addEventListener('click', run);
  stopButton.addEventListener('click', stop);
  stepButton.addEventListener('click', step);

  const ENDINGS = { done: 0, stopped: 1, quiet: 2, broken: 3 };

  return {
    // The editor's text follows the page's text size; it measures its lines again.
    fontChanged() {
      if (editor) editor.view.requestMeasure();
    },
    // While the panel shows, Ctrl+Enter runs the program wherever the focus is, Ctrl+. stops it
    // and Ctrl+F8 plays it a move a press; inside the editor, the editor keeps its own keys:
    // Escape (then Tab leaves it) and its own undo.
    programKey(e, name) {
      if (panel.hidden) return false;
      const action = {'Control+Enter': run, 'Control+.': stop, 'Control+F8': step}[name];
      if (action) {
        e.preventDefault();
        e.stopPropagation();
        action();
        return true;
      }
      const inEditor = editorHost.contains(e.target);
      return inEditor && ['Escape', 'Control+Z', 'Control+Y', 'Control+Shift+Z'].includes(name);
    },

    calls: {
      setProgramPanelTexts(panelName, editorName, resultName, outputName, runCaption, stopCaption,
                           stepCaption, starter) {
        panel.setAttribute('aria-label', panelName);
        result.setAttribute('aria-label', resultName);
        output.setAttribute('aria-label', outputName);
        runButton.textContent = runCaption;
        runButton.setAttribute('aria-keyshortcuts', 'Control+Enter');
        stopButton.textContent = stopCaption;
        stopButton.setAttribute('aria-keyshortcuts', 'Control+.');
        stepButton.textContent = stepCaption;
        stepButton.setAttribute('aria-keyshortcuts', 'Control+F8');
        texts.editor = editorName;
        texts.starter = starter;
        if (editor) editor.setName(editorName);
      },
      showProgramPanel(shown) {
        if (panel.hidden === !shown) return;
        panel.hidden = !shown;
        board.measureClient();  // the board is laid out in the room left to it, at once
        if (shown && !editorLoad) {
          editorLoad = loadEditor();
          runner.prepare();
        }
        if (shown) editorLoad.then(() => editor.focus());
      },
      runProgram(discs) {
        received = record = '';
        ending = -1;
        showRunning(true);
        // While a message box holds the game, what the run sends waits for it to go.
        runner.run(program(), discs,
          (text) => {
            received += text;
            record += text;
            game.callOnceFree('kestrom_program_lines');
          },
          (how) => {
            showRunning(false);
            ending = ENDINGS[how];
            game.callOnceFree('kestrom_program_ended');
          });
      },
      stopProgram() {
        runner.stop();
      },
      programEnding() {
        return ending;
      },
      // Every line the latest run sent, as the game received it piece by piece: what the tests
      // and benchmarks hold against a run of the same program on the desktop's Python.
      programRecord() {
        return record;
      },
      // The record plays on the board (or waits for Run step by step), or it has played whole.
      setProgramPlaying(on) {
        playing = on;
        showRunning(runner.running);
      },
      setProgramResult(text) {
        if (result.textContent !== text) result.textContent = text;
      },
      // What the program printed: the first of it, as its record plays; hidden while it is none.
      setProgramOutput(text) {
        if (output.textContent !== text) output.textContent = text;
        output.hidden = text === '';
      },
      markProgramLine(line) {
        marked = line;
        if (editor) editor.markLine(line);
      },
      // which: 0 the run's lines received since last asked, taken; 1 the program as the link
      // carries it; 2 the program that `value` (a link's) spells, or null; 3 the program.
      programText(which, value) {
        if (which === 0) {
          const text = received;
          received = '';
          return text;
        }
        if (which === 1) return encodeURIComponent(program());
        if (which === 3) return program();
        try {
          return decodeURIComponent(value);
        } catch (garbled) {
          return null;
        }
      },
      setProgram(text) {
        view.storeSetting(PROGRAM_KEY, text);
        if (editor) editor.text = text;
        else pending = text;
      },
    },
  };
}
