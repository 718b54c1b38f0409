/*
 * Builds the read-only report model from the run statistics and the item lists. The constructor
 * first checks that the statistics fit the lists and copies each item's names. It then builds the
 * pair records and their ranking, and, for each direction, the pair-enzyme records and their
 * rankings under both rules. After construction nothing changes. The accessors map a direction to
 * slot 0 or 1 and a rule to slot 0 or 1 of the fixed arrays. Histograms are found again by
 * recomputing a record's index from its stored positions.
 */
#include "app/reports/ReportModel.h"

#include "util/RunError.h"

#include <utility>

namespace {

// The records index the statistics by the item lists' positions.
RunStatistics Checked(RunStatistics statistics, const ReportItems& items)
{
    // Each record later indexes both the statistics and the name lists by the same positions, so
    // every count must match before any record is built.
    const bool fits = statistics.nF == items.Forward.size() && statistics.nR == items.Reverse.size() &&
                      statistics.nE == items.Enzymes.size();
    if (!fits)
        throw RunError("Internal error: run statistics do not match the primer and enzyme lists. Please report the "
                       "issue to the authors.");
    // Returning the checked object by value lets it be moved straight into statistics_ in the
    // member initializer.
    return statistics;
}

// Forward maps to slot 0, and every other value maps to slot 1.
std::size_t Slot(TRFDirection direction) { return direction == TRFDirection::Forward ? 0 : 1; }

std::size_t RuleSlot(int sortCriterion)
{
    if (sortCriterion == SortByUniqueTRFs) return 0;
    if (sortCriterion == SortByDNAMatches) return 1;
    // Only the two known rules have a slot; anything else stops the run rather than indexing past
    // the array.
    throw RunError("ERROR: Internal Error (invalid SortCriterion). Please report the issue to the authors.");
}

}  // namespace

// The initializers read statistics_ and pairs_, not the moved-from parameter, so they rely on
// those members being declared before pairs_ and pairRanking_.
ReportModel::ReportModel(RunStatistics statistics, const ReportItems& items, TaxonCounts taxa)
    : statistics_(Checked(std::move(statistics), items)),
      taxa_(std::move(taxa)),
      forward_(ReportNamesOf(items.Forward)),
      reverse_(ReportNamesOf(items.Reverse)),
      enzymes_(ReportNamesOf(items.Enzymes)),
      pairs_(BuildPrimerStats(statistics_)),
      pairRanking_(RankPrimerStats(pairs_))
{
    for (TRFDirection direction : {TRFDirection::Forward, TRFDirection::Reverse}) {
        std::vector<PrimerEnzymeStat>& stats = pairEnzymes_[Slot(direction)];
        // The pair-enzyme records are built from pairs_, so this must run after pairs_ exists.
        // Both rankings index this same vector.
        stats = BuildPrimerEnzymeStats(statistics_, pairs_, direction);
        for (int rule : {SortByUniqueTRFs, SortByDNAMatches})
            pairEnzymeRankings_[Slot(direction)][RuleSlot(rule)] = RankPrimerEnzymeStats(stats, rule);
    }
}

const LengthHisto& ReportModel::AmpliconHisto(const PrimerStat& pair) const
{
    // The histogram is located by recomputing the pair index from the record's stored positions,
    // so a record from another model would read the wrong entry.
    return statistics_.AmpliconHistos[PairIndex(pair.ForwardIndex, pair.ReverseIndex)];
}

const std::vector<PrimerEnzymeStat>& ReportModel::PairEnzymes(TRFDirection direction) const
{
    return pairEnzymes_[Slot(direction)];
}

const std::vector<std::size_t>& ReportModel::PairEnzymeRanking(TRFDirection direction, int sortCriterion) const
{
    return pairEnzymeRankings_[Slot(direction)][RuleSlot(sortCriterion)];
}

const LengthHisto& ReportModel::FragmentHisto(TRFDirection direction, const PrimerEnzymeStat& stat) const
{
    // Both directions share one pair-enzyme index; only the histogram vector it selects differs.
    const std::size_t q = PairEnzymeIndex(stat.ForwardIndex, stat.ReverseIndex, stat.EnzymeIndex);
    return direction == TRFDirection::Forward ? statistics_.ForwardFragmentHistos[q]
                                              : statistics_.ReverseFragmentHistos[q];
}
