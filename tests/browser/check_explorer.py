#!/usr/bin/python3
"""The page's explorer driven in headless Chromium through Selenium.

Runs quorin on a copy of a case folder (its parameter file changed by
NAME=VALUE arguments, NAME= drops a line), asks for every T-RF histogram,
loads the page in a 1400 x 1000 window with all traffic sent to a dead
proxy, and checks:
  - select#combination offers every combination with DNA matches, in the
    order of the resolution report's forward rows (else the forward T-RF
    report's rows);
  - for several combinations, among them ones outside the static best
    charts, both explorer charts (each at least 900 px wide) draw exactly
    the T-RF histogram lines of their pair, enzyme and end between
    input#range-min and input#range-max, first at the detection window,
    then over other ranges typed into the inputs;
  - each peak's data-taxa is the composition of the T-RF taxa table, and
    the hover box of a peak tells its length, sequences and taxa;
  - no request left the page and the browser log holds no error;
  - with scripts off the static charts still stand and the explorer's
    controls stay hidden.
Saves a screenshot of the explorer into the work folder.

usage: check_explorer.py QUORIN CHROMEDRIVER CASE_FOLDER PARAMETER_FILE WORK_FOLDER SCREENSHOT [NAME=VALUE]...
"""

import os
import re
import shutil
import subprocess
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_html_page import best_resolution_rows, best_rows, report_histograms  # noqa: E402

PAGE = "report.html"
RESULTS = "demo_results"  # Output_Directory_Root of the case folder
EVERY = 10 ** 9
DEAD_PROXY = "127.0.0.1:9"


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def set_parameters(path, changes):
    with open(path) as f:
        text = f.read()
    for change in changes:
        name, value = change.split("=", 1)
        pattern = re.compile(r"(?m)^" + re.escape(name) + r"\s.*\n?")
        text = pattern.sub("", text)
        if value:
            text += "%s  %s\n" % (name, value)
    with open(path, "w") as f:
        f.write(text)


def run_case(quorin, case, parameters, work, changes):
    folder = os.path.join(work, "case")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(case, folder, ignore=shutil.ignore_patterns(RESULTS))
    set_parameters(os.path.join(folder, parameters), ["Number_of_Best_Histograms=ALL"] + changes)
    run = subprocess.run([quorin, parameters], cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         text=True)
    if run.returncode != 0:
        fail("quorin ended with status %d:\n%s" % (run.returncode, run.stdout[-3000:]))
    return os.path.join(folder, RESULTS)


def browser(chromedriver, scripts=True):
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-extensions",
                     "--disable-background-networking", "--disable-sync", "--window-size=1400,1000",
                     "--proxy-server=" + DEAD_PROXY, "--proxy-bypass-list=<-loopback>"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    if not scripts:
        options.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
    return webdriver.Chrome(service=Service(chromedriver), options=options)


def taxa_table(path):
    """(forward, reverse, enzyme, end, length) -> composition of the T-RF taxa table."""
    rows = {}
    if not os.path.exists(path):
        return rows
    with open(path) as f:
        header = next(f).rstrip("\n").split("\t")
        for text in f:
            row = dict(zip(header, text.rstrip("\n").split("\t")))
            key = (row["forward_primer"], row["reverse_primer"], row["enzyme"], row["end"], int(row["trf_length"]))
            rows[key] = row["composition"]
    return rows


def expected_order(results):
    resolution = os.path.join(results, "resolution.tsv")
    if os.path.exists(resolution):
        return best_resolution_rows(resolution, EVERY), True
    return best_rows(os.path.join(results, "forward_TRFs_by_unique.txt"), EVERY), False


def drawn(driver, end):
    """The explorer chart of `end`: its names, width and peaks [(length, sequences, taxa)]."""
    return driver.execute_script(
        "var svg = document.getElementById('explorer-' + arguments[0]);"
        "return {forward: svg.getAttribute('data-forward-primer'), reverse: svg.getAttribute('data-reverse-primer'),"
        " enzyme: svg.getAttribute('data-enzyme'), end: svg.getAttribute('data-end'),"
        " width: svg.getBoundingClientRect().width,"
        " peaks: Array.from(svg.querySelectorAll('.peak')).map(function (p) {"
        "  return [Number(p.getAttribute('data-length')), Number(p.getAttribute('data-sequences')),"
        "          p.getAttribute('data-taxa')]; })};", end)


