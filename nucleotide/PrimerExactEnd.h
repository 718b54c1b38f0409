#pragma once
// The primer's 3' end, where polymerase extends: the cells a site must
// match exactly under Primer3PrimeExact. A forward primer's 3' end is the
// right end of its cells; a reverse primer is stored as the reverse
// complement of the primer as written, so its 3' end is the left end of
// its cells.

#include "nucleotide/Nucleotide64.h"
#include "nucleotide/PrimerEnzymeParameters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

struct PrimerExactEnd {
    std::uint32_t Cells = 0;  // 0: no rule
    bool Left = false;        // at the pattern's first cell (reverse primers)

    // The exact cells of an n-cell pattern: [first, first + count).
    std::size_t Count(std::size_t n) const { return std::min<std::size_t>(Cells, n); }
    std::size_t First(std::size_t n) const { return Left ? 0 : n - Count(n); }

    // Whether the pattern's exact cells accept a site of its own length
    // starting at `site` (mismatch searches: one letter per pattern cell).
    bool HoldsAt(const PatternCell* patternFirst, const PatternCell* patternLast, const SeqCell* site) const
    {
        const std::size_t n = static_cast<std::size_t>(patternLast - patternFirst);
        const std::size_t first = First(n);
        const std::size_t last = first + Count(n);
        for (std::size_t i = first; i < last; ++i)
            if (!Accepts(patternFirst[i], site[i])) return false;
        return true;
    }
};

inline PrimerExactEnd ForwardPrimerExactEnd(const PrimerEnzymeParameters& parameters)
{
    return {static_cast<std::uint32_t>(std::max(parameters.Primer3PrimeExact, 0)), false};
}

inline PrimerExactEnd ReversePrimerExactEnd(const PrimerEnzymeParameters& parameters)
{
    return {static_cast<std::uint32_t>(std::max(parameters.Primer3PrimeExact, 0)), true};
}
