#pragma once
// The run's statistics file (Statistics_Output_File_Name): what the run
// counted, with the items and counting settings it counted under.

#include "app/setup/Run.h"
#include "app/shards/StatisticsFile.h"

// The run's primers and enzymes and counting settings; no inputs yet.
StatisticsHeader RunStatisticsHeader(const Run& run);

// Nothing when Statistics_Output_File_Name is empty; otherwise the file in
// the results directory, checked as every output file is.
void WriteRunStatisticsFile(const Run& run, const StatisticsHeader& header, const RunStatistics& statistics,
                            const TaxonCounts& taxa);
