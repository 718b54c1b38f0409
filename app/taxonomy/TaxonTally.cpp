#include "app/taxonomy/TaxonTally.h"

TaxonTally::TaxonTally(std::size_t forwardCount, std::size_t reverseCount, std::size_t enzymeCount)
    : nR_(reverseCount), nE_(enzymeCount)
{
    counts_.PairMatched.resize(forwardCount * reverseCount);
    for (auto& end : fragments_) end.resize(forwardCount * reverseCount * enzymeCount);
}

std::uint32_t TaxonTally::Intern(std::string_view taxon)
{
    key_.assign(taxon.data(), taxon.size());
    const auto [entry, added] = ids_.try_emplace(key_, static_cast<std::uint32_t>(counts_.Names.size()));
    if (added) {
        counts_.Names.push_back(key_);
        counts_.Sequences.push_back(0);
    }
    return entry->second;
}

void TaxonTally::Add(std::string_view taxonName, const SequenceResult& result)
{
    const std::uint32_t taxon = Intern(taxonName);
    ++counts_.Sequences[taxon];
    for (const AmpliconResult& amplicon : result.Amplicons) {
        if (!amplicon.Counted) continue;
        std::vector<std::uint32_t>& matched = counts_.PairMatched[amplicon.Forward * nR_ + amplicon.Reverse];
        if (matched.size() <= taxon) matched.resize(taxon + 1, 0);
        ++matched[taxon];
        AddFragments(amplicon, result, taxon);
    }
}

void TaxonTally::AddFragments(const AmpliconResult& amplicon, const SequenceResult& result, std::uint32_t taxon)
{
    const std::size_t first = (amplicon.Forward * nR_ + amplicon.Reverse) * nE_;
    // Every addition lands in another counter far from the last one: asked
    // for all at once, the cache misses overlap instead of queueing
    // (W1-counts in scripts/bench.sh, CPU 0.67 -> 0.60 s against 0.33 s
    // without the counting).
    for (std::size_t e = 0; e < nE_; ++e) {
        const FragmentResult& fragments = result.FragmentsOf(amplicon, e);
        if (fragments.Forward >= 0) fragments_[0][first + e].Prefetch(static_cast<std::uint32_t>(fragments.Forward), taxon);
        if (fragments.Reverse >= 0) fragments_[1][first + e].Prefetch(static_cast<std::uint32_t>(fragments.Reverse), taxon);
    }
    for (std::size_t e = 0; e < nE_; ++e) {
        const FragmentResult& fragments = result.FragmentsOf(amplicon, e);
        if (fragments.Forward >= 0) fragments_[0][first + e].Add(static_cast<std::uint32_t>(fragments.Forward), taxon);
        if (fragments.Reverse >= 0) fragments_[1][first + e].Add(static_cast<std::uint32_t>(fragments.Reverse), taxon);
    }
}

TaxonCounts TaxonTally::TakeCounts()
{
    TaxonCounts counts = std::move(counts_);
    for (std::vector<std::uint32_t>& matched : counts.PairMatched) matched.resize(counts.Names.size(), 0);
    for (std::size_t end = 0; end < 2; ++end) {
        counts.Fragments[end].reserve(fragments_[end].size());
        for (const LengthTaxonCounter& counter : fragments_[end]) counts.Fragments[end].push_back(counter.Sorted());
        fragments_[end].clear();
    }
    counts_ = TaxonCounts();
    ids_.clear();
    return counts;
}
