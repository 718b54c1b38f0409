#pragma once
// The peaks of one virtual electropherogram: one per distinct T-RF length,
// as many sequences as the T-RF histogram of the text reports counts
// there, and, when the run counted taxa, what those sequences were.

#include "app/sequence/RunStatistics.h"
#include "app/taxonomy/TaxonCounts.h"

#include <cstdint>
#include <vector>

struct PeakPart {
    std::uint32_t Taxon = 0;  // taxon id
    std::uint32_t Sequences = 0;
};

struct ProfilePeak {
    std::uint32_t Length = 0;     // T-RF length in bp
    std::uint32_t Sequences = 0;  // the histogram's count
    std::vector<PeakPart> Parts;  // by taxon id; empty without taxa
};

// Peaks in ascending length. `taxa` (may be null) are the (length, taxon)
// counts of the same pair, enzyme and end, ordered by length then taxon;
// entries at lengths without a histogram count are ignored, since the
// page must agree with the text reports.
std::vector<ProfilePeak> ProfilePeaks(const LengthHisto& histogram, const std::vector<TaxonLengthCount>* taxa);

// Sum of the parts' counts for each group of `groupOf` (taxon id -> group).
std::vector<std::uint32_t> PartsByGroup(const ProfilePeak& peak, const std::vector<std::size_t>& groupOf,
                                        std::size_t groups);
