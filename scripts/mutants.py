#!/usr/bin/python3
"""Mutation check: how many small, deliberate faults in game/ and cipher/ the tests catch.

Each mutant in scripts/mutants.txt is applied on its own to a scratch copy of the source tree,
which is built incrementally in a build folder of its own; then the ordinary tests run. A mutant
is killed when a test fails (or hangs past the timeout), survives when every test passes, and
did not build when the compiler refuses it. The tests are those of the changed folder (for
game/, the window's too). The working tree is never written to.

    scripts/mutants.py                     every mutant
    scripts/mutants.py NAME...             only these
    scripts/mutants.py --check             only check that every snippet is found exactly once
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The tests that exercise each folder a mutant may change: game/ is driven by its own tests, the
# real window's and the soak; cipher/ by the tools' tests and the fuzz corpus. (The package test
# checks packaging only.)
TESTS_OF = {"game": ("game_", "window_", "kestrom_soak"), "cipher": ("cipher_", "fuzz_shift_corpus")}
FIELDS = ("name", "file", "find", "replace", "why", "equivalent")
REQUIRED = ("name", "file", "find", "replace", "why")


class ListError(Exception):
    pass


def parse_list(path):
    """The mutants of the list file: blocks of `key: value` lines separated by blank lines."""
    mutants, block, names = [], {}, set()

    def close(line_no):
        if not block:
            return
        missing = [k for k in REQUIRED if k not in block]
        if missing:
            raise ListError(f"{path}:{line_no}: mutant without {', '.join(missing)}")
        if block["name"] in names:
            raise ListError(f"{path}:{line_no}: a second mutant named {block['name']}")
        if not block["find"]:
            raise ListError(f"{path}:{line_no}: {block['name']} has an empty snippet")
        names.add(block["name"])
        mutants.append(dict(block))
        block.clear()

    line_no = 0
    with open(path, encoding="utf-8") as f:
        for line_no, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("#"):
                continue
            if not line.strip():
                close(line_no)
                continue
            key, sep, value = line.partition(":")
            key = key.strip()
            if not sep or key not in FIELDS:
                raise ListError(f"{path}:{line_no}: expected one of {', '.join(FIELDS)}: {line}")
            if key in block:
                raise ListError(f"{path}:{line_no}: {key} given twice")
            block[key] = value.strip()
    close(line_no + 1)
    return mutants


def snippet_pattern(snippet):
    """The snippet as a pattern in which any run of white space matches any other run, line
    breaks included, so the list survives re-indentation and re-wrapping of the code."""
    return re.compile(r"\s+".join(re.escape(part) for part in snippet.split()))


def mutate(text, mutant):
    """The text with the mutant applied, or an error saying why it cannot be."""
    found = list(snippet_pattern(mutant["find"]).finditer(text))
    if len(found) != 1:
        where = "not found" if not found else f"found {len(found)} times"
        return None, f"snippet {where} in {mutant['file']}: {mutant['find']}"
    start, end = found[0].span()
    return text[:start] + mutant["replace"] + text[end:], None


def run(args):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          errors="replace")


def source_files(work):
    """Files of the working tree as git sees them: tracked and new ones, ignored ones left out.
    Outside a git checkout: every file but those of .git and of the build folders."""
    try:
        out = subprocess.run(["git", "-C", REPO, "ls-files", "-z", "-c", "-o", "--exclude-standard"],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout
        paths = out.decode().split("\0")
    except (OSError, subprocess.CalledProcessError):
        paths = []
        for root, dirs, files in os.walk(REPO):
            dirs[:] = [d for d in dirs if d != ".git" and not d.startswith("build")
                       and os.path.join(root, d) != work]
            paths += [os.path.relpath(os.path.join(root, f), REPO) for f in files]
    inside_work = lambda p: os.path.join(REPO, p).startswith(work + os.sep)
    return sorted({p for p in paths
                   if p and os.path.isfile(os.path.join(REPO, p)) and not inside_work(p)})


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def sync_copy(src_dir, work):
    """Makes src_dir hold exactly the working tree's files, writing only those that differ so
    that the scratch build stays incremental."""
    wanted = source_files(work)
    written = 0
    for rel in wanted:
        data = read_bytes(os.path.join(REPO, rel))
        target = os.path.join(src_dir, rel)
        if not os.path.isfile(target) or read_bytes(target) != data:
            write_bytes(target, data)
            written += 1
    keep = set(wanted)
    for root, _dirs, files in os.walk(src_dir):
        for name in files:
            rel = os.path.relpath(os.path.join(root, name), src_dir)
            if rel not in keep:
                os.remove(os.path.join(root, name))
    return written


def test_names(build_dir):
    out = run(["ctest", "--test-dir", build_dir, "-N"]).stdout
    return re.findall(r"Test\s+#\d+: (\S+)", out)


def tests_for(path, tests):
    """The tests that may catch a fault in `path`; each test binary is its own build target."""
    prefixes = TESTS_OF.get(path.split("/")[0], ())
    return [t for t in tests if t.startswith(prefixes)]


def build_targets(build_dir):
    """The targets the build knows. A test that runs another test's binary under other
    settings (a locale, say) has no target of its own; building that binary covers it."""
    out = run(["cmake", "--build", build_dir, "--target", "help"]).stdout
    return set(re.findall(r"^\.\.\. (\S+)", out, re.MULTILINE))


def build(build_dir, targets, jobs):
    known = build_targets(build_dir)
    wanted = {t for t in targets if t in known}
    for t in targets:
        if t not in known:  # its binary is one of its group's targets
            group = t.split("_")[0] + "_"
            wanted |= {k for k in known if k.startswith(group) and k.endswith("_test")}
    return run(["cmake", "--build", build_dir, "-j", str(jobs), "--target", *sorted(wanted)])


def failed_tests(build_dir, tests, jobs, timeout):
    """Runs the tests; returns the names of those that failed, with how. A run that takes longer
    than `timeout` seconds in all (a mutant that loops, or waits on a box nobody answers) is
    stopped, with every process it started, and counts as failed."""
    only = "^(" + "|".join(re.escape(t) for t in tests) + ")$"
    ctest = subprocess.Popen(["ctest", "--test-dir", build_dir, "-j", str(jobs), "-R", only,
                              "--timeout", str(timeout)],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                             errors="replace", start_new_session=True)
    try:
        output, _ = ctest.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(ctest.pid, signal.SIGKILL)
        output, _ = ctest.communicate()
        return [f"tests (stopped after {timeout} s)"], output
    failed = re.findall(r"^\s*\d+ - (\S+) \(([^)]*)\)", output, re.M)
    if ctest.returncode != 0 and not failed:
        failed = [("ctest", f"exit {ctest.returncode}")]
    return [name if how == "Failed" else f"{name} ({how})" for name, how in failed], output


def list_errors(mutants):
    """For each mutant that cannot be applied to the working tree, why not, by name."""
    errors = {}
    for m in mutants:
        path = os.path.join(REPO, m["file"])
        if not os.path.isfile(path):
            errors[m["name"]] = f"no file {m['file']}"
            continue
        _, error = mutate(read_bytes(path).decode("utf-8"), m)
        if error:
            errors[m["name"]] = error
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("names", nargs="*", help="run only the mutants with these names")
    parser.add_argument("--list", default=os.path.join(REPO, "scripts", "mutants.txt"))
    parser.add_argument("--work", type=os.path.abspath,
                        default=os.path.join(REPO, "build", "mutants"),
                        help="scratch folder: a copy of the sources and its build folder")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--timeout", type=int, default=60,
                        help="seconds all tests of one mutant may take together")
    parser.add_argument("--check", action="store_true",
                        help="only check that every snippet occurs exactly once")
    parser.add_argument("--verbose", action="store_true", help="show build and test output")
    opts = parser.parse_args()

    try:
        mutants = parse_list(opts.list)
    except ListError as e:
        print(e, file=sys.stderr)
        return 2
    if opts.names:
        unknown = set(opts.names) - {m["name"] for m in mutants}
        if unknown:
            print("no mutant named " + ", ".join(sorted(unknown)), file=sys.stderr)
            return 2
        mutants = [m for m in mutants if m["name"] in opts.names]

    errors = list_errors(mutants)
    if opts.check:
        for name, error in errors.items():
            print(f"ERROR {name}: {error}")
        print(f"{len(mutants) - len(errors)} of {len(mutants)} snippets found exactly once")
        return 1 if errors else 0

    started = time.monotonic()
    src_dir = os.path.join(opts.work, "src")
    build_dir = os.path.join(opts.work, "build")
    os.makedirs(src_dir, exist_ok=True)
    print(f"scratch copy {src_dir}: {sync_copy(src_dir, opts.work)} files updated", flush=True)
    # The build of `make test`, less the debug information, which only slows each relink.
    configured = run(["cmake", "-S", src_dir, "-B", build_dir, "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"])
    if configured.returncode != 0:
        print(configured.stdout)
        return 2
    all_tests = test_names(build_dir)
    bad_files = sorted({m["file"] for m in mutants if not tests_for(m["file"], all_tests)})
    if bad_files:
        print("no tests known for " + ", ".join(bad_files), file=sys.stderr)
        return 2
    targets = sorted({t for m in mutants for t in tests_for(m["file"], all_tests)})

    # The unchanged code must build and pass, or no verdict below means anything.
    built = build(build_dir, targets, opts.jobs)
    if built.returncode != 0:
        print(built.stdout)
        print("the unchanged sources do not build", file=sys.stderr)
        return 2
    failed, output = failed_tests(build_dir, targets, opts.jobs, opts.timeout)
    if failed:
        print(output)
        print("the tests fail on the unchanged sources: " + ", ".join(failed), file=sys.stderr)
        return 2
    print(f"unchanged sources build and pass ({time.monotonic() - started:.0f} s)", flush=True)

    results = []  # (mutant, verdict, detail)
    originals = {}  # file -> its text, while the scratch copy holds a mutant of it
    width = max(len(m["name"]) for m in mutants)
    try:
        for k, m in enumerate(mutants, 1):
            t0 = time.monotonic()
            path = os.path.join(src_dir, m["file"])
            # Put back the file an earlier mutant changed; a file changed twice in a row is
            # simply overwritten, which spares one compilation.
            for other in [f for f in originals if f != m["file"]]:
                write_bytes(os.path.join(src_dir, other), originals.pop(other))
            if m["name"] in errors:
                verdict, detail = "error", errors[m["name"]]
            else:
                original = originals.setdefault(m["file"], read_bytes(path))
                text, _ = mutate(original.decode("utf-8"), m)
                write_bytes(path, text.encode("utf-8"))
                tests = tests_for(m["file"], all_tests)
                built = build(build_dir, tests, opts.jobs)
                if built.returncode != 0:
                    verdict, detail = "not built", ""
                    if opts.verbose:
                        print(built.stdout)
                else:
                    failed, output = failed_tests(build_dir, tests, opts.jobs, opts.timeout)
                    verdict = "killed" if failed else "survived"
                    detail = ", ".join(failed)
                    if opts.verbose:
                        print(output)
            results.append((m, verdict, detail))
            mark = " (marked equivalent)" if "equivalent" in m else ""
            print(f"[{k:>3}/{len(mutants)}] {verdict:<9} {m['name']:<{width}} "
                  f"{time.monotonic() - t0:5.0f} s  {detail}{mark}", flush=True)
    finally:
        for f, data in originals.items():
            write_bytes(os.path.join(src_dir, f), data)

    report = summary(results, time.monotonic() - started)
    print(report)
    with open(os.path.join(opts.work, "report.txt"), "w", encoding="utf-8") as f:
        f.write(report + "\n")
    # Done means every mutant applies, and each is killed exactly when it is not equivalent.
    bad = [m for m, verdict, _ in results
           if verdict == "error" or (verdict in ("survived", "killed")
                                     and (verdict == "killed") == ("equivalent" in m))]
    return 1 if bad else 0


def summary(results, seconds):
    plain = [r for r in results if "equivalent" not in r[0]]
    equivalent = [r for r in results if "equivalent" in r[0]]
    count = lambda verdict: sum(1 for r in plain if r[1] == verdict)
    killed, survived, unbuilt, errors = (count(v) for v in ("killed", "survived", "not built", "error"))
    built = killed + survived
    lines = ["", "== Mutation score"]
    lines.append(f"{len(results)} mutants: {killed} killed, {survived} survived, {unbuilt} did not "
                 f"build, {errors} not applicable, {len(equivalent)} marked equivalent")
    if built:
        lines.append(f"score: {killed} / {built} built = {100.0 * killed / built:.1f} %")
    for title, verdict in (("Survived", "survived"), ("Did not build", "not built"),
                           ("Snippet not applicable (fix the list)", "error")):
        rows = [r for r in plain if r[1] == verdict]
        if rows:
            lines.append(f"-- {title}:")
            lines += [f"   {m['name']}: {detail if verdict == 'error' else m['why']}"
                      for m, _, detail in rows]
    if equivalent:
        lines.append("-- Equivalent (not scored), each with why no test can tell it apart:")
        for m, verdict, detail in equivalent:
            note = "" if verdict == "survived" else f"  [{verdict}! {detail}]"
            lines.append(f"   {m['name']} ({m['file']}): {m['equivalent']}{note}")
    lines.append(f"time: {seconds / 60:.1f} min")
    return "\n".join(lines)


if __name__ == "__main__":
    sys.exit(main())
