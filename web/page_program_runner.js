// Running a pupil's program on the page: MicroPython's WebAssembly port in a Web Worker made from
// a Blob, with the game's harness, which reports the run in the run protocol's lines. The worker
// script, the interpreter's WebAssembly and the harness are inside the page (each compressed, in
// a script element of its own that the browser does not run), and are unpacked the first time the
// program panel opens: the page draws its board before the browser parses them.
//
// Every run has an interpreter of its own, fresh from its start, so that what one program left
// behind never changes the next one's record: one worker waits ready with the harness loaded, and
// as soon as a run ends it is thrown away and the next one is started. Stopping a run, or a run
// that moves no disc for 3 seconds, ends its worker with terminate(): a program that loops in
// the interpreter cannot hold the page up.
'use strict';

// The bytes of a part the page carries for later: base64 of its gzip, in a script element after
// the game's script. A link that opens the program panel as the page starts asks for a part
// before the browser has read that far: it waits for the page to be read whole.
async function kestromPagePart(id) {
  if (document.readyState === 'loading')
    await new Promise((read) => document.addEventListener('DOMContentLoaded', read, { once: true }));
  const text = document.getElementById(id).textContent.trim();
  const packed = Uint8Array.fromBase64
    ? Uint8Array.fromBase64(text)
    : Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Response(stream).arrayBuffer();
}

function kestromProgramRunner() {
  // As long as a run may go without moving a disc before it is ended. The harness stops a
  // program itself after 2.5 s without a move wherever it can see the program's lines; this is
  // for the rest (a long call into the interpreter, say).
  const QUIET_MILLISECONDS = 3000;

  let parts = null;    // a promise of {workerAddress, wasm, harness}
  let waiting = null;  // a promise of the next run's worker
  let running = null;  // {worker, lines, ended, quiet: a timer}

  function loadParts() {
    if (!parts) {
      const names = ['pythonWorkerPart', 'pythonWasmPart', 'programHarnessPart'];
      parts = Promise.all(names.map(kestromPagePart))
        .then(([worker, wasm, harness]) => ({
          workerAddress: URL.createObjectURL(new Blob([worker], { type: 'text/javascript' })),
          wasm,
          harness: new TextDecoder().decode(harness),
        }));
    }
    return parts;
  }

  function startWorker({ workerAddress, wasm, harness }) {
    const worker = new Worker(workerAddress);
    const ready = new Promise((resolve, reject) => {
      worker.onmessage = (event) => {
        if (event.data.kind === 'ready') resolve();
        else reject(new Error(event.data.message));
      };
      worker.onerror = (event) => {
        event.preventDefault();
        reject(new Error(event.message));
      };
    });
    ready.catch(() => {});
    const copy = wasm.slice(0);
    worker.postMessage({ kind: 'load', wasm: copy, harness }, [copy]);
    return { worker, ready };
  }

  // The worker for the next run, started as soon as the last one is gone: a promise of it,
  // ready with the harness loaded.
  function prepare() {
    if (!waiting) {
      waiting = loadParts().then(startWorker).then(({ worker, ready }) =>
        ready.then(() => worker, (failure) => {
          worker.terminate();
          throw failure;
        }));
      waiting.catch(() => {});
    }
    return waiting;
  }

  // how: 'done' (the harness had its last word), 'stopped', 'quiet' (3 s without a move),
  // 'broken' (the interpreter failed, or could not start).
  function finish(how) {
    const run = running;
    if (!run) return;
    running = null;
    clearTimeout(run.quiet);
    if (run.worker) run.worker.terminate();
    prepare();
    run.ended(how);
  }

  function waitForMove() {
    clearTimeout(running.quiet);
    running.quiet = setTimeout(() => finish('quiet'), QUIET_MILLISECONDS);
  }

  return {
    // Unpacks what runs programs and readies the first interpreter, in the background.
    prepare() {
      prepare();
    },
    get running() {
      return running !== null;
    },
    // Runs `program` with `discs` discs chosen. lines(text) gets the run's protocol as it comes,
    // in pieces of whole lines; ended(how) is told once, after the last of them.
    run(program, discs, lines, ended) {
      if (running) return;
      const next = prepare();
      waiting = null;
      running = { worker: null, lines, ended, quiet: 0 };
      const run = running;
      waitForMove();
      next.then(
        (worker) => {
          if (running !== run) {
            worker.terminate();
            return;
          }
          run.worker = worker;
          worker.onmessage = (event) => {
            if (running !== run) return;
            const message = event.data;
            if (message.kind === 'lines') {
              if (message.text.startsWith('move\t') || message.text.includes('\nmove\t'))
                waitForMove();
              run.lines(message.text);
            } else {
              finish(message.kind === 'done' ? 'done' : 'broken');
            }
          };
          worker.onerror = (event) => {
            event.preventDefault();
            if (running === run) finish('broken');
          };
          worker.postMessage({ kind: 'run', program, discs });
        },
        () => {
          if (running === run) finish('broken');
        },
      );
    },
    stop() {
      finish('stopped');
    },
  };
}
