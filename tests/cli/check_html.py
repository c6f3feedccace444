#!/usr/bin/env python3
"""Checks a report page that sptdc-host wrote: an HTML5 document in UTF-8
that holds everything it shows (no file, style sheet, script or picture
from elsewhere: only links within the page), with one row per QSO in its
QSO table, each with a verdict in words, and the texts expected.

  check_html.py FILE ROWS [TEXT...]    exit 0 when it holds, else 1 with the reasons
"""

import html.parser
import sys


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.doctype, self.lang, self.charset = None, None, None
        self.outside, self.text, self.rows = [], [], []
        self.in_qsos = self.in_body = False
        self.columns, self.cell = [], None

    def handle_decl(self, decl):
        self.doctype = decl

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.lang = attrs.get("lang")
        if tag == "meta" and "charset" in attrs:
            self.charset = attrs["charset"].lower()
        for name in ("src", "href", "xlink:href", "data", "action"):
            if name in attrs and not attrs[name].startswith("#"):
                self.outside.append("<%s %s=%s>" % (tag, name, attrs[name]))
        if tag in ("link", "img", "iframe", "object", "embed", "base"):
            self.outside.append("a <%s> element" % tag)
        if tag == "table":
            self.in_qsos = attrs.get("id") == "qso-table"
        elif self.in_qsos and tag == "tbody":
            self.in_body = True
        elif self.in_qsos and tag == "tr" and self.in_body:
            self.rows.append({})
        elif self.in_qsos and tag in ("th", "td"):
            self.cell = attrs.get("data-label") if self.in_body else ""
            if not self.in_body:
                self.columns.append("")

    def handle_endtag(self, tag):
        if tag == "table":
            self.in_qsos = self.in_body = False
        if tag in ("th", "td"):
            self.cell = None

    def handle_data(self, data):
        self.text.append(data)
        if self.in_qsos and self.cell is not None and self.in_body:
            self.rows[-1][self.cell] = self.rows[-1].get(self.cell, "") + data


def faults(path, rows, texts):
    try:
        source = open(path, "rb").read().decode("utf-8")
    except (OSError, UnicodeDecodeError) as e:
        return ["not a UTF-8 file: %s" % e]
    page = Page()
    page.feed(source)
    found = []
    if (page.doctype or "").lower() != "doctype html" or page.lang != "en" or page.charset != "utf-8":
        found.append("not an HTML5 page in English and UTF-8: %s, lang %s, charset %s"
                     % (page.doctype, page.lang, page.charset))
    found += ["it needs what lies outside it: %s" % what for what in page.outside]
    if len(page.rows) != rows:
        found.append("%d QSO rows, expected %d" % (len(page.rows), rows))
    found += ["QSO row %d has no verdict" % (i + 1) for i, row in enumerate(page.rows) if not row.get("Verdict")]
    words = " ".join(" ".join(page.text).split())
    found += ["the page lacks the text %r" % t for t in texts if t not in words]
    return found


if __name__ == "__main__":
    problems = faults(sys.argv[1], int(sys.argv[2]), sys.argv[3:])
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)
