# Kestrom's harness for a pupil's program: runs it and writes what it does as lines of the run
# protocol (game/program_run.h says what each line means). The same file runs in Debian's
# python3 on the desktop and in MicroPython in the page's worker, so it uses only what both
# have: no ast, no inspect, no sys.settrace, no traceback module.
#
# Where the program stands is learnt from the program itself: before it runs, each statement
# that begins a line gets a call `_kestrom_line(N)` in front of it, and each `def` a decorator
# line `@_kestrom_def(N)` above it, N being the pupil's own line. Both homes therefore see the
# same lines, calls and returns, and the inserted decorator lines are mapped back to the
# pupil's numbering whenever an interpreter names a line.
#
# Desktop:  python3 -I -c <this file> <discs>     (the program's UTF-8 text on standard input)
# Page:     run this file, then call kestrom_run(program_text, discs)

import sys

try:
    from time import ticks_ms as _ticks, ticks_diff as _ticks_diff
except ImportError:
    from time import monotonic as _monotonic

    def _ticks():
        return int(_monotonic() * 1000)

    def _ticks_diff(a, b):
        return a - b


KESTROM_PROTOCOL = 1
DEPTH_LIMIT = 40        # nested calls of the pupil's functions: a recursion that never ends
MOVE_LIMIT = 10000      # moves in one run
CALL_LIMIT = 100000     # calls of the pupil's functions in one run
QUIET_MS = 2500         # time without a move after which the program is stopped
LINE_EVERY_MS = 100     # where the program stands is told when nothing else was for this long
OUTPUT_LINES = 200      # lines of print() output sent
OUTPUT_CHARS = 65536    # characters of print() output sent
REPR_CHARS = 60         # characters of a value's repr

_COMPOUND = ("if", "elif", "else", "while", "for", "try", "except", "finally", "with", "def",
             "class", "async")
_SOFT_COMPOUND = ("match", "case")
_OPENERS = "([{"
_CLOSERS = ")]}"


def _escape(text):
    if "\\" in text:
        text = text.replace("\\", "\\\\")
    if "\t" in text:
        text = text.replace("\t", "\\t")
    if "\n" in text:
        text = text.replace("\n", "\\n")
    if "\r" in text:
        text = text.replace("\r", "\\r")
    return text


def _short_repr(value):
    try:
        text = repr(value)
    except BaseException:
        text = "?"
    if len(text) > REPR_CHARS:
        text = text[:REPR_CHARS - 1] + "\u2026"
    return text


# ---- Reading the program: logical lines, strings, brackets and header colons ----------------

class _Line:
    # One logical line of the program: where it starts, its indentation, its first word, and
    # the column just after its header colon (-1 when none stands at bracket depth 0).
    def __init__(self, number, indent):
        self.number = number
        self.indent = indent
        self.word = ""
        self.first = ""
        self.colon = -1          # index in the text of the line where the colon stands
        self.colon_line = 0      # the physical line of that colon
        self.after_colon = False  # something other than a comment follows the header colon
        self.end_col = 0          # column after the last character before a comment


def _word_at(text, i):
    j = i
    while j < len(text) and (text[j].isalpha() or text[j].isdigit() or text[j] == "_"
                             or ord(text[j]) > 127):
        j += 1
    return text[i:j]