def type_range(driver, low, high):
    for name, value in (("range-min", low), ("range-max", high)):
        field = driver.find_element(By.ID, name)
        field.clear()
        field.send_keys(str(value))


class Checker:
    def __init__(self, driver, results):
        self.driver = driver
        self.histograms = {"forward": report_histograms(os.path.join(results, "forward_TRFs_by_unique.txt")),
                           "reverse": report_histograms(os.path.join(results, "reverse_TRFs_by_unique.txt"))}
        self.taxa = taxa_table(os.path.join(results, "trf_taxa.tsv"))
        # The taxa the page names; the rest it counts as "other taxa".
        self.named = set(driver.execute_script(
            "return JSON.parse(document.getElementById('quorin-data').textContent).taxa;"))
        self.capped = 0
        self.peaks = 0

    def composition(self, key):
        """The T-RF taxa table's composition at `key`, taxa beyond the page's cap summed last."""
        table = self.taxa.get(key)
        if table is None:
            return None
        kept, other = [], 0
        for entry in table.split("; "):
            name, count = re.match(r"^(.*) \(([0-9]+)\)$", entry).groups()
            if name in self.named:
                kept.append(entry)
            else:
                other += int(count)
        if other:
            self.capped += 1
            kept.append("other taxa (%d)" % other)
        return "; ".join(kept)

    def check_charts(self, name, low, high):
        forward, reverse, enzyme = name.split(" @ ")
        for end in ("forward", "reverse"):
            chart = drawn(self.driver, end)
            if (chart["forward"], chart["reverse"], chart["enzyme"], chart["end"]) != (forward, reverse, enzyme, end):
                fail("the %s chart shows %s, expected %s" % (end, chart, name))
            if chart["width"] < 900:
                fail("the %s chart of %s is %.0f px wide" % (end, name, chart["width"]))
            expected = [line for line in self.histograms[end].get(name, []) if low <= line[0] <= high]
            shown = [(length, sequences) for length, sequences, _ in chart["peaks"]]
            if shown != expected:
                fail("%s, %s, %d-%d bp: drew %s, the T-RF report holds %s" % (name, end, low, high, shown[:20],
                                                                            expected[:20]))
            for length, _, composition in chart["peaks"]:
                want = self.composition((forward, reverse, enzyme, end, length))
                if self.taxa and composition != want:
                    fail("%s, %s, %d bp: data-taxa %r, the T-RF taxa table %r" % (name, end, length, composition,
                                                                               want))
            self.peaks += len(shown)

    def check_hover(self, name):
        forward, reverse, enzyme = name.split(" @ ")
        peaks = self.driver.find_elements(By.CSS_SELECTOR, "#explorer-forward .peak")
        if not peaks:
            return False
        peak = max(peaks, key=lambda p: int(p.get_attribute("data-sequences")))
        ActionChains(self.driver).move_to_element(peak).perform()
        tip = self.driver.find_element(By.ID, "explorer-tip")
        if not tip.is_displayed():
            fail("no hover box over a peak of " + name)
        lines = tip.text.split("\n")
        length, sequences = int(peak.get_attribute("data-length")), int(peak.get_attribute("data-sequences"))
        head = "%d bp: %d sequence%s" % (length, sequences, "" if sequences == 1 else "s")
        if lines[0] != head:
            fail("hover box %r, expected %r" % (lines[0], head))
        if self.taxa:
            told = "; ".join(re.sub(r"^(.*): ([0-9]+) \([0-9.]+ %\)$", r"\1 (\2)", line) for line in lines[1:])
            want = self.composition((forward, reverse, enzyme, "forward", length))
            if told != want:
                fail("hover box of %s at %d bp tells %r, the T-RF taxa table %r" % (name, length, told, want))
        ActionChains(self.driver).move_to_element(self.driver.find_element(By.CSS_SELECTOR, "#explorer h2")).perform()
        if tip.is_displayed():
            fail("the hover box stays after the pointer left the peak")
        return True


