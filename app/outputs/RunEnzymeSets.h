#pragma once
// The enzyme-set table's wiring: its settings from the run, the collector
// the commit fills, the ranking after the loop and the table.

#include "app/enzyme_sets/EnzymeSetRanking.h"
#include "app/enzyme_sets/EnzymeSetSettings.h"
#include "app/enzyme_sets/SequenceBins.h"
#include "app/reports/ReportModel.h"
#include "app/setup/Run.h"

#include <memory>
#include <vector>

EnzymeSetSettings RunEnzymeSetSettings(const Run& run);

// The collector of every amplified sequence's peaks; null when the run does
// not write the table.
std::unique_ptr<SequenceBinCollector> CreateSequenceBinCollector(const Run& run);

// The table's rows from the collector's bins; none without a collector.
std::vector<EnzymeSetRow> RankRunEnzymeSets(const Run& run, const ReportModel& model,
                                            std::unique_ptr<SequenceBinCollector> collector);

// Nothing when Enzyme_Sets_Output_File_Name is empty.
void WriteRunEnzymeSets(const Run& run, const ReportModel& model, const std::vector<EnzymeSetRow>& rows);
