#pragma once
// Statistics of one primer pair over the whole run, built from the run's
// counters after the last sequence, and their ranking.
//
// A record points at its primers and its amplicon histogram without owning
// them: the primer lists and the RunStatistics must outlive the records.

#include "app/RunStatistics.h"
#include "patterns/PrimerEnzyme.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Summary of a length histogram between its first and last non-zero bin;
// all zero for a histogram without events. Lengths in bp.
struct LengthSummary {
    std::uint32_t DifferentLengths = 0;
    std::int32_t Minimum = 0;
    std::int32_t Maximum = 0;
    double Average = 0.0;
    double StandardDeviation = 0.0;  // sample (N - 1), 0 below two events
};

LengthSummary SummarizeLengths(const LengthHisto& histogram);

struct PrimerStat {
    const ForwardPrimer* Forward = nullptr;
    const ReversePrimer* Reverse = nullptr;
    std::uint32_t DNAMatches = 0;
    const LengthHisto* Histogram = nullptr;
    LengthSummary Amplicons;
    // Positions of the primers in their run lists (0-based); they decide
    // the ranking of ties and locate the pair's entries in RunStatistics.
    std::size_t ForwardIndex = 0;
    std::size_t ReverseIndex = 0;
};

// One record per pair, in pair-index order.
std::vector<PrimerStat> BuildPrimerStats(const RunStatistics& statistics, const std::vector<ForwardPrimer>& forward,
                                         const std::vector<ReversePrimer>& reverse);

// More DNA matches first, then more different lengths, then the earlier
// forward primer, then the earlier reverse primer: a total order.
bool PrimerStatRanksBefore(const PrimerStat& a, const PrimerStat& b);
void RankPrimerStats(std::vector<PrimerStat>& stats);

// The first record of `stats` for these two primers (compared by identity),
// or stats.end(). A linear search: the reports look records up by index.
std::vector<PrimerStat>::const_iterator FindPrimerStat(const std::vector<PrimerStat>& stats,
                                                       const ForwardPrimer& forward, const ReversePrimer& reverse);
