#pragma once
// The taxa behind every T-RF length, a tidy tab-separated table:
//   forward_primer reverse_primer enzyme end trf_length sequences taxa composition
// One row per pair, enzyme, end (forward, reverse) and T-RF length the
// run counted: pairs in the order of the primer-pair report, enzymes in
// list order, the forward end first, lengths ascending. `taxa` counts the
// distinct taxa of the row, `composition` lists them as "name (count)"
// joined by "; ", by count descending, then by name. A T-RF length
// separates a taxon when that taxon is the row's only one.

#include "app/reports/ReportModel.h"

#include <ostream>

void WriteTrfTaxaTable(std::ostream& out, const ReportModel& model);
