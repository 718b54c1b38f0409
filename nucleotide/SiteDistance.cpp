#include "nucleotide/SiteDistance.h"

#include <algorithm>
#include <cstddef>

namespace {

// The part of the primer and of its site that is aligned: everything but
// the exact 3' cells. Pattern indices count from the primer's first cell.
struct AlignedPart {
    const PatternCell* pattern;
    std::size_t patternFirst;  // index of pattern[0] in the primer's cells
    std::size_t n;
    const SeqCell* cells;
    std::size_t m;
    std::size_t primerCells;
};

AlignedPart PartOf(const NucPattern& primer, const PrimerExactEnd& end, const SeqCell* first, const SeqCell* last)
{
    const std::size_t n = primer.PatternLength();
    const std::size_t cells = static_cast<std::size_t>(last - first);
    const std::size_t exact = std::min(end.Count(n), cells);
    if (end.Left) return {primer.PatternBegin + exact, exact, n - exact, first + exact, cells - exact, n};
    return {primer.PatternBegin, 0, n - exact, first, cells - exact, n};
}

// Position from the 3' end of the primer cell at `index`.
std::uint32_t FromThreePrime(const PrimerExactEnd& end, std::size_t n, std::size_t index)
{
    return static_cast<std::uint32_t>(end.Left ? index + 1 : n - index);
}

struct Costs {
    std::uint32_t insertion;
    std::uint32_t deletion;
    std::uint32_t wrongCode;
};

Costs CostsOf(const PrimerEnzymeParameters& parameters)
{
    return {static_cast<std::uint32_t>(parameters.InsertionCost), static_cast<std::uint32_t>(parameters.DeletionCost),
            static_cast<std::uint32_t>(parameters.WrongCodeCost)};
}

// One row per primer cell over the site's cells; row[j]: the cheapest
// alignment of the primer cells so far with the first j site cells.
std::uint32_t EditDistance(const Costs& costs, const AlignedPart& part, std::vector<std::uint32_t>& row)
{
    row.resize(part.m + 1);
    for (std::size_t j = 0; j <= part.m; ++j) row[j] = static_cast<std::uint32_t>(j) * costs.insertion;
    for (std::size_t i = 0; i < part.n; ++i) {
        std::uint32_t diagonal = row[0];
        row[0] += costs.deletion;
        for (std::size_t j = 1; j <= part.m; ++j) {
            const std::uint32_t aligned = diagonal + (Accepts(part.pattern[i], part.cells[j - 1]) ? 0 : costs.wrongCode);
            diagonal = row[j];
            row[j] = std::min({aligned, row[j] + costs.deletion, row[j - 1] + costs.insertion});
        }
    }
    return row[part.m];
}

// The whole table, entry (i, j) at i * (m + 1) + j, for the traceback.
void FillTable(const Costs& costs, const AlignedPart& part, std::vector<std::uint32_t>& table)
{
    const std::size_t width = part.m + 1;
    table.resize((part.n + 1) * width);
    for (std::size_t j = 0; j <= part.m; ++j) table[j] = static_cast<std::uint32_t>(j) * costs.insertion;
    for (std::size_t i = 1; i <= part.n; ++i) {
        table[i * width] = table[(i - 1) * width] + costs.deletion;
        for (std::size_t j = 1; j <= part.m; ++j) {
            const bool accepted = Accepts(part.pattern[i - 1], part.cells[j - 1]);
            const std::uint32_t aligned = table[(i - 1) * width + j - 1] + (accepted ? 0 : costs.wrongCode);
            table[i * width + j] = std::min({aligned, table[(i - 1) * width + j] + costs.deletion,
                                             table[i * width + j - 1] + costs.insertion});
        }
    }
}

// Walks the table back from its last entry and notes the primer index of
// every edit (positions later become 3'-based).
void TraceEdits(const Costs& costs, const AlignedPart& part, const PrimerExactEnd& end,
                const std::vector<std::uint32_t>& table, std::vector<std::uint32_t>& indices)
{
    const std::size_t width = part.m + 1;
    const auto at = [&](std::size_t i, std::size_t j) { return table[i * width + j]; };
    std::size_t i = part.n;
    std::size_t j = part.m;
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0) {
            const bool accepted = Accepts(part.pattern[i - 1], part.cells[j - 1]);
            if (at(i, j) == at(i - 1, j - 1) + (accepted ? 0 : costs.wrongCode)) {
                if (!accepted) indices.push_back(static_cast<std::uint32_t>(part.patternFirst + i - 1));
                --i;
                --j;
                continue;
            }
        }
        if (i > 0 && (j == 0 || at(i, j) == at(i - 1, j) + costs.deletion)) {
            indices.push_back(static_cast<std::uint32_t>(part.patternFirst + i - 1));
            --i;
            continue;
        }
        // A letter between aligned cells i - 1 and i: its 5' neighbour is
        // cell i - 1 in a forward primer's cells, cell i in a reverse
        // primer's (stored as the reverse complement).
        const std::size_t neighbour = end.Left ? std::min(part.patternFirst + i, part.primerCells - 1)
                                               : part.patternFirst + (i > 0 ? i - 1 : 0);
        indices.push_back(static_cast<std::uint32_t>(neighbour));
        --j;
    }
}

}  // namespace

std::uint32_t SiteDistance(const PrimerEnzymeParameters& parameters, const NucPattern& primer,
                           const PrimerExactEnd& end, const SeqCell* first, const SeqCell* last,
                           std::vector<std::uint32_t>& row)
{
    if (first == nullptr || last == nullptr) return 0;
    const AlignedPart part = PartOf(primer, end, first, last);
    if (parameters.Levenshtein) return EditDistance(CostsOf(parameters), part, row);
    // Without edit distance a site is exactly as long as its primer.
    std::uint32_t refused = 0;
    for (std::size_t i = 0; i < std::min(part.n, part.m); ++i) refused += Accepts(part.pattern[i], part.cells[i]) ? 0 : 1;
    return refused;
}

void SiteMismatchPositions(const PrimerEnzymeParameters& parameters, const NucPattern& primer,
                           const PrimerExactEnd& end, const SeqCell* first, const SeqCell* last,
                           std::vector<std::uint32_t>& matrix, std::vector<std::uint32_t>& positions)
{
    positions.clear();
    if (first == nullptr || last == nullptr) return;
    const std::size_t n = primer.PatternLength();
    // The whole primer is compared: the exact cells accept their letters.
    const AlignedPart whole{primer.PatternBegin, 0, n, first, static_cast<std::size_t>(last - first), n};
    if (!parameters.Levenshtein) {
        for (std::size_t i = 0; i < std::min(n, whole.m); ++i)
            if (!Accepts(whole.pattern[i], whole.cells[i])) positions.push_back(FromThreePrime(end, n, i));
    } else {
        const Costs costs = CostsOf(parameters);
        const AlignedPart part = PartOf(primer, end, first, last);
        FillTable(costs, part, matrix);
        TraceEdits(costs, part, end, matrix, positions);
        for (std::uint32_t& index : positions) index = FromThreePrime(end, n, index);
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
}
