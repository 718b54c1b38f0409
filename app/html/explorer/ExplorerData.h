#pragma once
// The data of the page's explorer: every combination it offers, both ends,
// as one compact JSON text for <script id="quorin-data"
// type="application/json">. Its layout, read by explorer.js:
//
//   {"taxa":[name, ...],            embedded taxa, most sequences first
//    "colours":[css, ...],          colour of each embedded taxon (TaxonPalette)
//    "otherColour":css,             colour of "other taxa"
//    "figureLabels":[label, ...],   the figures every combination carries
//    "combinations":[{"label","forward","reverse","enzyme",
//                     "figures":[forward text, reverse text, ...] by label,
//                     "ends":[forward peaks, reverse peaks]}, ...]}
//
// A peak is [length bp, sequences, taxon, count, taxon, count, ...]: its
// total as the T-RF histogram counts it, then its parts by embedded taxon
// index, "other taxa" being the index taxa.length. Lengths ascend.
//
// Size: a peak costs its two numbers and a pair per taxon at its length;
// taxa beyond ExplorerTaxaCap share one "other taxa" part, so no peak holds
// more than ExplorerTaxaCap + 1 parts whatever the rank or the collection.

#include "app/html/HtmlPage.h"

#include <cstddef>
#include <string>
#include <vector>

// The most frequent taxa the explorer names; the others are counted as
// "other taxa".
constexpr std::size_t ExplorerTaxaCap = 200;

void AppendExplorerData(std::string& out, const ReportModel& model, const std::vector<PageCombination>& combinations);

// `text` as a JSON string, quotes included, fit to stand inside a <script>
// element: <, > and & are written as \u escapes so no "</script" can end it.
void AppendJsonString(std::string& out, const std::string& text);
