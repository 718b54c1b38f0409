#pragma once
// The two tidy tables of the profile matching, tab-separated with one
// header line:
//
//   sample enzyme end size relative_area predicted_length taxon sequences
// One row per kept peak and candidate, samples in the order first met,
// profiles by enzyme in list order and the forward end first, peaks by
// size, candidates as MatchedPeak orders them; a peak without a candidate
// has one row with the last three cells empty. `size` is the size read,
// written without trailing zeros (101.50 as 101.5); `relative_area` is
// the peak's percent of its profile's total area, rounded half up to two
// decimals.
//
//   sample peaks explained_peaks unexplained_peaks explained_area_percent consistent_taxa
//   consistent_taxa_area_percent
// One row per sample: its kept peaks over all profiles, those with and
// without a candidate, the explained peaks' share of the kept area in
// percent (two decimals, rounded half up; 0.00 without area) and the
// consistent taxa, best first, joined by "; ", and in the same order the
// share of the kept area each one's peaks explain (percent, two decimals,
// joined by "; ").

#include "app/profiles/ProfileMatcher.h"
#include "app/reports/ReportModel.h"

#include <ostream>
#include <vector>

void WriteProfileMatchesTable(std::ostream& out, const std::vector<SampleMatch>& samples, const ReportModel& model);
void WriteProfileSummaryTable(std::ostream& out, const std::vector<SampleMatch>& samples, const ReportModel& model);