def picks(count, static):
    """The first, the last static one, some beyond them and the last one."""
    chosen = [0, static - 1, static, static + 1, count // 2, count - 1]
    return sorted({i for i in chosen if 0 <= i < count})


def check_page(driver, results, page):
    order, by_resolution = expected_order(results)
    driver.get(page)
    select = Select(driver.find_element(By.ID, "combination"))
    offered = [re.sub(r"^[0-9]+\. ", "", option.text).replace(" with ", " @ ") for option in select.options]
    if by_resolution and offered != order:
        fail("%d combinations offered, the resolution report's forward rows name %d (first difference at %s)"
             % (len(offered), len(order), next((i for i, (a, b) in enumerate(zip(offered, order)) if a != b), "end")))
    if not by_resolution and offered[:len(order)] != order:
        fail("the combinations offered do not follow the forward T-RF report's rows")
    static = len(driver.find_elements(By.CSS_SELECTOR, "#profiles svg.trf-profile")) // 2
    low = int(driver.find_element(By.ID, "range-min").get_attribute("value"))
    high = int(driver.find_element(By.ID, "range-max").get_attribute("value"))
    checker = Checker(driver, results)
    hovered = False
    for index in picks(len(offered), static):
        select.select_by_index(index)
        type_range(driver, low, high)
        checker.check_charts(offered[index], low, high)
        for range_low, range_high in ((100, 300), (450, 449), (0, 100000)):
            type_range(driver, range_low, range_high)
            checker.check_charts(offered[index], range_low, range_high)
        hovered = checker.check_hover(offered[index]) or hovered
    if not hovered:
        fail("no peak to hover over")
    print("%d combinations offered; %d of them drawn over 4 ranges each (%d peaks, %d with taxa beyond the page's "
          "cap), each equal to its T-RF histogram and taxa" % (len(offered), len(picks(len(offered), static)),
                                                               checker.peaks, checker.capped))
    return offered, (low, high)


def check_offline(driver):
    requests = driver.execute_script(
        "return performance.getEntriesByType('resource').map(function (e) { return e.name; });")
    if requests:
        fail("the page requested %s" % requests)
    errors = [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
    if errors:
        fail("the browser log holds errors: %s" % errors)


def screenshot(driver, offered, window, path):
    select = Select(driver.find_element(By.ID, "combination"))
    select.select_by_index(min(len(offered) - 1, 0))
    type_range(driver, *window)
    driver.execute_script("document.getElementById('explorer').scrollIntoView();")
    driver.find_element(By.ID, "explorer").screenshot(path)
    if not os.path.isfile(path) or os.path.getsize(path) == 0:
        fail("no screenshot in " + path)
    print("screenshot: " + path)


def check_without_scripts(chromedriver, page):
    driver = browser(chromedriver, scripts=False)
    try:
        driver.get(page)
        static = driver.find_elements(By.CSS_SELECTOR, "#profiles svg.trf-profile .peak")
        if not static:
            fail("with scripts off the static charts have no peaks")
        if driver.find_element(By.ID, "explorer-controls").is_displayed():
            fail("with scripts off the explorer shows controls that do nothing")
        if driver.find_elements(By.CSS_SELECTOR, "#explorer .peak"):
            fail("with scripts off the explorer drew peaks")
    finally:
        driver.quit()
    print("with scripts off: %d static peaks, the explorer's controls hidden" % len(static))


def main():
    if len(sys.argv) < 7:
        fail(__doc__.strip().splitlines()[-1])
    quorin, chromedriver, case, parameters, work, shot = sys.argv[1:7]
    os.makedirs(work, exist_ok=True)
    results = run_case(quorin, case, parameters, work, sys.argv[7:])
    page = "file://" + os.path.abspath(os.path.join(results, PAGE))
    driver = browser(chromedriver)
    try:
        offered, window = check_page(driver, results, page)
        check_offline(driver)
        screenshot(driver, offered, window, os.path.join(work, shot))
    finally:
        driver.quit()
    check_without_scripts(chromedriver, page)


if __name__ == "__main__":
    main()
