#pragma once
// The run's reports after the last sequence: the model built from the
// run's statistics and item lists, then every report the run asks for.

#include "app/reports/ReportModel.h"
#include "app/setup/Run.h"
#include "app/sequence/RunStatistics.h"

#include <ostream>

// `taxa` is empty unless RunCountsTaxa().
ReportModel BuildRunReportModel(const PrimersAndEnzymes& items, RunStatistics statistics, TaxonCounts taxa = {});
// Every report the run names, in order; the enzyme reports tell their
// progress on the console and in `transcript`.
void WriteRunReports(const Run& run, const ReportModel& model, std::ostream& transcript);
