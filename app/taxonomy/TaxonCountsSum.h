#pragma once
// Taxon counts added to others of the same shape: the statistics files of
// shards, and the tallies of a run's evaluating threads.

#include "app/taxonomy/TaxonCounts.h"

#include <cstdint>
#include <vector>

// Adds `added` to `sums`, whose Names and Sequences already hold every taxon
// of `added`: taxon t of `added` is taxon ids[t] of `sums`. Every list of
// T-RF counts stays ordered by length, then taxon id, as one run orders it,
// and PairMatched is sized to the taxa of `sums`.
void AddTaxonCounts(TaxonCounts& sums, const TaxonCounts& added, const std::vector<std::uint32_t>& ids);