def _scan(source):
    # Returns (logical lines, problem) where problem is None or (cause, line, column) for the
    # first unclosed bracket, stray closing bracket or unclosed string met.
    lines = []
    problem = None
    stack = []          # (bracket, line, column)
    i = 0
    n = len(source)
    line_no = 1
    line_start = 0
    current = None
    lambdas = 0
    continued = False   # the physical line before ended with a backslash
    while i < n:
        c = source[i]
        col = i - line_start
        if current is None and not stack and not continued and (col == 0):
            # At the start of a physical line outside any bracket: a new logical line begins
            # at its first character that is not blank, unless the line is empty or a comment.
            j = i
            while j < n and source[j] in " \t\f":
                j += 1
            if j >= n or source[j] in "\n#" or source[j] == "\r":
                # blank or comment line: skip to its end
                while j < n and source[j] != "\n":
                    j += 1
                if j < n:
                    j += 1
                    line_no += 1
                    line_start = j
                i = j
                continue
            current = _Line(line_no, source[i:j])
            current.word = _word_at(source, j)
            current.first = source[j]
            lambdas = 0
            lines.append(current)
            i = j
            continue
        continued = False
        if c == "#":
            while i < n and source[i] != "\n":
                i += 1
            continue
        if c == "\\" and i + 1 < n and source[i + 1] == "\n":
            continued = True
            i += 2
            line_no += 1
            line_start = i
            continue
        if c == "\n":
            i += 1
            line_no += 1
            line_start = i
            if not stack:
                current = None
            continue
        if c == "'" or c == '"':
            quote = c * 3 if source[i:i + 3] == c * 3 else c
            start_line, start_col = line_no, col
            i += len(quote)
            closed = False
            while i < n:
                d = source[i]
                if d == "\\":
                    # in raw strings too, a backslash keeps the next character in the string
                    if i + 1 < n and source[i + 1] == "\n":
                        line_no += 1
                        line_start = i + 2
                    i += 2
                    continue
                if source.startswith(quote, i):
                    i += len(quote)
                    closed = True
                    break
                if d == "\n":
                    if len(quote) == 1:
                        break
                    line_no += 1
                    line_start = i + 1
                i += 1
            if not closed:
                if problem is None:
                    problem = ("quote", start_line, start_col + 1)
                if len(quote) == 3:
                    break
            if current is not None:
                current.end_col = i - line_start
            continue
        if c in _OPENERS:
            stack.append((c, line_no, col + 1))
        elif c in _CLOSERS:
            if not stack or _OPENERS[_CLOSERS.index(c)] != stack[-1][0]:
                if problem is None:
                    problem = ("bracket", line_no, col + 1)
                if stack:
                    stack.pop()
            else:
                stack.pop()
        elif c == ":" and not stack and current is not None:
            if i + 1 < n and source[i + 1] == "=":
                i += 2
                continue
            if lambdas > 0:
                lambdas -= 1
            elif current.colon < 0:
                current.colon = i
                current.colon_line = line_no
        elif (c.isalpha() or c == "_") and (i == 0 or not (source[i - 1].isalpha()
                                                         or source[i - 1].isdigit()
                                                         or source[i - 1] == "_")):
            word = _word_at(source, i)
            if word == "lambda" and not stack:
                lambdas += 1
            if current is not None and c not in " \t\r\f":
                current.end_col = col + len(word)
                if current.colon >= 0:
                    current.after_colon = True
            i += len(word)
            continue
        if current is not None and c not in " \t\r\f":
            current.end_col = col + 1
            if current.colon >= 0 and i != current.colon:
                current.after_colon = True
        i += 1
    if stack and problem is None:
        opener = stack[0]
        problem = ("bracket", opener[1], opener[2])
    return lines, problem


def _is_compound(line):
    if line.word in _COMPOUND:
        return True
    return line.word in _SOFT_COMPOUND and line.colon >= 0


def _syntax_cause(source, interpreter_line):
    # The usual cause of a syntax error, found in the program's own text: an unclosed bracket
    # or string, a header without its ':', or an indentation that does not fit. Only a cause at
    # or before the line where the interpreter stopped is taken.
    lines, problem = _scan(source)
    found = []
    if problem is not None:
        found.append(problem)
    levels = [""]
    expect_block = None
    for line in lines:
        if line.word in _COMPOUND and line.colon < 0 and line.first != "@":
            found.append(("colon", line.number, line.end_col + 1))
            break
        if expect_block is not None:
            if len(line.indent) <= len(levels[-1]) or not line.indent.startswith(levels[-1]):
                found.append(("indent", line.number, 1))
                break
            levels.append(line.indent)
            expect_block = None
        elif line.indent != levels[-1]:
            if len(line.indent) > len(levels[-1]):
                found.append(("indent", line.number, 1))
                break
            while len(levels) > 1 and len(levels[-1]) > len(line.indent):
                levels.pop()
            if levels[-1] != line.indent:
                found.append(("indent", line.number, 1))
                break
        if _is_compound(line) and line.colon >= 0 and not line.after_colon:
            expect_block = line
    if expect_block is not None and not found:
        found.append(("indent", expect_block.number + 1, 1))
    best = None
    for cause in found:
        if best is None or (cause[1], cause[2]) < (best[1], best[2]):
            best = cause
    if best is not None and (interpreter_line <= 0 or best[1] <= interpreter_line):
        return best
    return None


