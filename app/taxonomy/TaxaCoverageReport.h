#pragma once
// Coverage of every taxon by every primer pair, a tidy tab-separated table:
//   forward_primer reverse_primer taxon sequences matched percent
// Pairs in the order of the primer-pair report, each with every taxon of
// the run (also those it never matched), taxa by sequences descending,
// then by name; percent = 100 * matched / sequences with two decimals.
// Numbers are plain C digits whatever Use_Locale_Settings says: the table
// is for R and pandas.

#include "app/reports/ReportModel.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

void WriteTaxaCoverageTable(std::ostream& out, const ReportModel& model);

// Taxon ids by sequences descending, then by name: the order of the taxa
// reports.
std::vector<std::uint32_t> TaxaByFrequency(const TaxonCounts& taxa);

