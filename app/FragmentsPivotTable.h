#pragma once
// The fragments pivot table: the T-RF length distributions of all primer
// pairs side by side, enzyme by enzyme, four tab-ended columns per pair.

#include "app/PrimerEnzymeStat.h"

#include <ostream>
#include <vector>

// Writes the table of `stats` (either list, in any order) to `out`. Shows
// progress on `console` (a dot per enzyme) and says " done" on the console
// and then in the transcript. A pair and enzyme without a record in
// `stats` throws an internal-error RunError.
void FragmentsPivotTable(std::ostream& out, const std::vector<PrimerEnzymeStat>& stats, const ReportItems& items,
                         std::ostream& console, std::ostream& transcript);
