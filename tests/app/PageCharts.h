#pragma once
// Reading the electropherograms of an HTML page back, and the T-RF
// histograms of a text report, so that tests can hold one against the
// other as a reader of both would.

#include <map>
#include <string>
#include <utility>
#include <vector>

using Peaks = std::vector<std::pair<unsigned, unsigned>>;  // length, sequences

struct PageChart {
    std::string forward;  // attribute values, unescaped
    std::string reverse;
    std::string enzyme;
    std::string end;
    Peaks peaks;  // in page order
};

// Every <svg class="trf-profile"> of `page`, in page order.
std::vector<PageChart> PageCharts(const std::string& page);

// "F @ R @ E" -> the lines of that histogram of a T-RF report written
// with a header (Table_Header YES).
std::map<std::string, Peaks> ReportHistograms(const std::string& report);
