/*
 * Turns run statistics into one record per forward/reverse primer pair and orders those records.
 * BuildPrimerStats walks forward positions in the outer loop and reverse positions in the inner
 * loop. For each pair it takes the match count from PairMatches and condenses the pair's amplicon
 * histogram through SummarizeLengths. RankPrimerStats leaves the records in place and sorts their
 * positions with PrimerStatRanksBefore. That comparator ends on the two primer positions, which
 * differ for every record, so the ranking never depends on sort stability.
 */
#include "app/reports/PrimerStat.h"

#include <algorithm>
#include <numeric>

LengthSummary SummarizeLengths(const LengthHisto& histogram)
{
    LengthSummary summary;
    const std::int32_t first = histogram.FirstValue();
    // A negative first value marks a histogram without events; it keeps the all-zero default
    // summary, so no range is formed.
    if (first < 0) return summary;
    summary.Minimum = first;
    summary.Maximum = histogram.LastValue();
    const auto from = static_cast<unsigned>(summary.Minimum);
    // The +1 makes the range half-open so the last non-zero bin is included: lengths 100 to 103
    // give from 100 and to 104.
    const auto to = static_cast<unsigned>(summary.Maximum) + 1;
    summary.DifferentLengths = histogram.DifferentEvents(from, to);
    summary.Average = histogram.COG(from, to);
    // This needs Average from the previous line, so the two calls must stay in this order.
    summary.StandardDeviation = histogram.CM2(from, to, summary.Average);
    return summary;
}

std::vector<PrimerStat> BuildPrimerStats(const RunStatistics& statistics)
{
    std::vector<PrimerStat> stats;
    stats.reserve(statistics.nF * statistics.nR);
    for (std::size_t f = 0; f < statistics.nF; ++f) {
        for (std::size_t r = 0; r < statistics.nR; ++r) {
            // The loop order fixes the record order, so the position of a record in the result is
            // its place in that loop.
            const std::size_t pair = statistics.PairIndex(f, r);
            PrimerStat stat;
            stat.ForwardIndex = f;
            stat.ReverseIndex = r;
            stat.DNAMatches = statistics.PairMatches[pair];
            stat.Amplicons = SummarizeLengths(statistics.AmpliconHistos[pair]);
            stats.push_back(stat);
        }
    }
    return stats;
}

bool PrimerStatRanksBefore(const PrimerStat& a, const PrimerStat& b)
{
    // Counts rank in descending order, while the positions on the later lines rank in ascending
    // order.
    if (a.DNAMatches != b.DNAMatches) return a.DNAMatches > b.DNAMatches;
    if (a.Amplicons.DifferentLengths != b.Amplicons.DifferentLengths)
        return a.Amplicons.DifferentLengths > b.Amplicons.DifferentLengths;
    if (a.ForwardIndex != b.ForwardIndex) return a.ForwardIndex < b.ForwardIndex;
    return a.ReverseIndex < b.ReverseIndex;
}

std::vector<std::size_t> RankPrimerStats(const std::vector<PrimerStat>& stats)
{
    std::vector<std::size_t> order(stats.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(),
              [&stats](std::size_t a, std::size_t b) { return PrimerStatRanksBefore(stats[a], stats[b]); });
    return order;
}
