#pragma once
// Statistics of one primer pair with one enzyme in one direction (forward
// or reverse T-RFs) and their two rankings. Like PrimerStat, a record names
// its items by position and holds its numbers by value.

#include "app/reports/PrimerStat.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The two ranking rules of the T-RF reports.
constexpr int SortByUniqueTRFs = 1;   // unique T-RFs, then DNA matches
constexpr int SortByDNAMatches = 2;   // DNA matches, then unique T-RFs

enum class TRFDirection { Forward, Reverse };

struct PrimerEnzymeStat {
    // Positions of the items in their run lists (0-based).
    std::size_t ForwardIndex = 0;
    std::size_t ReverseIndex = 0;
    std::size_t EnzymeIndex = 0;
    // Sequences that gave a T-RF in either direction: equal in both lists.
    std::uint32_t DNAMatches = 0;
    LengthSummary Amplicons;  // the pair's, whatever the enzyme
    LengthSummary Fragments;  // DifferentLengths is the number of unique T-RFs

    std::uint32_t UniqueTRFs() const { return Fragments.DifferentLengths; }
};

// One record per pair and enzyme of `direction`, in pair-enzyme index
// order; `pairs` are the pair records in pair-index order.
std::vector<PrimerEnzymeStat> BuildPrimerEnzymeStats(const RunStatistics& statistics,
                                                     const std::vector<PrimerStat>& pairs, TRFDirection direction);

// Orders by the rule (SortByUniqueTRFs or SortByDNAMatches), then by the
// forward primer, reverse primer and enzyme list positions: a total order.
bool PrimerEnzymeStatRanksBefore(const PrimerEnzymeStat& a, const PrimerEnzymeStat& b, int sortCriterion);
// Positions in `stats`, best record first.
std::vector<std::size_t> RankPrimerEnzymeStats(const std::vector<PrimerEnzymeStat>& stats, int sortCriterion);
