// The page's code editor, which esbuild bundles with the CodeMirror packages it imports into one
// script that the page carries inside it and runs the first time Write the program opens. It sets
// KestromCodeEditor, the one thing the page script uses.
//
// The editor is for Python written by pupils: line numbers, Python's colours, four spaces for
// each level, a new line after a ':' one level in, Tab indents (Escape and then Tab leaves the
// editor, as CodeMirror lets a keyboard user out), and an undo of its own.

import { defaultKeymap, history, historyKeymap, indentWithTab } from '@codemirror/commands';
import { python } from '@codemirror/lang-python';
import {
  bracketMatching,
  defaultHighlightStyle,
  indentOnInput,
  indentUnit,
  syntaxHighlighting,
} from '@codemirror/language';
import { EditorState, StateEffect, StateField } from '@codemirror/state';
import {
  Decoration,
  EditorView,
  drawSelection,
  highlightActiveLine,
  highlightActiveLineGutter,
  keymap,
  lineNumbers,
} from '@codemirror/view';

// The program's line the result line speaks of (a fault's, or where a run stopped), tinted and
// told to a screen reader as the current line; a change of the text moves the mark with its line.
const markLineEffect = StateEffect.define();
const markedLine = StateField.define({
  create: () => Decoration.none,
  update(marks, transaction) {
    marks = marks.map(transaction.changes);
    for (const effect of transaction.effects) {
      if (!effect.is(markLineEffect)) continue;
      const doc = transaction.state.doc;
      marks = effect.value >= 1 && effect.value <= doc.lines
        ? Decoration.set([Decoration.line({
          class: 'cm-marked-line', attributes: { 'aria-current': 'true' },
        }).range(doc.line(effect.value).from)])
        : Decoration.none;
    }
    return marks;
  },
  provide: (field) => EditorView.decorations.from(field),
});

// parent: where the editor goes; text: what it starts with; name: what a screen reader calls it;
// changed(text): told after each change of the text; keys: more bindings, ahead of the editor's
// own ({key: 'Mod-Enter', run() {...}}).
function createCodeEditor({ parent, text, name, changed, keys }) {
  const view = new EditorView({
    parent,
    state: EditorState.create({
      doc: text,
      extensions: [
        lineNumbers(),
        highlightActiveLineGutter(),
        history(),
        drawSelection(),
        indentOnInput(),
        bracketMatching(),
        highlightActiveLine(),
        markedLine,
        python(),
        syntaxHighlighting(defaultHighlightStyle, { fallback: true }),
        indentUnit.of('    '),
        EditorState.tabSize.of(4),
        keymap.of([...(keys || []), ...defaultKeymap, ...historyKeymap, indentWithTab]),
        EditorView.contentAttributes.of({ 'aria-label': name, 'aria-multiline': 'true' }),
        EditorView.updateListener.of((update) => {
          if (update.docChanged && changed) changed(update.state.doc.toString());
        }),
      ],
    }),
  });
  return {
    view,
    get text() {
      return view.state.doc.toString();
    },
    // A text put in from outside (a link's program) replaces the whole, as one step to undo.
    set text(value) {
      view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: value } });
    },
    setName(value) {
      view.contentDOM.setAttribute('aria-label', value);
    },
    focus() {
      view.focus();
    },
    // Marks line `line` (from 1) and scrolls it into view; 0 takes the mark away.
    markLine(line) {
      const doc = view.state.doc;
      const effects = [markLineEffect.of(line)];
      if (line >= 1 && line <= doc.lines)
        effects.push(EditorView.scrollIntoView(doc.line(line).from, { y: 'center' }));
      view.dispatch({ effects });
    },
  };
}

globalThis.KestromCodeEditor = { create: createCodeEditor };
