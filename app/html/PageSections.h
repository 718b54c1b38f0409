#pragma once
// The sections of the HTML page, each appended to the page text. Internal
// to the page writer (HtmlPage.cpp).

#include "app/html/HtmlPage.h"

#include <string>
#include <vector>

void AppendRunSection(std::string& out, const RunSummary& run);
// The pair chart lists every pair (a compact row each); the heat map, with
// taxa, only the best pairs against the most frequent taxa.
void AppendPairSection(std::string& out, const ReportModel& model, const RunSummary& run);
void AppendProfileSection(std::string& out, const ReportModel& model,
                          const std::vector<PageCombination>& combinations, const HtmlPageSettings& settings);
// Nothing without observed samples.
void AppendObservedSection(std::string& out, const ReportModel& model, const HtmlPageSettings& settings);

// A small inline SVG line of the amplicon lengths of one pair between its
// shortest and longest amplicon, in at most `points` buckets.
void AppendSparkline(std::string& out, const LengthHisto& histogram, std::size_t points);
