#!/usr/bin/env python3
"""Checks that the man page lists the commands, options and exit statuses
that "sptdc-host --help" lists, no more and no fewer.

  man_page_matches_help.py MAN_PAGE HOST...    exit 0 when they agree
"""

import re
import subprocess
import sys


def help_lists(usage):
    """Commands and options begin the indented lines of their sections (a
    line may name two options: "--band B, --mode M"); "Exit status:" is
    followed by "N meaning" items separated by commas."""

    def section(title):
        return re.search(r"^%s:(.*?)(\n\n|\Z)" % title, usage, re.M | re.S).group(1)

    options = re.findall(r"^  (-.*?)(?:  |$)", section("Options"), re.M)
    return {
        "commands": re.findall(r"^  (\w+)", section("Commands"), re.M),
        "options": [o for line in options for o in re.findall(r"(?:^|, )(-[-\w]+)", line)],
        "exit statuses": re.findall(r"(?:^|,)\s+(\d+) ", section("Exit status")),
    }


def man_lists(man):
    """The first word of the line after each .TP, in the sections COMMANDS,
    OPTIONS and EXIT STATUS."""
    man = man.replace("\\-", "-")
    sections = dict(re.findall(r"^\.SH (.*)\n((?:(?!\.SH ).*\n)*)", man, re.M))

    def tagged(title):
        return re.findall(r'^\.TP\n\.\w+ "?([^ "\n]+)', sections[title], re.M)

    return {
        "commands": tagged("COMMANDS"),
        "options": tagged("OPTIONS"),
        "exit statuses": tagged("EXIT STATUS"),
    }


if __name__ == "__main__":
    usage = subprocess.run(sys.argv[2:] + ["--help"], capture_output=True, text=True, check=True).stdout
    help_words, man_words = help_lists(usage), man_lists(open(sys.argv[1]).read())
    faults = 0
    for kind, words in help_words.items():
        if not words or sorted(words) != sorted(man_words[kind]):
            man = " ".join(man_words[kind])
            print("%s: --help has %s, the man page has %s" % (kind, " ".join(words), man))
            faults += 1
    sys.exit(1 if faults else 0)
