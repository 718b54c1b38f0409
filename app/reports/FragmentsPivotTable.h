#pragma once
// The fragments pivot table: the T-RF length distributions of all primer
// pairs side by side, enzyme by enzyme, four tab-ended columns per pair.

#include "app/reports/ReportModel.h"

#include <ostream>

// Writes the table of one direction of `model` to `out`. Shows progress on
// `console` (a dot per enzyme) and says " done" on the console and then in
// the transcript.
void FragmentsPivotTable(std::ostream& out, const ReportModel& model, TRFDirection direction,
                         std::ostream& console, std::ostream& transcript);
