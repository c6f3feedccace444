#!/usr/bin/env python3
"""Validates pages that sptdc-host wrote with HTML Tidy (Debian's tidy) as
HTML5: any error or warning fails.

  valid_html.py TIDY PAGE...

A PAGE that is a folder stands for every .html file in it.

Exits 0 when every page is valid, 1 with tidy's messages, and 77 (the test
is skipped) when tidy is not installed.
"""

import os
import shutil
import subprocess
import sys

SKIPPED = 77


def expanded(pages):
    for page in pages:
        if os.path.isdir(page):
            yield from sorted(os.path.join(page, name) for name in os.listdir(page) if name.endswith(".html"))
        else:
            yield page


def main(tidy, pages):
    if tidy.endswith("NOTFOUND") or not shutil.which(tidy):
        print("SKIPPED: tidy is not installed (Debian's tidy): the pages were not validated")
        return SKIPPED
    print(subprocess.run([tidy, "--version"], capture_output=True, text=True).stdout.strip())
    faults = 0
    for page in expanded(pages):
        # -e: messages only; exit status 1 for warnings, 2 for errors.
        result = subprocess.run([tidy, "-e", "-q", "--doctype", "html5", "--show-warnings", "yes", page],
                                capture_output=True, text=True)
        if result.returncode != 0:
            print("%s:\n%s%s" % (page, result.stdout, result.stderr))
            faults += 1
        else:
            print("%s: valid" % page)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
