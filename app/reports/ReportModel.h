#pragma once
// Everything the reports show, built once after the last sequence and only
// read afterwards: the names of the items, the primer-pair and pair-enzyme
// records with their rankings, and the run's histograms. The model owns
// all of it, so it can be copied, kept and handed to any writer without
// the run's lists or statistics.

#include "app/reports/PrimerEnzymeStat.h"
#include "app/reports/PrimerStat.h"
#include "app/sequence/RunStatistics.h"
#include "app/taxonomy/TaxonCounts.h"
#include "patterns/PrimerEnzyme.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The primers and enzymes of the run, in list order.
struct ReportItems {
    const std::vector<ForwardPrimer>& Forward;
    const std::vector<ReversePrimer>& Reverse;
    const std::vector<Enzyme>& Enzymes;
};

struct ReportItemName {
    std::string Name;   // as given; may be empty
    std::string Shown;  // as ForwardPrimer::Write writes it: the name, or the pattern without one
};

// The names of a list of primers or enzymes, in list order.
template <typename Item>
std::vector<ReportItemName> ReportNamesOf(const std::vector<Item>& items)
{
    std::vector<ReportItemName> names;
    names.reserve(items.size());
    for (const Item& item : items) names.push_back({item.Name, item.Name.empty() ? item.InternalFasta : item.Name});
    return names;
}

class ReportModel {
public:
    // Statistics whose shape differs from the item lists throw an
    // internal-error RunError. `taxa` is empty when the run counted no taxa.
    ReportModel(RunStatistics statistics, const ReportItems& items, TaxonCounts taxa = {});

    std::size_t ForwardCount() const { return forward_.size(); }
    std::size_t ReverseCount() const { return reverse_.size(); }
    std::size_t EnzymeCount() const { return enzymes_.size(); }
    const ReportItemName& ForwardName(std::size_t f) const { return forward_[f]; }
    const ReportItemName& ReverseName(std::size_t r) const { return reverse_[r]; }
    const ReportItemName& EnzymeName(std::size_t e) const { return enzymes_[e]; }

    std::size_t PairIndex(std::size_t f, std::size_t r) const { return statistics_.PairIndex(f, r); }
    std::size_t PairEnzymeIndex(std::size_t f, std::size_t r, std::size_t e) const
    {
        return statistics_.PairEnzymeIndex(f, r, e);
    }

    // One record per pair, in pair-index order.
    const std::vector<PrimerStat>& Pairs() const { return pairs_; }
    // Pair indices, best pair first.
    const std::vector<std::size_t>& PairRanking() const { return pairRanking_; }
    const LengthHisto& AmpliconHisto(const PrimerStat& pair) const;

    // One record per pair and enzyme, in pair-enzyme index order.
    const std::vector<PrimerEnzymeStat>& PairEnzymes(TRFDirection direction) const;
    // Pair-enzyme indices under a rule (SortByUniqueTRFs or
    // SortByDNAMatches), best first; any other rule throws an
    // internal-error RunError.
    const std::vector<std::size_t>& PairEnzymeRanking(TRFDirection direction, int sortCriterion) const;
    const LengthHisto& FragmentHisto(TRFDirection direction, const PrimerEnzymeStat& stat) const;

    const RunStatistics& Statistics() const { return statistics_; }
    // The run's taxa; Empty() when no output asked for them.
    const TaxonCounts& Taxa() const { return taxa_; }

private:
    RunStatistics statistics_;
    TaxonCounts taxa_;
    std::vector<ReportItemName> forward_;
    std::vector<ReportItemName> reverse_;
    std::vector<ReportItemName> enzymes_;
    std::vector<PrimerStat> pairs_;
    std::vector<std::size_t> pairRanking_;
    // By direction, then by rule minus one.
    std::array<std::vector<PrimerEnzymeStat>, 2> pairEnzymes_;
    std::array<std::array<std::vector<std::size_t>, 2>, 2> pairEnzymeRankings_;
};
