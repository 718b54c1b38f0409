/*
 * Adds one set of taxon counts into a running sum whose taxa have already been renumbered.
 * Sequences and PairMatched are added through the ids map. T-RF entries are appended with their
 * taxon ids rewritten, then re-sorted and merged so the sum keeps the length-then-taxon order of a
 * single run.
 */
#include "app/taxonomy/TaxonCountsSum.h"

#include <algorithm>
#include <utility>

namespace {

// Entries of one pair-enzyme and end, already renumbered, into the
// length-then-taxon order of one run; equal keys are added.
void Normalise(std::vector<TaxonLengthCount>& entries)
{
    std::sort(entries.begin(), entries.end(), [](const TaxonLengthCount& a, const TaxonLengthCount& b) {
        return std::make_pair(a.Length, a.Taxon) < std::make_pair(b.Length, b.Taxon);
    });
    // kept is the write cursor of an in-place compaction: a key equal to the last kept one is
    // folded into it. Example: (100,2,1), (100,2,4), (120,0,1) becomes (100,2,5), (120,0,1).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (kept > 0 && entries[kept - 1].Length == entries[i].Length && entries[kept - 1].Taxon == entries[i].Taxon)
            entries[kept - 1].Sequences += entries[i].Sequences;
        else
            entries[kept++] = entries[i];
    }
    entries.resize(kept);
}

}  // namespace

void AddTaxonCounts(TaxonCounts& sums, const TaxonCounts& added, const std::vector<std::uint32_t>& ids)
{
    for (std::size_t t = 0; t < added.Names.size(); ++t) sums.Sequences[ids[t]] += added.Sequences[t];
    for (std::size_t p = 0; p < sums.PairMatched.size(); ++p) {
        std::vector<std::uint32_t>& matched = sums.PairMatched[p];
        // Padding to every taxon of sums makes room for ids that only the new part brings.
        matched.resize(sums.Names.size(), 0);
        // This walks added's own list length, which may be shorter than sums' list.
        for (std::size_t t = 0; t < added.PairMatched[p].size(); ++t) matched[ids[t]] += added.PairMatched[p][t];
    }
    for (std::size_t end = 0; end < 2; ++end) {
        for (std::size_t q = 0; q < sums.Fragments[end].size(); ++q) {
            std::vector<TaxonLengthCount>& entries = sums.Fragments[end][q];
            const std::vector<TaxonLengthCount>& more = added.Fragments[end][q];
            // Skipping an empty list saves re-sorting entries that would not change.
            if (more.empty()) continue;
            for (TaxonLengthCount entry : more) {
                entry.Taxon = ids[entry.Taxon];
                entries.push_back(entry);
            }
            Normalise(entries);
        }
    }
}
