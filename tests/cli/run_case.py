#!/usr/bin/env python3
"""Runs one case of cases/ (the format: README.md) and checks what it did.

  run_case.py CASE RUN [--set NAME=VALUE]... -- HOST...

CASE is the case's folder, RUN the folder the host runs in (emptied first),
HOST the command that runs sptdc-host (the emulator first, under Wine). Each
--set gives a placeholder @NAME@; @RUN@ is always the run folder. Exits 0
when the case holds, else 1 with the faults and the host's output.
"""

import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys

from check_html import faults as html_faults
from check_svg import faults as svg_faults

KEEP = ".keep"  # stands in a folder only so that git keeps the folder

# What Wine itself may print on standard error, never the host: its X
# display going away under a Wine server that outlives one run ("X
# connection to :99 broken ...", or Xlib's two lines "XIO:  fatal IO error
# ..." and "after N requests ...").
WINE_NOISE = re.compile(
    rb"^(?:X connection to \S+ broken \(explicit kill or server shutdown\)\."
    rb"|XIO: [^\n]*\n[ \t]+after \d+ requests [^\n]*?)\r?\n",
    re.M,
)


def read(case, name):
    path = os.path.join(case, name)
    return open(path, "rb").read() if os.path.isfile(path) else None


def fill(text, places, quote=lambda value: value):
    """Replaces each @NAME@ with its value; an unknown name is a fault of the case."""

    def value(match):
        if match.group(1) not in places:
            sys.exit("unknown placeholder %s" % match.group(0))
        return quote(places[match.group(1)])

    return re.sub(r"@([A-Z_]+)@", value, text)


def tree(root):
    """The folders and files under root, as relative paths; KEEP files left out."""
    folders, files = set(), {}
    for folder, _, names in os.walk(root):
        relative = os.path.relpath(folder, root)
        if relative != ".":
            folders.add(relative.replace(os.sep, "/"))
        for name in names:
            if name != KEEP:
                path = os.path.join(folder, name)
                files[os.path.relpath(path, root).replace(os.sep, "/")] = path
    return folders, files


def lines_fit(patterns, lines):
    """None when the lines fit the patterns (each matches one whole line, in
    order; "..." any run of lines, none too); else the index of the first
    pattern that cannot be fitted, or len(patterns) when lines are left over."""
    reachable = {0}  # how many lines the patterns so far can have taken
    for index, pattern in enumerate(patterns):
        if pattern == "...":
            reachable = set(range(min(reachable), len(lines) + 1))
        else:
            regex = re.compile(pattern)
            reachable = {n + 1 for n in reachable if n < len(lines) and regex.fullmatch(lines[n])}
        if not reachable:
            return index
    return None if len(lines) in reachable else len(patterns)


def text(data):
    return data.replace(b"\r\n", b"\n").decode("utf-8", "replace")


def check_stream(case, stream, output, places):
    faults = []
    expected = read(case, stream)
    if expected is not None and text(expected) != text(output):
        diff = difflib.unified_diff(
            text(expected).splitlines(), text(output).splitlines(), stream, "the run's " + stream, lineterm=""
        )
        faults.append("%s differs:\n%s" % (stream, "\n".join(diff)))
    patterns = read(case, stream + ".re")
    if patterns is not None:
        lines = text(patterns).splitlines()
        failed = lines_fit([fill(line, places, re.escape) for line in lines], text(output).splitlines())
        if failed is not None:
            where = "line %d: %s" % (failed + 1, lines[failed]) if failed < len(lines) else "its end"
            faults.append("%s does not fit %s.re at %s" % (stream, stream, where))
    return faults


def check_files(case, run, maps):
    """The run folder must hold what setup/ and files/ hold and the maps and
    pages, no more."""
    folders, files = tree(os.path.join(case, "setup"))
    expected_folders, expected_files = tree(os.path.join(case, "files"))
    folders |= expected_folders
    files.update(expected_files)
    files.update(dict.fromkeys(maps))  # their content is check_svg.py's or check_html.py's to judge
    found_folders, found_files = tree(run)
    missing = (folders - found_folders) | (files.keys() - found_files.keys())
    extra = (found_folders - folders) | (found_files.keys() - files.keys())
    faults = ["missing: " + path for path in sorted(missing)]
    faults += ["not expected: " + path for path in sorted(extra)]
    for path in sorted(files.keys() & found_files.keys()):
        if files[path] and open(files[path], "rb").read() != open(found_files[path], "rb").read():
            faults.append("%s differs from the expected file" % path)
    return faults


def environment(case):
    """The run's environment: this one, with the case's env settings."""
    settings = dict(line.split("=", 1) for line in text(read(case, "env") or b"").splitlines() if line)
    return dict(os.environ, **settings)


def prepare(case, run):
    """Empties the run folder and puts setup/ into it, read-only where asked."""
    if os.path.isdir(run):
        shutil.rmtree(run)
    os.makedirs(run)
    folders, files = tree(os.path.join(case, "setup"))
    for folder in folders:
        os.makedirs(os.path.join(run, folder), exist_ok=True)
    for path, source in files.items():
        shutil.copyfile(source, os.path.join(run, path))
    for path in text(read(case, "read-only") or b"").splitlines():
        os.chmod(os.path.join(run, path), 0o444)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case")
    parser.add_argument("run")
    parser.add_argument("--set", action="append", default=[], metavar="NAME=VALUE")
    parser.add_argument("host", nargs="+")
    options = parser.parse_args()
    case, run = os.path.abspath(options.case), os.path.abspath(options.run)
    places = dict(setting.split("=", 1) for setting in options.set)
    places["RUN"] = run

    prepare(case, run)
    args = fill(text(read(case, "cmd")), places).splitlines()
    stdin = os.path.join(case, "stdin")
    with open(stdin if os.path.isfile(stdin) else os.devnull, "rb") as stdin:
        # A session of its own: no controlling terminal, so no prompt can wait for one.
        result = subprocess.run(
            options.host + args,
            cwd=run,
            stdin=stdin,
            capture_output=True,
            start_new_session=True,
            env=environment(case),
        )

    faults = []
    status = int(text(read(case, "status") or b"0"))
    if result.returncode != status:
        faults.append("exit status %d, expected %d" % (result.returncode, status))
    faults += check_stream(case, "stdout", result.stdout, places)
    faults += check_stream(case, "stderr", WINE_NOISE.sub(b"", result.stderr), places)
    maps = [line.split() for line in text(read(case, "svg") or b"").splitlines()]
    page = text(read(case, "html") or b"").splitlines()
    pages = [page[0].split()[0]] if page else []
    faults += check_files(case, run, [name for name, _ in maps] + pages)
    for name, dots in maps:
        faults += ["the map %s: %s" % (name, f) for f in svg_faults(os.path.join(run, name), int(dots))]
    if page:
        name, rows = page[0].split()
        faults += ["the page %s: %s" % (name, f) for f in html_faults(os.path.join(run, name), int(rows), page[1:])]

    if faults:
        print("sptdc-host " + " ".join(args))
        print("\n".join("  " + line for fault in faults for line in fault.splitlines()))
        print("--- standard output:\n%s--- standard error:\n%s" % (text(result.stdout), text(result.stderr)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
