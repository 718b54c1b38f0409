#pragma once
// How strictly primers and enzymes must match, corrected once by the run
// set-up when it reads the parameters and taken as given by the matchers.
//
// Strictness, degeneracy limits and aligned-only matching are not here:
// they are built into the pattern cells of each primer and enzyme.

#include <cstdint>

struct PrimerEnzymeParameters {
    // Maximum mismatching positions, or maximum edit distance with Levenshtein.
    std::int32_t PrimerMismatches = 0;
    // Primers are matched by weighted edit distance.
    bool Levenshtein = false;
    // Cost of a sequence letter matched by no primer position.
    std::int32_t InsertionCost = 1;
    // Cost of a primer position matched by no sequence letter.
    std::int32_t DeletionCost = 1;
    // Cost of a primer position aligned to a letter it refuses.
    std::int32_t WrongCodeCost = 1;
    // Extra starts tried for a strictly better primer site; negative values
    // count from the pattern length (-1 = pattern length, -2 = length - 1).
    std::int32_t PrimerLookAhead = 0;
    // Mismatching positions tolerated in an enzyme site.
    std::int32_t EnzymeMismatches = 0;
    // As PrimerLookAhead, for enzyme sites.
    std::int32_t EnzymeLookAhead = 0;
    // An enzyme that does not cut yields the whole amplicon as fragment.
    bool FullHit = true;
    // Cells at the primer's 3' end that a site must match exactly (no
    // refused position, no insertion or deletion among them). The 3' end is
    // the right end of a forward primer's cells and the left end of a
    // reverse primer's, which are stored as the reverse complement of the
    // primer as written. A candidate that breaks the rule is no site.
    std::int32_t Primer3PrimeExact = 0;
};
