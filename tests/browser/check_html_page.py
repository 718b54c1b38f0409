#!/usr/bin/env python3
"""The demo's HTML page in a real browser, offline.

Runs the demo analysis with the page on and every T-RF histogram printed,
loads the page in headless Chromium with all network traffic sent to a dead
proxy, and checks the DOM the browser built: as many trf-profile charts as
twice the combinations the page shows, in the order of the resolution
report's forward rows (the forward T-RF report ranked by unique T-RFs when
the run writes no resolution report), and every chart's peaks equal to the T-RF
histogram of its pair, enzyme and end in the text reports. With observed
profiles, each observed-profile chart stands above the trf-profile chart
of its enzyme and end, its peaks those of the profile matches table and
the predicted chart equal to its T-RF histogram. Takes a
screenshot of the page into the work folder (the README's picture is
copied from there). Standard library only.

usage: check_html_page.py QUORIN CHROMIUM DEMO_FOLDER WORK_FOLDER
"""

import html.parser
import os
import re
import shutil
import subprocess
import sys

COMBINATIONS = 12  # Html_Report_Combinations at its default
PAGE = "report.html"  # as the demo's parameter file names it
MATCHES = "profile_matches.tsv"  # as the demo's parameter file names it
SCREENSHOT = "demo_page.png"


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def prepare_demo(demo, work):
    """A fresh copy of the demo folder, its parameter file asking for every histogram."""
    folder = os.path.join(work, "demo")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(demo, folder, ignore=shutil.ignore_patterns("demo_results"))
    params_path = os.path.join(folder, "demo_params.txt")
    with open(params_path) as f:
        params = f.read()
    # Every histogram, so that each chart has its block in the reports.
    params = re.sub(r"(?m)^Number_of_Best_Histograms\s.*$", "Number_of_Best_Histograms ALL", params)
    if not re.search(r"(?m)^Html_Report_File_Name\s+" + re.escape(PAGE) + r"\s*$", params):
        fail("the demo's parameter file does not ask for " + PAGE)
    with open(params_path, "w") as f:
        f.write(params)
    return folder


def run_demo(quorin, folder):
    run = subprocess.run([quorin, "demo_params.txt"], cwd=folder, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0:
        fail("the demo run ended with status %d:\n%s" % (run.returncode, run.stdout[-3000:]))
    return os.path.join(folder, "demo_results")


def chromium(binary, profile, *arguments):
    """Headless and offline: every request goes to port 9 (discard)."""
    command = [binary, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
               "--disable-extensions", "--disable-background-networking", "--disable-sync",
               "--proxy-server=127.0.0.1:9", "--proxy-bypass-list=<-loopback>",
               "--user-data-dir=" + profile] + list(arguments)
    run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=240)
    if run.returncode != 0:
        fail("chromium ended with status %d:\n%s" % (run.returncode, run.stderr[-3000:]))
    return run.stdout


class Charts(html.parser.HTMLParser):
    """The trf-profile charts of a DOM and the peaks inside each; those of the
    observed section apart, each after the observed-profile chart above it."""

    def __init__(self):
        super().__init__()
        self.charts = []
        self.overlays = []  # [observed chart, predicted chart]
        self.observed = False  # inside <section id="observed">
        self.explorer = False  # inside <section id="explorer">: drawn by its own script, checked apart
        self.scripts = []  # (section, type, src) of every <script>
        self.depth = 0  # open <svg> elements inside the current chart
        self.target = None  # the chart whose peaks are being read

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        classes = (attributes.get("class") or "").split()
        if tag == "script":
            self.scripts.append(("explorer" if self.explorer else "", attributes.get("type"),
                                 attributes.get("src")))
        if tag == "section":
            self.observed = attributes.get("id") == "observed"
            self.explorer = attributes.get("id") == "explorer"
        if self.explorer:
            return
        if tag == "svg" and "observed-profile" in classes:
            self.target = {"sample": attributes.get("data-sample"), "enzyme": attributes.get("data-enzyme"),
                           "end": attributes.get("data-end"), "peaks": []}
            self.overlays.append([self.target, None])
            self.depth = 1
        elif tag == "svg" and "trf-profile" in classes:
            self.target = {"forward": attributes.get("data-forward-primer"),
                           "reverse": attributes.get("data-reverse-primer"),
                           "enzyme": attributes.get("data-enzyme"),
                           "end": attributes.get("data-end"), "peaks": []}
            if not self.observed:
                self.charts.append(self.target)
            elif self.overlays and self.overlays[-1][1] is None:
                self.overlays[-1][1] = self.target
            else:
                fail("a trf-profile chart of the observed section without an observed profile above it")
            self.depth = 1
        elif tag == "svg" and self.depth:
            self.depth += 1
        elif self.depth and "peak" in classes:
            self.target["peaks"].append((int(attributes["data-length"]), int(attributes["data-sequences"])))
        elif self.depth and "observed-peak" in classes:
            self.target["peaks"].append((attributes["data-size"], attributes["data-relative-area"],
                                         attributes["data-explained"]))

    def handle_endtag(self, tag):
        if tag == "section":
            self.explorer = False
        if tag == "svg" and self.depth:
            self.depth -= 1


def report_histograms(path):
    """'F @ R @ E' -> [(length, count)] of a T-RF report with a header."""
    heading = re.compile(r"^Fragments histogram \(T-RF\) for .* combination (.*) \(row count: [0-9]+\)$")
    line = re.compile(r"^([0-9]+)\t([0-9]+)$")
    histograms, current = {}, None
    with open(path) as f:
        for text in f.read().split("\n"):
            match = heading.match(text)
            if match:
                current = histograms.setdefault(match.group(1), [])
            elif current is not None and line.match(text):
                length, count = line.match(text).groups()
                current.append((int(length), int(count)))
            elif not text:
                current = None
    return histograms


