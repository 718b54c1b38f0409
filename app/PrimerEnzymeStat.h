#pragma once
// Statistics of one primer pair with one enzyme in one direction (forward
// or reverse T-RFs), their two rankings and their report row.
//
// A record points at its items, its T-RF histogram and its pair's
// PrimerStat without owning them; all must outlive the record.

#include "app/PrimerStat.h"
#include "app/ReportsNumberText.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// The two ranking rules of the T-RF reports.
constexpr int SortByUniqueTRFs = 1;   // unique T-RFs, then DNA matches
constexpr int SortByDNAMatches = 2;   // DNA matches, then unique T-RFs

struct PrimerEnzymeStat {
    const ForwardPrimer* Forward = nullptr;
    const ReversePrimer* Reverse = nullptr;
    const Enzyme* EnzymeItem = nullptr;
    // Sequences that gave a T-RF in either direction: equal in both lists.
    std::uint32_t DNAMatches = 0;
    const LengthHisto* Histogram = nullptr;
    LengthSummary Fragments;  // DifferentLengths is the number of unique T-RFs
    const PrimerStat* Primers = nullptr;
    // Positions of the items in their run lists (0-based).
    std::size_t ForwardIndex = 0;
    std::size_t ReverseIndex = 0;
    std::size_t EnzymeIndex = 0;

    std::uint32_t UniqueTRFs() const { return Fragments.DifferentLengths; }
    // Columns 2 to 17 of a report row, tab-separated, without the row
    // count and without the line end.
    void Write(std::ostream& out) const;
    // The same columns appended to `text`, numbers as `numbers` writes them.
    void AppendTo(std::string& text, ReportsNumberText& numbers) const;
};

// The primers and enzymes of the run, in list order.
struct ReportItems {
    const std::vector<ForwardPrimer>& Forward;
    const std::vector<ReversePrimer>& Reverse;
    const std::vector<Enzyme>& Enzymes;
};

// The forward and the reverse list, each with one record per pair and
// enzyme in pair-enzyme index order.
struct PrimerEnzymeLists {
    std::vector<PrimerEnzymeStat> Forward;
    std::vector<PrimerEnzymeStat> Reverse;
};

// `primerStats` must hold a record for every pair (in any order); the
// records keep pointers into it, so it must not change afterwards. A pair
// without a record throws an internal-error RunError.
PrimerEnzymeLists BuildPrimerEnzymeLists(const RunStatistics& statistics, const std::vector<PrimerStat>& primerStats,
                                         const std::vector<Enzyme>& enzymes);

// Orders by the rule (SortByUniqueTRFs or SortByDNAMatches), then by the
// forward primer, reverse primer and enzyme list positions: a total order.
bool PrimerEnzymeStatRanksBefore(const PrimerEnzymeStat& a, const PrimerEnzymeStat& b, int sortCriterion);
void RankPrimerEnzymeStats(std::vector<PrimerEnzymeStat>& stats, int sortCriterion);

// The first record of `stats` for these three items (compared by
// identity), or stats.end(). A linear search: the reports look records up
// by index.
std::vector<PrimerEnzymeStat>::const_iterator FindPrimerEnzymeStat(const std::vector<PrimerEnzymeStat>& stats,
                                                                   const ForwardPrimer& forward,
                                                                   const ReversePrimer& reverse,
                                                                   const Enzyme& enzyme);
