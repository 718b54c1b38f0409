#pragma once
// Which taxa the run's sequences belong to, and how often each primer pair
// and each T-RF length reached each taxon. Filled while results are
// committed, read by the taxa reports, the resolution report and the page.
//
// Taxon ids index Names and Sequences. Pair and pair-enzyme indices are
// those of RunStatistics.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TaxonLengthCount {
    std::uint32_t Length = 0;     // T-RF length in letters
    std::uint32_t Taxon = 0;      // taxon id
    std::uint32_t Sequences = 0;  // sequences of that taxon with that T-RF
};

struct TaxonCounts {
    // Taxon id -> name at the reported rank ("Unclassified" included when
    // a sequence had no such rank), in the order first met.
    std::vector<std::string> Names;
    // Taxon id -> valid sequences of that taxon that the run evaluated.
    std::vector<std::uint32_t> Sequences;
    // Pair index -> taxon id -> sequences of that taxon counted in the
    // pair's DNA matches (summed over taxa: RunStatistics::PairMatches).
    std::vector<std::vector<std::uint32_t>> PairMatched;
    // [0] forward, [1] reverse T-RFs; pair-enzyme index -> one entry per
    // (length, taxon) with sequences, ordered by length, then taxon id.
    // Summed over taxa they equal the T-RF histograms of the statistics.
    std::array<std::vector<std::vector<TaxonLengthCount>>, 2> Fragments;

    bool Empty() const { return Names.empty(); }
};
