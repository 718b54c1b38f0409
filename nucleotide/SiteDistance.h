#pragma once
// How far a found primer site is from its primer, for the per-sequence
// results: the positions the primer refuses in its site, or, when primers
// are matched by edit distance, the weighted edit distance between the whole
// primer and exactly the site's cells (the costs of NucDNA_Levenshtein.h).
// The searches find a site within the run's limit; this counts what they
// tolerated.

#include "nucleotide/NucPattern.h"
#include "nucleotide/Nucleotide64.h"
#include "nucleotide/PrimerEnzymeParameters.h"

#include <cstdint>
#include <vector>

// `parameters` as normalised for the search (SequenceMatcher::Parameters()).
// [first, last): the site's cells. `row`: work buffer, grown as needed and
// kept by the caller to reuse its capacity.
std::uint32_t SiteDistance(const PrimerEnzymeParameters& parameters, const NucPattern& primer, const SeqCell* first,
                           const SeqCell* last, std::vector<std::uint32_t>& row);
