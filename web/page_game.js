// Loading the game, compiled to WebAssembly, and calling into it.
'use strict';

// The game's WebAssembly, which the page carries inside it, is compiled while the page loads, so
// the board is built before the page is first drawn. A browser that compiles no more than 4 KB
// at once on the page's own thread (Chrome before about version 115, and some of its kin)
// compiles it in the background instead, a moment later. wasmBinaryFile and getBinary are
// emscripten's own: the WebAssembly embedded in its script as a data: address, and its decoding,
// which a browser that decodes base64 itself does several times faster.
var Module = {
  instantiateWasm(imports, receiveInstance) {
    const bytes = Uint8Array.fromBase64
      ? Uint8Array.fromBase64(wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1))
      : getBinary(wasmBinaryFile);
    let instance;
    try {
      instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
    } catch (refused) {
      WebAssembly.instantiate(bytes, imports).then((result) => receiveInstance(result.instance));
      return {};
    }
    receiveInstance(instance);
    return instance.exports;
  },
};

// The way into the game. While a message box is up the game is suspended inside the handler that
// showed it, and no other event may enter it: a call then is dropped, as the desktop's box takes
// the keys and clicks meant for the window, unless it is made by callOnceFree, which makes it
// when the box is gone (once, however often it was asked for meanwhile).
function kestromGame() {
  let started = false;  // the game's window exists
  let waiting = false;
  const postponed = new Set();

  const game = {
    call(name, ...args) {
      if (started && !waiting) Module['_' + name](...args);
    },
    callOnceFree(name) {
      if (waiting) postponed.add(name);
      else game.call(name);
    },
    get waiting() {
      return waiting;
    },
    // The game's window speaks to the page for the first time.
    start() {
      started = true;
    },
    // A message box goes up, and the game waits for it.
    hold() {
      waiting = true;
    },
    // The box is gone; `resume` lets the game go on from where the box stopped it. What was
    // postponed comes after the game has finished the handler that showed the box.
    release(resume) {
      waiting = false;
      resume();
      setTimeout(() => {
        for (const name of postponed) {
          if (waiting) return;
          postponed.delete(name);
          game.call(name);
        }
      });
    },
  };
  return game;
}