def _instrument(source):
    # The program with where-it-stands calls and call-tracing decorators put in, and for each
    # line of the result the pupil's line it stands for.
    lines, problem = _scan(source)
    physical = source.split("\n")
    inserts = {}   # pupil line -> text put before the line's first statement
    before = {}    # pupil line -> a line put above it
    colon_inserts = {}  # (pupil line, column) -> text put after a header colon
    starts = []
    pos = 0
    for text in physical:
        starts.append(pos)
        pos += len(text) + 1
    for line in lines:
        if line.first == "@":
            continue
        if line.word == "def" or (line.word == "async" and "def" in physical[line.number - 1]):
            before[line.number] = line.indent + "@_kestrom_def(%d)" % line.number
        if _is_compound(line):
            if line.colon >= 0 and line.after_colon:
                colon_line = line.colon_line
                col = line.colon - starts[colon_line - 1] + 1
                colon_inserts[(colon_line, col)] = " _kestrom_line(%d);" % line.number
            continue
        if line.word == "from" and physical[line.number - 1].split()[1:2] == ["__future__"]:
            continue
        inserts[line.number] = "_kestrom_line(%d); " % line.number
    out = []
    pupil_line = [0]
    for index in range(len(physical)):
        number = index + 1
        text = physical[index]
        if number in before:
            out.append(before[number])
            pupil_line.append(number)
        cols = [key[1] for key in colon_inserts if key[0] == number]
        cols.sort()
        for col in reversed(cols):
            text = text[:col] + colon_inserts[(number, col)] + text[col:]
        if number in inserts:
            indent = len(text) - len(text.lstrip(" \t\f"))
            text = text[:indent] + inserts[number] + text[indent:]
        out.append(text)
        pupil_line.append(number)
    return "\n".join(out), pupil_line


# ---- Running it ---------------------------------------------------------------------------

class _Stop(BaseException):
    # The harness stops the program; derived from BaseException so that `except Exception`
    # in the pupil's code lets it through (a bare `except:` is met by stopping again).
    pass


class _Run:
    def __init__(self, write, flush):
        self.write = write
        self.flush_out = flush
        self.buffer = []
        self.line = 0
        self.depth = 0
        self.calls = 0
        self.moves = 0
        self.stopped = False
        self.output_lines = 0
        self.output_chars = 0
        self.output_cut = False
        now = _ticks()
        self.last_move = now
        self.last_flush = now
        self.last_told = now

    def emit(self, *fields):
        self.buffer.append("\t".join(fields))
        now = _ticks()
        self.last_told = now
        if _ticks_diff(now, self.last_flush) >= LINE_EVERY_MS:
            self.flush(now)

    def flush(self, now=None):
        if self.buffer:
            self.write("\n".join(self.buffer) + "\n")
            self.buffer = []
        self.flush_out()
        self.last_flush = _ticks() if now is None else now

    def stop(self, kind):
        if not self.stopped:
            self.stopped = True
            self.emit("fault", kind, str(self.line))
        raise _Stop()

    def at(self, number):
        self.line = number
        if self.stopped:
            raise _Stop()
        now = _ticks()
        if _ticks_diff(now, self.last_move) >= QUIET_MS:
            self.stop("time")
        if _ticks_diff(now, self.last_told) >= LINE_EVERY_MS:
            self.emit("line", str(number))
            self.flush(now)

    def move(self, source, target):
        if self.stopped:
            raise _Stop()
        self.moves += 1
        if self.moves > MOVE_LIMIT:
            self.stop("moves")
        self.last_move = _ticks()
        self.emit("move", str(self.line), _escape(_short_repr(source)),
                  _escape(_short_repr(target)))

    def traced(self, def_line):
        run = self

        def decorate(function):
            name = getattr(function, "__name__", "?")

            def call(*args, **keywords):
                if run.stopped:
                    raise _Stop()
                run.calls += 1
                if run.calls > CALL_LIMIT:
                    run.stop("calls")
                shown = [_escape(_short_repr(a)) for a in args]
                for key in keywords:
                    shown.append(_escape(key + "=" + _short_repr(keywords[key])))
                caller_line = run.line
                run.emit("call", str(caller_line), str(def_line), _escape(name), *shown)
                run.depth += 1
                if run.depth > DEPTH_LIMIT:
                    run.stop("depth")
                run.line = def_line
                try:
                    result = function(*args, **keywords)
                except _Stop:
                    raise
                except BaseException as error:
                    run.depth -= 1
                    if not run.stopped:
                        run.emit("return", str(run.line), "raise", _class_name(error))
                    run.line = caller_line
                    raise
                run.depth -= 1
                run.emit("return", str(run.line), "value", _escape(_short_repr(result)))
                run.line = caller_line
                return result

            return call

        return decorate

    def output(self, text):
        if self.stopped:
            raise _Stop()
        if self.output_cut or not text:
            return
        room_lines = OUTPUT_LINES - self.output_lines
        room_chars = OUTPUT_CHARS - self.output_chars
        keep = text[:room_chars]
        index = -1
        for _ in range(room_lines):
            index = keep.find("\n", index + 1)
            if index < 0:
                break
        if index >= 0:
            keep = keep[:index + 1]
        if room_lines > 0 and keep:
            self.emit("output", _escape(keep))
            self.output_chars += len(keep)
            self.output_lines += keep.count("\n")
        else:
            keep = ""
        if len(keep) < len(text):
            self.output_cut = True
            self.emit("output-cut")


