#pragma once
// The resolution report: a tidy table (tab-separated, one header line,
// one row per pair, enzyme and end) of RankResolution's rows. It is meant
// for R and pandas, so it always has its header and always writes numbers
// with a point, whatever Table_Header and Use_Locale_Settings say.

#include "app/reports/ReportModel.h"
#include "app/resolution/ResolutionRanking.h"
#include "app/resolution/ResolutionSettings.h"

#include <ostream>
#include <string>
#include <vector>

struct ResolutionReportSettings {
    std::string Directory;  // the results directory
    std::string FileName;   // empty: no report
    ResolutionSettings Instrument;
};

// The header line and one line per row, in the order given.
void WriteResolutionTable(std::ostream& out, const ReportModel& model, const std::vector<ResolutionRow>& rows);

// Ranks the model's rows and writes them into their file, emptied first;
// nothing without a name. A failed write ends the run naming the file.
void WriteResolutionReport(const ReportModel& model, const ResolutionReportSettings& settings);
