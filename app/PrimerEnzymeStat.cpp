/*
 * Turns the run's counters into one record per primer pair and enzyme in each direction, ranks
 * those records and writes their report rows. BuildPrimerEnzymeLists first indexes the ranked
 * PrimerStat list by pair, then builds a forward and a reverse record for every pair and enzyme.
 * Both records share the pair's match count but point at different T-RF histograms in
 * RunStatistics. Every record points into the statistics, the item lists and `primerStats`, so
 * none of these may move after the lists are built.
 */
#include "app/PrimerEnzymeStat.h"

#include "app/ReportText.h"
#include "util/RunError.h"

#include <algorithm>

namespace {

// Ranked records by pair index, so each pair is found in one step.
std::vector<const PrimerStat*> PrimerStatsByPair(const RunStatistics& statistics,
                                                 const std::vector<PrimerStat>& primerStats)
{
    // One slot per pair; a record whose pair index falls outside is ignored.
    std::vector<const PrimerStat*> byPair(statistics.nF * statistics.nR, nullptr);
    // Backwards, so that the first record of a pair wins, as in FindPrimerStat.
    for (auto stat = primerStats.rbegin(); stat != primerStats.rend(); ++stat) {
        const std::size_t pair = statistics.PairIndex(stat->ForwardIndex, stat->ReverseIndex);
        if (pair < byPair.size()) byPair[pair] = &*stat;
    }
    // Every slot must be filled, because BuildPrimerEnzymeLists dereferences each entry.
    if (std::find(byPair.begin(), byPair.end(), nullptr) != byPair.end())
        throw RunError(
            "Internal error: invalid iterator returned by FindPrimerStat. Please report the issue to the authors.");
    return byPair;
}

PrimerEnzymeStat MakeRecord(const PrimerStat& pair, const Enzyme& enzyme, std::size_t e, std::uint32_t matches,
                            const LengthHisto& histogram)
{
    PrimerEnzymeStat stat;
    stat.Forward = pair.Forward;
    stat.Reverse = pair.Reverse;
    stat.EnzymeItem = &enzyme;
    stat.DNAMatches = matches;
    // Stored as a pointer into RunStatistics, so the statistics must outlive the record.
    stat.Histogram = &histogram;
    // UniqueTRFs and the ranking both read this summary, so it is computed once when the record is
    // built.
    stat.Fragments = SummarizeLengths(histogram);
    stat.Primers = &pair;
    stat.ForwardIndex = pair.ForwardIndex;
    stat.ReverseIndex = pair.ReverseIndex;
    stat.EnzymeIndex = e;
    return stat;
}

}  // namespace

void PrimerEnzymeStat::Write(std::ostream& out) const
{
    ReportsNumberText numbers(out);
    std::string text;
    // The whole row is formatted into one string and then written in a single call.
    AppendTo(text, numbers);
    WriteAll(out, text);
}

void PrimerEnzymeStat::AppendTo(std::string& text, ReportsNumberText& numbers) const
{
    AppendItemName(text, *Forward);
    text += '\t';
    AppendItemName(text, *Reverse);
    text += '\t';
    // The third column joins the two primer names, for example "F1 @ R2".
    AppendItemName(text, *Forward);
    text += " @ ";
    AppendItemName(text, *Reverse);
    text += '\t';
    AppendItemName(text, *EnzymeItem);
    text += '\t';
    numbers.Append(text, DNAMatches);
    text += '\t';
    numbers.Append(text, UniqueTRFs());
    // The pair's amplicon length columns come before the record's own T-RF length columns.
    AppendLengthColumns(text, Primers->Amplicons, numbers);
    AppendLengthColumns(text, Fragments, numbers);
}

PrimerEnzymeLists BuildPrimerEnzymeLists(const RunStatistics& statistics, const std::vector<PrimerStat>& primerStats,
                                         const std::vector<Enzyme>& enzymes)
{
    const std::vector<const PrimerStat*> byPair = PrimerStatsByPair(statistics, primerStats);
    PrimerEnzymeLists lists;
    // Reserving the exact count means push_back never reallocates, so pointers taken into the
    // lists stay valid until the lists change.
    lists.Forward.reserve(byPair.size() * enzymes.size());
    lists.Reverse.reserve(byPair.size() * enzymes.size());
    for (const PrimerStat* pair : byPair) {
        for (std::size_t e = 0; e < enzymes.size(); ++e) {
            // Records come out in pair order and then in enzyme order, and q selects the same slot
            // in all three per-pair-enzyme arrays.
            const std::size_t q = statistics.PairEnzymeIndex(pair->ForwardIndex, pair->ReverseIndex, e);
            const std::uint32_t matches = statistics.PairEnzymeMatches[q];
            lists.Forward.push_back(MakeRecord(*pair, enzymes[e], e, matches, statistics.ForwardFragmentHistos[q]));
            lists.Reverse.push_back(MakeRecord(*pair, enzymes[e], e, matches, statistics.ReverseFragmentHistos[q]));
        }
    }
    return lists;
}

bool PrimerEnzymeStatRanksBefore(const PrimerEnzymeStat& a, const PrimerEnzymeStat& b, int sortCriterion)
{
    const bool matchesDiffer = a.DNAMatches != b.DNAMatches;
    const bool uniqueDiffer = a.UniqueTRFs() != b.UniqueTRFs();
    // Any criterion other than SortByDNAMatches ranks by unique T-RFs first. Both keys sort in
    // descending order: with a = 10 matches and 3 T-RFs and b = 8 matches and 5 T-RFs, a comes
    // first by DNA matches and b comes first by unique T-RFs.
    if (sortCriterion == SortByDNAMatches) {
        if (matchesDiffer) return a.DNAMatches > b.DNAMatches;
        if (uniqueDiffer) return a.UniqueTRFs() > b.UniqueTRFs();
    } else {
        if (uniqueDiffer) return a.UniqueTRFs() > b.UniqueTRFs();
        if (matchesDiffer) return a.DNAMatches > b.DNAMatches;
    }
    // Ties fall back to ascending list positions, so std::sort gives one order even though it is
    // not stable.
    if (a.ForwardIndex != b.ForwardIndex) return a.ForwardIndex < b.ForwardIndex;
    if (a.ReverseIndex != b.ReverseIndex) return a.ReverseIndex < b.ReverseIndex;
    return a.EnzymeIndex < b.EnzymeIndex;
}

void RankPrimerEnzymeStats(std::vector<PrimerEnzymeStat>& stats, int sortCriterion)
{
    std::sort(stats.begin(), stats.end(), [sortCriterion](const PrimerEnzymeStat& a, const PrimerEnzymeStat& b) {
        return PrimerEnzymeStatRanksBefore(a, b, sortCriterion);
    });
}

std::vector<PrimerEnzymeStat>::const_iterator FindPrimerEnzymeStat(const std::vector<PrimerEnzymeStat>& stats,
                                                                   const ForwardPrimer& forward,
                                                                   const ReversePrimer& reverse,
                                                                   const Enzyme& enzyme)
{
    return std::find_if(stats.begin(), stats.end(), [&](const PrimerEnzymeStat& stat) {
        // Items are compared by address, so an equal item at another address does not match.
        return stat.Forward == &forward && stat.Reverse == &reverse && stat.EnzymeItem == &enzyme;
    });
}
