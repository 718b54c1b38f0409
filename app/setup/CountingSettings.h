#pragma once
// The settings that change what a run counts, as the run counts them: two
// shards merge only when every one of them agrees. Settings that change
// only what is written (report names, histogram limits, Threads) are not
// among them.

#include "app/setup/RunParameters.h"
#include "nucleotide/PrimerEnzymeParameters.h"

#include <string>
#include <utility>
#include <vector>

// Name, value text; in the order of the table in CountingSettings.cpp.
using CountingSettings = std::vector<std::pair<std::string, std::string>>;

// The run's own counting settings: its parameters, with the matching
// rules as counted.
CountingSettings RunCountingSettings(const RunParameters& parameters, const PrimerEnzymeParameters& counted);
