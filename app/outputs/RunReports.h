#pragma once
// The run's reports after the last sequence: the model built from the
// run's statistics and item lists, then every report the run asks for.

#include "app/profiles/SizeModel.h"
#include "app/reports/ReportModel.h"
#include "app/setup/Run.h"
#include "app/sequence/RunStatistics.h"

#include <ostream>

// `taxa` is empty unless RunCountsTaxa().
ReportModel BuildRunReportModel(const PrimersAndEnzymes& items, RunStatistics statistics, TaxonCounts taxa = {});
// Every report the run names, in order; the enzyme reports tell their
// progress on the console and in `transcript`.
// `models`: the calibrated ends the profiles are matched with.
void WriteRunReports(const Run& run, const ReportModel& model, const EndSizeModels& models, std::ostream& transcript);
