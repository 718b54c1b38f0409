/*
 * Summarises length histograms and builds, ranks and finds the per-pair records that the reports
 * read.
 */
#include "app/PrimerStat.h"

#include <algorithm>

LengthSummary SummarizeLengths(const LengthHisto& histogram)
{
    LengthSummary summary;
    const std::int32_t first = histogram.FirstValue();
    // A negative first value marks a histogram without events; every field then stays zero.
    if (first < 0) return summary;
    summary.Minimum = first;
    summary.Maximum = histogram.LastValue();
    const auto from = static_cast<unsigned>(summary.Minimum);
    // The histogram queries take a half-open range, so lengths 100 to 102 give from = 100 and to =
    // 103.
    const auto to = static_cast<unsigned>(summary.Maximum) + 1;
    summary.DifferentLengths = histogram.DifferentEvents(from, to);
    summary.Average = histogram.COG(from, to);
    // The spread is taken about the average computed on the line above, so this call must come
    // after it.
    summary.StandardDeviation = histogram.CM2(from, to, summary.Average);
    return summary;
}

std::vector<PrimerStat> BuildPrimerStats(const RunStatistics& statistics, const std::vector<ForwardPrimer>& forward,
                                         const std::vector<ReversePrimer>& reverse)
{
    std::vector<PrimerStat> stats;
    stats.reserve(forward.size() * reverse.size());
    // With the forward loop outside and the reverse loop inside, the records come out in
    // pair-index order.
    for (std::size_t f = 0; f < forward.size(); ++f) {
        for (std::size_t r = 0; r < reverse.size(); ++r) {
            const std::size_t pair = statistics.PairIndex(f, r);
            PrimerStat stat;
            // The records point into `forward` and `reverse`, so those vectors must not reallocate
            // while the records are in use.
            stat.Forward = &forward[f];
            stat.Reverse = &reverse[r];
            stat.DNAMatches = statistics.PairMatches[pair];
            // The histogram is referenced, not copied, so `statistics` must outlive the records.
            stat.Histogram = &statistics.AmpliconHistos[pair];
            stat.Amplicons = SummarizeLengths(*stat.Histogram);
            stat.ForwardIndex = f;
            stat.ReverseIndex = r;
            stats.push_back(stat);
        }
    }
    return stats;
}

bool PrimerStatRanksBefore(const PrimerStat& a, const PrimerStat& b)
{
    // Both counts rank in descending order and the list positions in ascending order.
    if (a.DNAMatches != b.DNAMatches) return a.DNAMatches > b.DNAMatches;
    if (a.Amplicons.DifferentLengths != b.Amplicons.DifferentLengths)
        return a.Amplicons.DifferentLengths > b.Amplicons.DifferentLengths;
    if (a.ForwardIndex != b.ForwardIndex) return a.ForwardIndex < b.ForwardIndex;
    return a.ReverseIndex < b.ReverseIndex;
}

void RankPrimerStats(std::vector<PrimerStat>& stats)
{
    std::sort(stats.begin(), stats.end(), PrimerStatRanksBefore);
}

std::vector<PrimerStat>::const_iterator FindPrimerStat(const std::vector<PrimerStat>& stats,
                                                       const ForwardPrimer& forward, const ReversePrimer& reverse)
{
    return std::find_if(stats.begin(), stats.end(), [&](const PrimerStat& stat) {
        return stat.Forward == &forward && stat.Reverse == &reverse;
    });
}
