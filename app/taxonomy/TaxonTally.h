#pragma once
// The run's taxon counts while results are committed: each committed
// sequence adds its taxon once, and to every counted amplicon's pair and
// T-RF lengths. After the loop it yields the TaxonCounts of the report
// model. Shaped like RunStatistics (pair p = f*nR + r, pair-enzyme
// q = p*nE + e) and counting exactly what it counts.

#include "app/sequence/SequenceResult.h"
#include "app/taxonomy/LengthTaxonCounter.h"
#include "app/taxonomy/TaxonCounts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TaxonTally {
public:
    TaxonTally(std::size_t forwardCount, std::size_t reverseCount, std::size_t enzymeCount);

    // One committed sequence of taxon `taxon` and its result.
    void Add(std::string_view taxon, const SequenceResult& result);
    // The counts so far; the tally is left empty.
    TaxonCounts TakeCounts();

private:
    std::uint32_t Intern(std::string_view taxon);
    void AddFragments(const AmpliconResult& amplicon, const SequenceResult& result, std::uint32_t taxon);

    std::size_t nR_;
    std::size_t nE_;
    std::unordered_map<std::string, std::uint32_t> ids_;
    std::string key_;  // the taxon as a string for the lookup, reused
    TaxonCounts counts_;
    std::array<std::vector<LengthTaxonCounter>, 2> fragments_;
};
