#pragma once
// The taxon counts of the sequences one evaluating thread has seen: each
// sequence adds its taxon once, and to every counted amplicon's pair and
// T-RF lengths. After the loop the tallies of all threads are merged into
// the TaxonCounts of the report model. Shaped like RunStatistics (pair
// p = f*nR + r, pair-enzyme q = p*nE + e) and counting exactly what it
// counts.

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

    // One sequence of taxon `taxon` and its result. `ordinal` is the
    // sequence's place among the run's evaluated sequences; a tally is
    // given its sequences in ascending order.
    void Add(std::string_view taxon, const SequenceResult& result, std::uint64_t ordinal);
    // The counts so far, taxa in the order first met; the tally is left empty.
    TaxonCounts TakeCounts();
    // The counts of every tally added up, each left empty. Taxa are named in
    // the order their first sequence has in the run, wherever it was counted,
    // so any split of the sequences among tallies gives the counts of one.
    static TaxonCounts TakeMerged(const std::vector<TaxonTally*>& tallies);

private:
    std::uint32_t Intern(std::string_view taxon, std::uint64_t ordinal);
    void AddFragments(const AmpliconResult& amplicon, const SequenceResult& result, std::uint32_t taxon);

    std::size_t nR_;
    std::size_t nE_;
    std::unordered_map<std::string, std::uint32_t> ids_;
    std::string key_;  // the taxon as a string for the lookup, reused
    TaxonCounts counts_;
    std::vector<std::uint64_t> firstMet_;  // taxon id -> ordinal of its first sequence
    std::array<std::vector<LengthTaxonCounter>, 2> fragments_;
};
