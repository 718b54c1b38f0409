#pragma once
// The page's explorer: one section, #explorer, where the reader picks any
// combination of the run (select#combination) and the T-RF lengths to
// look at (input#range-min, input#range-max, bp, both included); a plain
// script (explorer.js, built into the program) draws both ends large from
// the data embedded as JSON (ExplorerData.h). Its charts keep the markup
// of the static ones: svg.trf-profile with the data attributes of the
// combination and end, one .peak per T-RF length with data-length,
// data-sequences and data-taxa, the composition as the T-RF taxa table
// writes it ("name (count)" joined by "; ", capped taxa as
// "other taxa (count)").
//
// Without scripts the section says so and the static charts and tables of
// the page stand as they are.

#include "app/html/HtmlPage.h"

#include <string>
#include <vector>

// `combinations`: every combination offered, in the order of the list;
// `window`: where the range starts (0 to the longest T-RF when not shown).
void AppendExplorerSection(std::string& out, const ReportModel& model,
                           const std::vector<PageCombination>& combinations, const DetectionWindow& window);
