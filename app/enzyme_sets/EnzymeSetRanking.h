#pragma once
// The rows of the enzyme-set table: per primer pair (in the primer-pair
// report's order; a pair with no amplified sequence has none) and end (the
// forward end first), its sets best first: resolved taxa descending, the
// Simpson figure as written descending, fewer enzymes first, then the
// enzymes' names joined by '+' in byte order; at most PerPair rows.
// The page reads the same rows.

#include "app/enzyme_sets/EnzymeSetIndex.h"
#include "app/enzyme_sets/EnzymeSetSettings.h"
#include "app/enzyme_sets/SequenceBins.h"
#include "app/enzyme_sets/SetCounter.h"
#include "app/reports/ReportModel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct EnzymeSetRow {
    // Positions in the run's lists (0-based), as in the model.
    std::size_t ForwardIndex = 0;
    std::size_t ReverseIndex = 0;
    TRFDirection End = TRFDirection::Forward;
    EnzymeSet Set;
    SetFigures Figures;
    std::uint64_t Sequences = 0;  // the pair's amplified sequences
    std::uint64_t Taxa = 0;       // distinct taxa among them
    // Resolved taxa beyond the best subset of one enzyme fewer (a set of
    // one: its own).
    std::uint64_t Gain = 0;
};

// The Simpson figure as written, in ten-thousandths (0 under two sequences).
std::uint64_t SetSimpsonScaled(const EnzymeSetRow& row);

// The enzymes' shown names joined by '+', in list order.
std::string SetEnzymesText(const ReportModel& model, const EnzymeSet& set);

std::vector<EnzymeSetRow> RankEnzymeSets(const ReportModel& model, const SequenceBins& bins,
                                         const EnzymeSetSettings& settings);
