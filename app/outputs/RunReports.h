#pragma once
// The run's reports after the last sequence: the model built from the
// run's statistics and item lists, then every report the run asks for.

#include "app/sequence/RunStatistics.h"
#include "app/reports/ReportModel.h"

// `taxa` is empty unless RunCountsTaxa().
ReportModel BuildRunReportModel(RunStatistics statistics, TaxonCounts taxa = {});
void WriteRunReports(const ReportModel& model);
