// The worker in which a pupil's program runs: MicroPython's WebAssembly port (which comes first
// in the same worker script, see worker_script.py, so loadMicroPython is in scope) with the
// game's harness, which writes what the program does as lines of the run protocol. The page makes this
// worker from a Blob, hands it the interpreter's WebAssembly and the harness's source, and ends it
// with terminate() when the pupil stops a run or it goes on too long: nothing in here has to
// stop by itself.
//
// From the page:  {kind: 'load', wasm: ArrayBuffer, harness: string}
//                 {kind: 'run', program: string, discs: number}
// To the page:    {kind: 'ready'}                the interpreter waits for its one run
//                 {kind: 'lines', text: string}  lines of the run protocol, as the harness
//                                                writes them
//                 {kind: 'done'}                 the harness has returned: the record is whole
//                 {kind: 'broken', message}      the interpreter itself failed (a trap, memory)

// The interpreter's WebAssembly comes with the first message, not from an address: the page
// carries it inside itself. The port asks for it by fetch(); this worker answers from memory.
let wasmBytes = null;
const WASM_ADDRESS = 'kestrom:micropython.wasm';
const browserFetch = globalThis.fetch;
globalThis.fetch = (address, options) =>
  address === WASM_ADDRESS
    ? Promise.resolve(new Response(wasmBytes, { headers: { 'Content-Type': 'application/wasm' } }))
    : browserFetch(address, options);

// Nested calls of the pupil's functions take the Python stack; the harness stops a recursion at
// 40 of them, which this stack holds with room to spare.
const PYTHON_STACK_WORDS = 16 * 1024;
const HEAP_BYTES = 8 * 1024 * 1024;

let python = null;

async function load(wasm, harness) {
  wasmBytes = wasm;
  python = await loadMicroPython({
    url: WASM_ADDRESS,
    pystack: PYTHON_STACK_WORDS,
    heapsize: HEAP_BYTES,
    // The harness writes through kestrom_page.write; anything the interpreter prints by
    // itself is not the pupil's and is not shown.
    stdout: () => {},
    stderr: () => {},
  });
  python.registerJsModule('kestrom_page', {
    write: (text) => postMessage({ kind: 'lines', text }),
    flush: () => {},
  });
  python.runPython(harness);
  postMessage({ kind: 'ready' });
}

function run(program, discs) {
  python.globals.set('kestrom_program', program);
  python.globals.set('kestrom_discs', discs);
  python.runPython(
    'import kestrom_page\n' +
      'kestrom_run(kestrom_program, kestrom_discs, kestrom_page.write, kestrom_page.flush)\n',
  );
  postMessage({ kind: 'done' });
}

onmessage = async (event) => {
  const message = event.data;
  try {
    if (message.kind === 'load') await load(message.wasm, message.harness);
    else if (message.kind === 'run') run(message.program, message.discs);
  } catch (failure) {
    postMessage({ kind: 'broken', message: String(failure && failure.message || failure) });
  }
};
