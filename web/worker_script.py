#!/usr/bin/env python3
"""Writes the source of the worker in which pupils' programs run: MicroPython's WebAssembly port
followed by the page's worker script (program_worker.js), as one ES module for esbuild to turn
into a classic script. A classic one, because a browser refuses a module worker made from a Blob
to a page opened from disk.

    worker_script.py <micropython.mjs> <program_worker.js> <output.mjs>

The port ends with its own start for node's command line, which awaits at the top of the module
(a classic script cannot) and is never reached in a worker; it is left out.
"""

import sys

NODE_START = 'if(globalThis.loadMicroPython=loadMicroPython,"object"==typeof process'
AFTER_NODE_START = "class PyProxy{"


def main():
    port_path, worker_path, output = sys.argv[1:4]
    port = open(port_path, encoding="utf-8").read()
    start = port.find(NODE_START)
    end = port.find(AFTER_NODE_START, start)
    if start < 0 or end < 0 or port.count(NODE_START) != 1:
        raise SystemExit(f"{port_path}: its start for node's command line is not where expected")
    port = port[:start] + port[end:]
    with open(output, "w", encoding="utf-8") as out:
        out.write(port + "\n" + open(worker_path, encoding="utf-8").read())


if __name__ == "__main__":
    main()
