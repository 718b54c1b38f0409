/*
 * Counts, for one thread, each sequence's taxon, its counted amplicons per pair and its T-RF
 * lengths per pair-enzyme and end. Taxon ids are handed out in the order this tally first meets
 * each name, and each first meeting's ordinal is kept. TakeMerged uses those ordinals to renumber
 * all tallies into run order and sums them through AddTaxonCounts.
 */
#include "app/taxonomy/TaxonTally.h"

#include "app/taxonomy/TaxonCountsSum.h"

#include <algorithm>

TaxonTally::TaxonTally(std::size_t forwardCount, std::size_t reverseCount, std::size_t enzymeCount)
    : nR_(reverseCount), nE_(enzymeCount)
{
    // PairMatched lists start empty and Add grows each one only as far as the highest taxon id
    // that pair has matched.
    counts_.PairMatched.resize(forwardCount * reverseCount);
    for (auto& end : fragments_) end.resize(forwardCount * reverseCount * enzymeCount);
}

std::uint32_t TaxonTally::Intern(std::string_view taxon, std::uint64_t ordinal)
{
    key_.assign(taxon.data(), taxon.size());
    // The new id is the number of names so far, so ids run 0, 1, 2… in the order first met.
    const auto [entry, added] = ids_.try_emplace(key_, static_cast<std::uint32_t>(counts_.Names.size()));
    if (added) {
        counts_.Names.push_back(key_);
        counts_.Sequences.push_back(0);
        // Sequences arrive in ascending ordinal order, so the ordinal recorded at a name's first
        // meeting is its smallest in this tally.
        firstMet_.push_back(ordinal);
    }
    return entry->second;
}

void TaxonTally::Add(std::string_view taxonName, const SequenceResult& result, std::uint64_t ordinal)
{
    const std::uint32_t taxon = Intern(taxonName, ordinal);
    ++counts_.Sequences[taxon];
    for (const AmpliconResult& amplicon : result.Amplicons) {
        // Only counted amplicons reach PairMatched and the T-RF counters, just as the statistics
        // count them.
        if (!amplicon.Counted) continue;
        std::vector<std::uint32_t>& matched = counts_.PairMatched[amplicon.Forward * nR_ + amplicon.Reverse];
        // Example: taxon 4 matched first by a pair whose list holds 2 entries grows that list to
        // 5.
        if (matched.size() <= taxon) matched.resize(taxon + 1, 0);
        ++matched[taxon];
        AddFragments(amplicon, result, taxon);
    }
}

void TaxonTally::AddFragments(const AmpliconResult& amplicon, const SequenceResult& result, std::uint32_t taxon)
{
    // first is the pair-enzyme index of enzyme 0, p*nE. Negative fragment lengths are skipped.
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
    // This pads every pair to one entry per taxon, so readers can index any pair at any taxon id.
    for (std::vector<std::uint32_t>& matched : counts.PairMatched) matched.resize(counts.Names.size(), 0);
    for (std::size_t end = 0; end < 2; ++end) {
        counts.Fragments[end].reserve(fragments_[end].size());
        // Each counter gives its (length, taxon) entries in sorted order.
        for (const LengthTaxonCounter& counter : fragments_[end]) counts.Fragments[end].push_back(counter.Sorted());
        fragments_[end].clear();
    }
    counts_ = TaxonCounts();
    ids_.clear();
    firstMet_.clear();
    return counts;
}

TaxonCounts TaxonTally::TakeMerged(const std::vector<TaxonTally*>& tallies)
{
    // Each tally's first meetings, in the run's order: a name takes its id
    // where it is met first over all tallies.
    struct Meeting {
        std::uint64_t ordinal;
        std::size_t tally;
        std::uint32_t taxon;
    };
    std::vector<Meeting> meetings;
    // The ordinals must be gathered here, before TakeCounts, because TakeCounts clears firstMet_.
    for (std::size_t t = 0; t < tallies.size(); ++t)
        for (std::uint32_t taxon = 0; taxon < tallies[t]->firstMet_.size(); ++taxon)
            meetings.push_back({tallies[t]->firstMet_[taxon], t, taxon});
    // A stable sort leaves equal ordinals in tally order.
    std::stable_sort(meetings.begin(), meetings.end(),
                     [](const Meeting& a, const Meeting& b) { return a.ordinal < b.ordinal; });
    std::vector<TaxonCounts> parts;
    for (TaxonTally* tally : tallies) parts.push_back(tally->TakeCounts());

    TaxonCounts merged;
    // The shape comes from the first part; with no tallies the result is empty.
    merged.PairMatched.resize(parts.empty() ? 0 : parts.front().PairMatched.size());
    for (std::size_t end = 0; end < 2; ++end)
        merged.Fragments[end].resize(parts.empty() ? 0 : parts.front().Fragments[end].size());
    std::unordered_map<std::string, std::uint32_t> ids;
    std::vector<std::vector<std::uint32_t>> renumbered(parts.size());
    for (std::size_t t = 0; t < parts.size(); ++t) renumbered[t].resize(parts[t].Names.size());
    // Example: tally 0 first met A at 5; tally 1 met B at 2 and A at 3. The sorted meetings are
    // B(2), A(3), A(5), so B gets 0 and A gets 1. That gives renumbered[1] = {0,1} and
    // renumbered[0] = {1}.
    for (const Meeting& meeting : meetings) {
        const std::string& name = parts[meeting.tally].Names[meeting.taxon];
        const auto [entry, added] = ids.try_emplace(name, static_cast<std::uint32_t>(merged.Names.size()));
        if (added) {
            merged.Names.push_back(name);
            merged.Sequences.push_back(0);
        }
        renumbered[meeting.tally][meeting.taxon] = entry->second;
    }
    // Every name is already in merged here, which AddTaxonCounts requires.
    for (std::size_t t = 0; t < parts.size(); ++t) AddTaxonCounts(merged, parts[t], renumbered[t]);
    return merged;
}
