#pragma once
// The settings that change what a run counts, as the run counts them: two
// shards merge only when every one of them agrees. Settings that change
// only what is written (report names, histogram limits, Threads) are not
// among them.

#include "app/setup/RunParameters.h"
#include "app/shards/StatisticsFile.h"
#include "nucleotide/PrimerEnzymeParameters.h"

// The run's own counting settings: its parameters, with the matching
// rules as counted.
CountingSettings RunCountingSettings(const RunParameters& parameters, const PrimerEnzymeParameters& counted);

// The settings a statistics file records: a setting added later is left
// out at the value every earlier run had, so a file of a run that does not
// set it is the file an earlier version wrote.
CountingSettings RecordedCountingSettings(const CountingSettings& settings);

// A statistics file's settings with those it does not record added at the
// value they were counted with: earlier shards still merge.
void CompleteCountingSettings(CountingSettings& settings);
