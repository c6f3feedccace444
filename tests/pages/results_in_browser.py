#!/usr/bin/env python3
"""Loads the results site that `sptdc-host crosscheck` wrote for a generated
contest (write_contest) in a real browser (Chromium, headless, from file
URLs): index.html and the page of the entrant that truth.txt names. Checks
what a reader gets against the truth the generator kept:

- no console error, no uncaught exception, no error in the browser's log,
  and no request for anything but the page itself, on either page;
- in the DOM as the browser holds it (--dump-dom): the index has one
  results row per log, the entrant's call linked to its page, and each
  verdict's count as the truth's (a verdict the truth lacks: 0); the
  entrant's page has a row per QSO that lost points, and its map a cross
  per such QSO with a locator, as many as its legend says, and the rest
  named in the legend as without a locator.

  results_in_browser.py SITE TRUTH --browser CHROMIUM
                        [--screenshot PNG --width W --height H]

--screenshot saves the top W by H CSS pixels of the entrant's page. Exits 0
when everything holds, 1 with the faults, and 77 (the test is skipped) when
the browser is not installed.
"""

import argparse
import html.parser
import os
import re
import sys
import tempfile

import in_browser


class SiteDom(html.parser.HTMLParser):
    """From a DOM as --dump-dom prints it: the rows of the tables' bodies in
    each section (by its id), each row as its cells' texts; the links; the
    crosses of the map; the whole text."""

    def __init__(self):
        super().__init__()
        self.rows = {}  # section id: [[cell text, ...], ...]
        self.links = []
        self.crosses = 0
        self.text = []
        self.section = None
        self.row = None
        self.in_body = False
        self.in_cell = False
        self.mark_groups = 0  # depth inside <g id="lost-marks">

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "section":
            self.section = attrs.get("id")
        elif tag == "tbody":
            self.in_body = True
        elif tag == "tr" and self.in_body:
            self.row = []
            self.rows.setdefault(self.section, []).append(self.row)
        elif tag in ("th", "td") and self.row is not None:
            self.row.append("")
            self.in_cell = True
        elif tag == "a":
            self.links.append(attrs.get("href"))
        elif tag == "g" and (self.mark_groups or attrs.get("id") == "lost-marks"):
            self.mark_groups += 1
        elif tag == "path" and self.mark_groups:
            self.crosses += 1

    def handle_endtag(self, tag):
        if tag == "section":
            self.section = None
        elif tag == "tbody":
            self.in_body = False
        elif tag == "tr":
            self.row = None
        elif tag in ("th", "td"):
            self.in_cell = False
        elif tag == "g" and self.mark_groups:
            self.mark_groups -= 1

    def handle_data(self, data):
        self.text.append(data)
        if self.in_cell:
            self.row[-1] += data.strip()


def read_truth(path):
    truth = {"verdicts": {}}
    with open(path) as lines:
        for line in lines:
            words = line.split()
            if words[0] == "logs":
                truth["logs"] = int(words[1])
            elif words[0] == "verdict":
                truth["verdicts"][words[1]] = int(words[2])
            elif words[0] == "entrant":
                truth["call"], truth["lost"], truth["placed"] = words[1], int(words[3]), int(words[5])
    return truth


def parsed(browser, profile, url):
    dom = SiteDom()
    dom.feed(in_browser.dump_dom(browser, profile, url))
    return dom


def index_faults(dom, truth, page):
    found = []
    results = len(dom.rows.get("results", []))
    if results != truth["logs"]:
        found.append("index: %d results rows, expected %d" % (results, truth["logs"]))
    if page not in dom.links:
        found.append("index: no link to %s" % page)
    shown = {row[0]: row[1] for row in dom.rows.get("verdicts", [])}
    if not shown:
        found.append("index: no verdict counts")
    for verdict in sorted(set(shown) | set(truth["verdicts"])):
        if shown.get(verdict) != str(truth["verdicts"].get(verdict, 0)):
            found.append("index: %s QSOs %s, the truth %d" % (verdict, shown.get(verdict), truth["verdicts"].get(verdict, 0)))
    return found


def entrant_faults(dom, truth):
    found = []
    lost = len(dom.rows.get("lost", []))
    if lost != truth["lost"]:
        found.append("%s: %d rows of QSOs that lost points, the truth %d" % (truth["call"], lost, truth["lost"]))
    if dom.crosses != truth["placed"]:
        found.append("%s: the map has %d crosses, expected %d" % (truth["call"], dom.crosses, truth["placed"]))
    text = " ".join(" ".join(dom.text).split())
    legend = re.search(r"Cross: lost points, (\d+) QSO", text)
    if not legend or int(legend.group(1)) != truth["placed"]:
        found.append("%s: the map's legend counts %s crosses, expected %d"
                     % (truth["call"], legend.group(1) if legend else "no", truth["placed"]))
    unplaced = re.search(r"and (\d+) more without a locator", text)
    if (int(unplaced.group(1)) if unplaced else 0) != truth["lost"] - truth["placed"]:
        found.append("%s: the map's legend names %s lost QSOs without a locator, expected %d"
                     % (truth["call"], unplaced.group(1) if unplaced else "no", truth["lost"] - truth["placed"]))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("truth")
    parser.add_argument("--browser", default="")
    parser.add_argument("--screenshot")
    parser.add_argument("--width", type=int, default=1280)
    parser.add_argument("--height", type=int, default=2000)
    args = parser.parse_args()
    if not in_browser.browser_installed(args.browser):
        return in_browser.SKIPPED
    truth = read_truth(args.truth)
    page = truth["call"] + ".html"
    index_url = "file://" + os.path.abspath(os.path.join(args.site, "index.html"))
    entrant_url = "file://" + os.path.abspath(os.path.join(args.site, page))
    faults = []
    with tempfile.TemporaryDirectory(prefix="sptdc-browser-") as profile:
        try:
            faults += index_faults(parsed(args.browser, os.path.join(profile, "index"), index_url), truth, page)
            faults += entrant_faults(parsed(args.browser, os.path.join(profile, "entrant"), entrant_url), truth)
        except RuntimeError as e:
            faults.append(str(e))
        os.mkdir(os.path.join(profile, "cdp"))
        browser = in_browser.Browser(args.browser, os.path.join(profile, "cdp"))
        try:
            sessions = {url: browser.open_page(url, 1280, 900) for url in (index_url, entrant_url)}
            for url, session in sessions.items():
                faults += in_browser.event_faults([e for e in browser.events if e.get("sessionId") == session], url)
            if args.screenshot:
                in_browser.screenshot(browser, entrant_url, args)
        except RuntimeError as e:
            faults.append("%s\n%s" % (e, browser.browser_output()[-3000:]))
        finally:
            browser.close()
    for fault in faults:
        print(fault)
    if not faults:
        print("index.html and %s load without errors or requests; %d results rows, the verdict counts, "
              "%d lost QSOs and %d crosses on the map agree with the truth"
              % (page, truth["logs"], truth["lost"], truth["placed"]))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
