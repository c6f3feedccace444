#!/usr/bin/env python3
"""Loads a report page that sptdc-host wrote in a real browser (Chromium,
headless, from its file URL) and checks what a reader would get:

- no console error, no uncaught exception, no error in the browser's log,
  and no request for anything but the page itself;
- the DOM as the browser holds it after its script ran (--dump-dom) has the
  expected texts and the expected number of QSO rows, and the script built
  the verdict filter;
- the script works: the filter shows only the QSOs of one verdict, and the
  km column sorts the longest QSO first;
- with scripts disabled, every QSO row is there and shown.

  in_browser.py PAGE --browser CHROMIUM --rows N --text T... [--kind K=N...]
                [--screenshot PNG --width W --height H]

--kind K=N: the filter's choice K shows N rows. --screenshot saves a picture
of the page's top W by H CSS pixels (more of the page is left out). Exits 0
when everything holds, 1 with the faults, and 77 (the test is skipped) when
the browser is not installed. Needs only the Python standard library: the
browser is driven through its DevTools protocol on a pipe; that driver, the
DOM dump and the fault checks serve results_in_browser.py too.
"""

import argparse
import base64
import html.parser
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
FLAGS = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--hide-scrollbars",
]


class Browser:
    """One headless browser with its own empty profile, driven through the
    DevTools protocol on file descriptors 3 (commands) and 4 (replies):
    JSON messages ended by a NUL byte."""

    def __init__(self, executable, profile):
        to_browser, self.commands = os.pipe()
        self.replies, from_browser = os.pipe()

        def give_pipes():
            # Out of the way first: either end may already be 3 or 4, and
            # dup2 onto itself would keep its close-on-exec flag.
            reading, writing = os.dup(to_browser), os.dup(from_browser)
            os.dup2(reading, 3)
            os.dup2(writing, 4)

        self.log = open(os.path.join(profile, "browser.log"), "w+")
        self.process = subprocess.Popen(
            [executable] + FLAGS + ["--user-data-dir=" + profile, "--remote-debugging-pipe", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log, preexec_fn=give_pipes, close_fds=False)
        os.close(to_browser)
        os.close(from_browser)
        self.next_id = 0
        self.buffer = b""
        self.events = []

    def close(self):
        try:
            self.call("Browser.close")
        except (RuntimeError, OSError):
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.commands)
        os.close(self.replies)

    def browser_output(self):
        self.log.seek(0)
        return self.log.read()

    def _message(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.replies], [], [], left)[0]:
                raise RuntimeError("the browser did not answer in time")
            chunk = os.read(self.replies, 1 << 20)
            if not chunk:
                raise RuntimeError("the browser closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=None, timeout=60):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.commands, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            reply = self._message(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def wait_for(self, method, session, timeout=60):
        deadline = time.monotonic() + timeout
        for index, event in enumerate(self.events):
            if event.get("method") == method and event.get("sessionId") == session:
                return self.events.pop(index)
        while True:
            event = self._message(deadline)
            if event.get("method") == method and event.get("sessionId") == session:
                return event
            self.events.append(event)

    def open_page(self, url, width, height, scripts=True):
        """A new tab of width x height CSS pixels with the page loaded; its session."""
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        for domain in ("Runtime", "Log", "Network", "Page"):
            self.call(domain + ".enable", session=session)
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600}, session)
        if not scripts:
            self.call("Emulation.setScriptExecutionDisabled", {"value": True}, session)
        self.call("Page.navigate", {"url": url}, session)
        self.wait_for("Page.loadEventFired", session)
        time.sleep(0.3)  # for late messages; the next call collects them
        return session

    def evaluate(self, session, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, session)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")


def event_faults(events, page_url):
    """Console errors, uncaught exceptions, errors in the log, and requests
    for anything but the page."""
    found = []
    for event in events:
        method, params = event.get("method"), event.get("params", {})
        if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            found.append("console %s: %s" % (params["type"], text))
        elif method == "Runtime.exceptionThrown":
            found.append("uncaught: %s" % params["exceptionDetails"].get("exception", {}).get("description"))
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            found.append("browser log: %s (%s)" % (params["entry"]["text"], params["entry"].get("url", "")))
        elif method == "Network.requestWillBeSent" and params["request"]["url"] != page_url:
            found.append("a request for %s" % params["request"]["url"])
    return found


class DomRows(html.parser.HTMLParser):
    """From a DOM as --dump-dom prints it: the text, the rows of the QSO table's
    body, and whether the filter controls were built."""

    def __init__(self):
        super().__init__()
        self.text, self.rows, self.controls = [], 0, False
        self.stack = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "table" and attrs.get("id") == "qso-table":
            self.stack.append("qso-table")
        elif tag == "tbody" and self.stack == ["qso-table"]:
            self.stack.append("tbody")
        elif tag == "tr" and self.stack == ["qso-table", "tbody"]:
            self.rows += 1
        if "controls" in (attrs.get("class") or "").split():
            self.controls = True

    def handle_endtag(self, tag):
        if (tag == "tbody" and self.stack[-1:] == ["tbody"]) or (tag == "table" and self.stack == ["qso-table"]):
            self.stack.pop()

    def handle_data(self, data):
        self.text.append(data)