def best_rows(path, count):
    """The first `count` rows with DNA matches of a T-RF report: 'F @ R @ E'."""
    rows = []
    with open(path) as f:
        next(f)
        for text in f:
            fields = text.rstrip("\n").split("\t")
            if len(fields) < 7 or not fields[0].isdigit():
                break
            if int(fields[5]) > 0:
                rows.append(fields[3] + " @ " + fields[4])
            if len(rows) == count:
                break
    return rows


def best_resolution_rows(path, count):
    """The first `count` forward rows with sequences of the resolution report: 'F @ R @ E'."""
    rows = []
    with open(path) as f:
        header = next(f).rstrip("\n").split("\t")
        for text in f:
            row = dict(zip(header, text.rstrip("\n").split("\t")))
            if row["end"] == "forward" and int(row["sequences"]) > 0:
                rows.append(" @ ".join((row["forward_primer"], row["reverse_primer"], row["enzyme"])))
            if len(rows) == count:
                break
    return rows


def check(charts, results):
    forward = report_histograms(os.path.join(results, "forward_TRFs_by_unique.txt"))
    reverse = report_histograms(os.path.join(results, "reverse_TRFs_by_unique.txt"))
    # The page ranks as the resolution report when the run writes one.
    resolution = os.path.join(results, "resolution.tsv")
    if os.path.exists(resolution):
        expected = best_resolution_rows(resolution, COMBINATIONS)
    else:
        expected = best_rows(os.path.join(results, "forward_TRFs_by_unique.txt"), COMBINATIONS)
    if len(charts.charts) != 2 * len(expected):
        fail("%d trf-profile charts, expected 2 x %d" % (len(charts.charts), len(expected)))
    for index, chart in enumerate(charts.charts):
        name = "%s @ %s @ %s" % (chart["forward"], chart["reverse"], chart["enzyme"])
        end = "forward" if index % 2 == 0 else "reverse"
        if name != expected[index // 2] or chart["end"] != end:
            fail("chart %d is %s (%s), expected %s (%s)" % (index + 1, name, chart["end"], expected[index // 2], end))
        histogram = (forward if end == "forward" else reverse).get(name, [])
        if chart["peaks"] != histogram:
            fail("chart %d (%s, %s): %d peaks differ from the report's %d histogram lines"
                 % (index + 1, name, end, len(chart["peaks"]), len(histogram)))
    check_overlays(charts, results, forward, reverse)
    # Scripts only in the explorer, inline: its data and its drawing.
    if charts.scripts != [("explorer", "application/json", None), ("explorer", None, None)]:
        fail("the page's scripts are %s" % charts.scripts)
    peaks = sum(len(chart["peaks"]) for chart in charts.charts)
    print("%d trf-profile charts (%d combinations), %d peaks, each equal to its T-RF histogram"
          % (len(charts.charts), len(expected), peaks))


def observed_peaks(path):
    """(sample, enzyme, end) -> [(size, relative area, explained)] of the matches table, in its order."""
    profiles = {}
    with open(path) as f:
        header = next(f).rstrip("\n").split("\t")
        for text in f:
            row = dict(zip(header, text.rstrip("\n").split("\t")))
            peaks = profiles.setdefault((row["sample"], row["enzyme"], row["end"]), [])
            peak = (row["size"], row["relative_area"], "yes" if row["taxon"] else "no")
            if not peaks or peaks[-1] != peak:
                peaks.append(peak)
    return profiles


def check_overlays(charts, results, forward, reverse):
    matches = os.path.join(results, MATCHES)
    expected = observed_peaks(matches) if os.path.exists(matches) else {}
    shown = {}
    for observed, predicted in charts.overlays:
        key = (observed["sample"], observed["enzyme"], observed["end"])
        if predicted is None or predicted["enzyme"] != key[1] or predicted["end"] != key[2]:
            fail("the observed profile %s has no predicted chart of its enzyme and end below it" % (key,))
        name = "%s @ %s @ %s" % (predicted["forward"], predicted["reverse"], predicted["enzyme"])
        if predicted["peaks"] != (forward if key[2] == "forward" else reverse).get(name, []):
            fail("the predicted chart below %s differs from the T-RF histogram of %s" % (key, name))
        shown[key] = observed["peaks"]
    # A profile without kept peaks has no rows, but still its chart.
    for key, peaks in shown.items():
        if peaks != expected.get(key, []):
            fail("observed profile %s: %d peaks differ from the %d of %s" % (key, len(peaks),
                                                                          len(expected.get(key, [])), MATCHES))
    if set(expected) - set(shown):
        fail("profiles of %s without a chart: %s" % (MATCHES, sorted(set(expected) - set(shown))))
    print("%d observed profiles, each above its predicted chart and equal to %s" % (len(shown), MATCHES))


def main():
    if len(sys.argv) != 5:
        fail(__doc__.strip().splitlines()[-1])
    quorin, binary, demo, work = sys.argv[1:]
    os.makedirs(work, exist_ok=True)
    results = run_demo(quorin, prepare_demo(demo, work))
    page = "file://" + os.path.abspath(os.path.join(results, PAGE))
    profile = os.path.join(work, "chromium-profile")
    charts = Charts()
    charts.feed(chromium(binary, profile, "--dump-dom", page))
    check(charts, results)
    screenshot = os.path.join(work, SCREENSHOT)
    chromium(binary, profile, "--hide-scrollbars", "--window-size=1400,3400", "--screenshot=" + screenshot, page)
    if not os.path.isfile(screenshot) or os.path.getsize(screenshot) == 0:
        fail("no screenshot in " + screenshot)
    print("screenshot: " + screenshot)


if __name__ == "__main__":
    main()
