#include "nucleotide/SiteDistance.h"

#include <algorithm>
#include <cstddef>

namespace {

// Without edit distance a site is exactly as long as its primer.
std::uint32_t RefusedPositions(const NucPattern& primer, const SeqCell* first, const SeqCell* last)
{
    std::uint32_t refused = 0;
    const PatternCell* p = primer.PatternBegin;
    for (; first != last && p != primer.PatternEnd; ++first, ++p) refused += Accepts(*p, *first) ? 0 : 1;
    return refused;
}

// One row per primer cell over the site's cells; row[j]: the cheapest
// alignment of the primer cells so far with the first j site cells.
std::uint32_t EditDistance(const PrimerEnzymeParameters& parameters, const NucPattern& primer, const SeqCell* first,
                           const SeqCell* last, std::vector<std::uint32_t>& row)
{
    const auto insertion = static_cast<std::uint32_t>(parameters.InsertionCost);
    const auto deletion = static_cast<std::uint32_t>(parameters.DeletionCost);
    const auto wrongCode = static_cast<std::uint32_t>(parameters.WrongCodeCost);
    const std::size_t cells = static_cast<std::size_t>(last - first);
    row.resize(cells + 1);
    for (std::size_t j = 0; j <= cells; ++j) row[j] = static_cast<std::uint32_t>(j) * insertion;
    for (const PatternCell* p = primer.PatternBegin; p != primer.PatternEnd; ++p) {
        std::uint32_t diagonal = row[0];
        row[0] += deletion;
        for (std::size_t j = 1; j <= cells; ++j) {
            const std::uint32_t aligned = diagonal + (Accepts(*p, first[j - 1]) ? 0 : wrongCode);
            diagonal = row[j];
            row[j] = std::min({aligned, row[j] + deletion, row[j - 1] + insertion});
        }
    }
    return row[cells];
}

}  // namespace

std::uint32_t SiteDistance(const PrimerEnzymeParameters& parameters, const NucPattern& primer, const SeqCell* first,
                           const SeqCell* last, std::vector<std::uint32_t>& row)
{
    if (first == nullptr || last == nullptr) return 0;
    if (parameters.Levenshtein) return EditDistance(parameters, primer, first, last, row);
    return RefusedPositions(primer, first, last);
}
