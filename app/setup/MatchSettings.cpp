#include "app/setup/MatchSettings.h"

#include <algorithm>

PrimerEnzymeParameters CountedMatchSettings(PrimerEnzymeParameters written)
{
    PrimerEnzymeParameters p = written;
    p.PrimerMismatches = std::max(p.PrimerMismatches, 0);
    p.Primer3PrimeExact = std::max(p.Primer3PrimeExact, 0);
    if (p.PrimerMismatches == 0) {
        // Exact matching has no distance to weigh, no better site to look
        // for and no position at the 3' end that could be tolerated.
        p.Levenshtein = false;
        p.PrimerLookAhead = 0;
        p.Primer3PrimeExact = 0;
    }
    if (p.Levenshtein) {
        // A zero cost would make the edit band unbounded.
        p.InsertionCost = std::max(p.InsertionCost, 1);
        p.DeletionCost = std::max(p.DeletionCost, 1);
        p.WrongCodeCost = std::max(p.WrongCodeCost, 1);
    }
    p.EnzymeMismatches = std::max(p.EnzymeMismatches, 0);
    if (p.EnzymeMismatches == 0) p.EnzymeLookAhead = 0;
    return p;
}