def dump_dom(browser, profile, url):
    """The DOM as the browser holds it once the page's script ran
    (--dump-dom), in a profile of its own; raises RuntimeError when the
    browser gives none."""
    dump = subprocess.run([browser] + FLAGS + ["--user-data-dir=" + profile, "--dump-dom", url],
                          capture_output=True, text=True, timeout=120)
    if dump.returncode != 0 or "</html>" not in dump.stdout:
        raise RuntimeError("--dump-dom failed (%d): %s" % (dump.returncode, dump.stderr[-2000:]))
    return dump.stdout


def dom_faults(browser, profile, url, args):
    try:
        dumped = dump_dom(browser, profile, url)
    except RuntimeError as e:
        return [str(e)]
    dom = DomRows()
    dom.feed(dumped)
    text = " ".join(" ".join(dom.text).split())
    found = ["the DOM lacks the text %r" % t for t in args.text if t not in text]
    if dom.rows != args.rows:
        found.append("the DOM has %d QSO rows, expected %d" % (dom.rows, args.rows))
    if not dom.controls:
        found.append("the DOM has no filter controls: the page's script did not run")
    return found


# What the script does, seen from the page: rows shown per filter choice,
# and the first call after sorting the km column twice (longest first).
BEHAVIOUR = """(() => {
  const table = document.getElementById("qso-table");
  const select = document.querySelector(".controls select");
  const shown = () => Array.from(table.tBodies[0].rows).filter(r => !r.hidden && r.offsetParent).length;
  const counts = {};
  for (const option of select.options) {
    select.value = option.value;
    select.dispatchEvent(new Event("change"));
    counts[option.value] = shown();
  }
  select.value = "";
  select.dispatchEvent(new Event("change"));
  const columns = Array.from(table.tHead.rows[0].cells).map(c => c.textContent.trim());
  const km = table.tHead.rows[0].cells[columns.indexOf("km")].querySelector("button");
  km.click();
  km.click();
  const call = table.tBodies[0].rows[0].cells[columns.indexOf("Call")].textContent;
  const longest = document.querySelector("#longest tbody tr").cells[3].textContent;
  return {counts, call, longest, sort: km.parentNode.getAttribute("aria-sort")};
})()"""


def behaviour_faults(browser, session, args):
    seen = browser.evaluate(session, BEHAVIOUR)
    found = []
    if seen["counts"].get("") != args.rows:
        found.append("the filter's 'all' shows %s rows, expected %d" % (seen["counts"].get(""), args.rows))
    for kind, count in args.kind:
        if seen["counts"].get(kind) != count:
            found.append("the filter's %r shows %s rows, expected %d" % (kind, seen["counts"].get(kind), count))
    if seen["sort"] != "descending" or seen["call"] != seen["longest"]:
        found.append("sorted by km (%s), the first call is %s, not the longest QSO's %s"
                     % (seen["sort"], seen["call"], seen["longest"]))
    return found


def without_script_faults(browser, url, args):
    session = browser.open_page(url, 1280, 900, scripts=False)
    shown = browser.evaluate(session, """Array.from(document.querySelectorAll("#qso-table tbody tr"))
        .filter(r => r.offsetParent).length""")
    text = browser.evaluate(session, "document.body.innerText")
    found = ["without script, %d QSO rows are shown, expected %d" % (shown, args.rows)] if shown != args.rows else []
    found += ["without script, the page lacks the text %r" % t for t in args.text if t not in " ".join(text.split())]
    return found


def screenshot(browser, url, args):
    session = browser.open_page(url, args.width, args.height)
    shot = browser.call("Page.captureScreenshot", {"format": "png"}, session)
    with open(args.screenshot, "wb") as out:
        out.write(base64.b64decode(shot["data"]))


def browser_installed(browser):
    """Whether the browser is there; prints which it is, or that the check is
    skipped."""
    if not browser or browser.endswith("NOTFOUND") or not shutil.which(browser):
        print("SKIPPED: no browser (Debian's chromium is not installed): the page was not checked in a browser")
        return False
    print("browser: %s" % subprocess.run([browser, "--version"], capture_output=True, text=True).stdout.strip())
    return True


def kind_count(text):
    kind, _, count = text.partition("=")
    return kind, int(count)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("--browser", default="")
    parser.add_argument("--rows", type=int, required=True)
    parser.add_argument("--text", nargs="*", default=[])
    parser.add_argument("--kind", nargs="*", type=kind_count, default=[])
    parser.add_argument("--screenshot")
    parser.add_argument("--width", type=int, default=1280)
    parser.add_argument("--height", type=int, default=2000)
    args = parser.parse_args()
    if not browser_installed(args.browser):
        return SKIPPED
    url = "file://" + os.path.abspath(args.page)
    with tempfile.TemporaryDirectory(prefix="sptdc-browser-") as profile:
        faults = dom_faults(args.browser, os.path.join(profile, "dump"), url, args)
        os.mkdir(os.path.join(profile, "cdp"))
        browser = Browser(args.browser, os.path.join(profile, "cdp"))
        try:
            session = browser.open_page(url, 1280, 900)
            faults += behaviour_faults(browser, session, args)
            faults += without_script_faults(browser, url, args)
            if args.screenshot:
                screenshot(browser, url, args)
            faults += event_faults(browser.events, url)
        except RuntimeError as e:
            faults.append("%s\n%s" % (e, browser.browser_output()[-3000:]))
        finally:
            browser.close()
    for fault in faults:
        print(fault)
    if not faults:
        print("the page loads without errors or requests, holds %d QSO rows and what was expected" % args.rows)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
