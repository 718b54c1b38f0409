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