def _class_name(error):
    name = type(error).__name__
    if name == "RuntimeError" and error.args and ("recursion" in str(error.args[0])
                                                  or "pystack" in str(error.args[0])):
        return "RecursionError"
    return name


def _message(error):
    try:
        text = str(error)
    except BaseException:
        text = ""
    return text[:200]


def _error_line(error, pupil_line, fallback):
    # The line of the pupil's innermost frame the error passed through.
    text = ""
    if hasattr(sys, "print_exception"):
        try:
            import io
            buffer = io.StringIO()
            sys.print_exception(error, buffer)
            text = buffer.getvalue()
        except BaseException:
            text = ""
        found = 0
        for row in text.split("\n"):
            row = row.strip()
            if row.startswith('File "<pupil>", line '):
                digits = row[len('File "<pupil>", line '):].split(",")[0]
                if digits.isdigit():
                    found = int(digits)
    else:
        found = 0
        tb = getattr(error, "__traceback__", None)
        while tb is not None:
            if tb.tb_frame.f_code.co_filename == "<pupil>":
                found = tb.tb_lineno
            tb = tb.tb_next
        if found == 0 and isinstance(error, SyntaxError) and error.filename == "<pupil>":
            found = error.lineno or 0
    if pupil_line is not None and 0 < found < len(pupil_line):
        return pupil_line[found]
    if pupil_line is None and found > 0:
        return found
    return fallback


def _syntax_fault(run, source, error):
    line = _error_line(error, None, 0)
    column = 0
    offset = getattr(error, "offset", None)
    if isinstance(offset, int) and offset > 0:
        column = offset
    message = getattr(error, "msg", None) or (error.args[0] if error.args else "")
    cause = _syntax_cause(source, line)
    if cause is not None:
        run.emit("fault", "syntax", str(cause[1]), str(cause[2]), cause[0],
                 _escape(str(message)))
    else:
        if type(error).__name__ in ("IndentationError", "TabError"):
            kind = "indent"
        else:
            kind = "other"
        run.emit("fault", "syntax", str(line), str(column), kind, _escape(str(message)))


def kestrom_run(source, discs, write=None, flush=None):
    out = sys.stdout
    if write is None:
        write = out.write
    if flush is None:
        flush = getattr(out, "flush", None) or (lambda: None)
    run = _Run(write, flush)
    source = source.replace("\r\n", "\n").replace("\r", "\n")
    if source.startswith("\ufeff"):
        source = source[1:]
    run.emit("start", str(KESTROM_PROTOCOL), str(discs))
    try:
        compile(source, "<pupil>", "exec")
    except SyntaxError as error:
        _syntax_fault(run, source, error)
        run.flush()
        return
    except BaseException as error:
        run.emit("fault", "syntax", "0", "0", "other", _escape(_message(error)))
        run.flush()
        return
    try:
        text, pupil_line = _instrument(source)
        code = compile(text, "<pupil>", "exec")
    except BaseException:
        # A program the instrumenting does not understand still runs, without its lines.
        pupil_line = None
        code = compile(source, "<pupil>", "exec")

    def output(*values, **keywords):
        sep = keywords.get("sep", " ")
        end = keywords.get("end", "\n")
        run.output((" " if sep is None else str(sep)).join([str(v) for v in values])
                   + ("\n" if end is None else str(end)))

    def no_input(*prompt):
        raise EOFError("input() is not available")

    def move(source, target):
        run.move(source, target)

    space = {
        "__name__": "__main__",
        "discs": discs,
        "move": move,
        "print": output,
        "input": no_input,
        "_kestrom_line": run.at,
        "_kestrom_def": run.traced,
    }
    run.last_move = run.last_flush = run.last_told = _ticks()
    try:
        exec(code, space)
    except _Stop:
        pass
    except BaseException as error:
        if not run.stopped:
            run.emit("fault", "error", str(_error_line(error, pupil_line, run.line)),
                     _class_name(error), _escape(_message(error)))
    else:
        if not run.stopped:
            run.emit("end")
    run.flush()


def _desktop_main():
    discs = int(sys.argv[1])
    data = sys.stdin.buffer.read()
    source = data.decode("utf-8", "replace")
    buffer = sys.stdout.buffer

    def write(text):
        buffer.write(text.encode("utf-8", "backslashreplace"))

    kestrom_run(source, discs, write, buffer.flush)


if getattr(sys, "argv", [])[:1] == ["-c"] and len(sys.argv) == 2:
    _desktop_main()
