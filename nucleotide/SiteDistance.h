#pragma once
// How far a found primer site is from its primer, for the per-sequence
// results: the positions the primer refuses in its site, or, when primers
// are matched by edit distance, the weighted edit distance between the whole
// primer and exactly the site's cells (the costs of NucDNA_Levenshtein.h).
// The searches find a site within the run's limit; this counts what they
// tolerated. Under Primer3PrimeExact the primer's 3' cells are matched one
// to one with the site's cells at that end (the searches made sure they
// accept them), and only the rest of the primer is aligned.

#include "nucleotide/NucPattern.h"
#include "nucleotide/Nucleotide64.h"
#include "nucleotide/PrimerEnzymeParameters.h"
#include "nucleotide/PrimerExactEnd.h"

#include <cstdint>
#include <vector>

// `parameters` as normalised for the search (SequenceMatcher::Parameters()).
// `end`: which end of the primer's cells is its 3' end, and how many cells
// there are exact. [first, last): the site's cells. `row`: work buffer,
// grown as needed and kept by the caller to reuse its capacity.
std::uint32_t SiteDistance(const PrimerEnzymeParameters& parameters, const NucPattern& primer,
                           const PrimerExactEnd& end, const SeqCell* first, const SeqCell* last,
                           std::vector<std::uint32_t>& row);

// Where the site differs from its primer, as positions counted from the
// primer's 3' end (1: its 3'-terminal base), ascending and each once,
// replacing `positions`: refused positions, or with edit distance the
// positions of wrong codes and deleted primer cells, and for a letter
// inserted into the site the primer position next to it on its 5' side.
// Among alignments of equal cost the traceback prefers a match or wrong
// code, then a deletion, then an insertion. `matrix`: work buffer as `row`.
void SiteMismatchPositions(const PrimerEnzymeParameters& parameters, const NucPattern& primer,
                           const PrimerExactEnd& end, const SeqCell* first, const SeqCell* last,
                           std::vector<std::uint32_t>& matrix, std::vector<std::uint32_t>& positions);
