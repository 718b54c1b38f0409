/*
 * Builds one T-RF record per primer pair and enzyme for one direction and ranks the records.
 * Records are made pair by pair with enzymes inner, and each reads the run's arrays at
 * PairEnzymeIndex. RankPrimerEnzymeStats sorts positions with PrimerEnzymeStatRanksBefore and
 * leaves the records where they are.
 */
#include "app/reports/PrimerEnzymeStat.h"

#include <algorithm>
#include <numeric>

std::vector<PrimerEnzymeStat> BuildPrimerEnzymeStats(const RunStatistics& statistics,
                                                     const std::vector<PrimerStat>& pairs, TRFDirection direction)
{
    // The direction only chooses the fragment histograms; DNA matches and amplicons are the same
    // in both.
    const std::vector<LengthHisto>& histograms =
        direction == TRFDirection::Forward ? statistics.ForwardFragmentHistos : statistics.ReverseFragmentHistos;
    std::vector<PrimerEnzymeStat> stats;
    stats.reserve(pairs.size() * statistics.nE);
    for (const PrimerStat& pair : pairs) {
        for (std::size_t e = 0; e < statistics.nE; ++e) {
            // q indexes both PairEnzymeMatches and the chosen histograms.
            const std::size_t q = statistics.PairEnzymeIndex(pair.ForwardIndex, pair.ReverseIndex, e);
            PrimerEnzymeStat stat;
            stat.ForwardIndex = pair.ForwardIndex;
            stat.ReverseIndex = pair.ReverseIndex;
            stat.EnzymeIndex = e;
            stat.DNAMatches = statistics.PairEnzymeMatches[q];
            stat.Amplicons = pair.Amplicons;
            stat.Fragments = SummarizeLengths(histograms[q]);
            stats.push_back(stat);
        }
    }
    return stats;
}

bool PrimerEnzymeStatRanksBefore(const PrimerEnzymeStat& a, const PrimerEnzymeStat& b, int sortCriterion)
{
    // Both numbers rank larger first; the criterion only decides which is compared first. Any
    // value other than SortByDNAMatches takes the unique-T-RF branch.
    const bool matchesDiffer = a.DNAMatches != b.DNAMatches;
    const bool uniqueDiffer = a.UniqueTRFs() != b.UniqueTRFs();
    if (sortCriterion == SortByDNAMatches) {
        if (matchesDiffer) return a.DNAMatches > b.DNAMatches;
        if (uniqueDiffer) return a.UniqueTRFs() > b.UniqueTRFs();
    } else {
        if (uniqueDiffer) return a.UniqueTRFs() > b.UniqueTRFs();
        if (matchesDiffer) return a.DNAMatches > b.DNAMatches;
    }
    // Ties on both numbers fall to the list positions, ascending. Records at distinct positions
    // therefore never tie, so std::sort gives the same order every run.
    if (a.ForwardIndex != b.ForwardIndex) return a.ForwardIndex < b.ForwardIndex;
    if (a.ReverseIndex != b.ReverseIndex) return a.ReverseIndex < b.ReverseIndex;
    return a.EnzymeIndex < b.EnzymeIndex;
}

std::vector<std::size_t> RankPrimerEnzymeStats(const std::vector<PrimerEnzymeStat>& stats, int sortCriterion)
{
    // The positions 0 to n-1 are sorted, not the records, so callers index `stats` through the
    // result.
    std::vector<std::size_t> order(stats.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&stats, sortCriterion](std::size_t a, std::size_t b) {
        return PrimerEnzymeStatRanksBefore(stats[a], stats[b], sortCriterion);
    });
    return order;
}
