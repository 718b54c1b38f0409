#pragma once
// Statistics of one primer pair over the whole run and their ranking. A
// record names its primers by their positions in the run lists, so it can
// be copied and kept without the lists or the statistics it came from.

#include "app/sequence/RunStatistics.h"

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
    // Positions of the primers in their run lists (0-based); they decide
    // the ranking of ties and locate the pair's entries in RunStatistics.
    std::size_t ForwardIndex = 0;
    std::size_t ReverseIndex = 0;
    std::uint32_t DNAMatches = 0;
    LengthSummary Amplicons;
};

// One record per pair, in pair-index order.
std::vector<PrimerStat> BuildPrimerStats(const RunStatistics& statistics);

// More DNA matches first, then more different lengths, then the earlier
// forward primer, then the earlier reverse primer: a total order.
bool PrimerStatRanksBefore(const PrimerStat& a, const PrimerStat& b);
// Positions in `stats`, best record first.
std::vector<std::size_t> RankPrimerStats(const std::vector<PrimerStat>& stats);
