/*
 * Refuses a statistics file whose figures no run could write. CheckStatistics builds one Checker
 * per file. The Checker checks each DNA file's record counts first, then walks the pairs in index
 * order and, within each pair, its combinations with every enzyme, so the rule reported is the
 * first broken one met. Refuse turns that rule into a RunError naming the file. ItemNames turns a
 * pair or combination index back into the primer and enzyme names the text reports show.
 */
#include "app/shards/StatisticsChecks.h"

#include "app/sequence/CountedLength.h"
#include "util/RunError.h"

#include <algorithm>
#include <cstdint>

namespace {

// An item without a name is shown by its pattern.
std::string Shown(const PatternEntry& item) { return item.Name.empty() ? item.Pattern : item.Name; }

// The names the text reports use, so a refusal points at the rows concerned.
class ItemNames {
public:
    explicit ItemNames(const ShardStatistics& shard) : items_(shard.Header.Items), statistics_(shard.Statistics) {}

    // Pair indices run forward-major, p = forward * nR + reverse: with nR = 3, pair 5 is forward
    // primer 1 with reverse primer 2.
    std::string Pair(std::size_t p) const
    {
        return Shown(items_.Forward[p / statistics_.nR]) + " @ " + Shown(items_.Reverse[p % statistics_.nR]);
    }
    // Combination indices extend that, q = p * nE + enzyme: with nE = 4, combination 22 is pair 5
    // with enzyme 2.
    std::string Combination(std::size_t q) const
    {
        return Pair(q / statistics_.nE) + " with " + Shown(items_.Enzymes[q % statistics_.nE]);
    }

private:
    // References into the shard: an ItemNames must not outlive the ShardStatistics it was built
    // from.
    const StatisticsItems& items_;
    const RunStatistics& statistics_;
};

struct LengthTotals {
    std::uint64_t Longest = 0;
    std::uint64_t Total = 0;
};

// Walks the counts, never the span of lengths: a damaged file may hold
// lengths in the billions.
LengthTotals TotalsOf(const LengthHisto& histo)
{
    // Total is 64-bit so that many 32-bit counts add up without wrapping; an empty histogram gives
    // Longest 0 and Total 0.
    LengthTotals totals;
    histo.ForEachCount([&](std::uint32_t length, std::uint32_t count) {
        totals.Longest = std::max<std::uint64_t>(totals.Longest, length);
        totals.Total += count;
    });
    return totals;
}

std::uint64_t LongestOf(const std::vector<TaxonLengthCount>& entries)
{
    // ReadTaxonLengths refuses entries not strictly ascending by length then taxon, so the last
    // entry holds the longest length; an empty list gives 0.
    return entries.empty() ? 0 : entries.back().Length;  // ordered by length
}

class Checker {
public:
    Checker(const ShardStatistics& shard, const std::string& fileName)
        : shard_(shard), fileName_(fileName), names_(shard)
    {
    }

    void Run() const
    {
        // Record counts are checked before any pair, so a broken file list is reported ahead of
        // broken counts.
        CheckRecords();
        const RunStatistics& s = shard_.Statistics;
        for (std::size_t p = 0; p < s.nF * s.nR; ++p) CheckPair(p);
    }

private:
    // Throws, so each check stops at the first broken rule; the rule's text finishes the sentence
    // after the quoted file name.
    [[noreturn]] void Refuse(const std::string& rule) const
    {
        throw RunError("ERROR: Statistics file \"" + fileName_ + "\": " + rule + ".");
    }

    void CheckLength(std::uint64_t longest, const std::string& what) const
    {
        if (longest > MaxCountedLength)
            Refuse(what + " reach " + std::to_string(longest) + " bp, above the longest length a run counts (" +
                   std::to_string(MaxCountedLength) + " bp)");
    }

    void CheckAtMost(std::uint64_t part, const std::string& partText, std::uint64_t whole,
                     const std::string& wholeText) const
    {
        if (part > whole)
            Refuse(partText + " (" + std::to_string(part) + ") exceed " + wholeText + " (" + std::to_string(whole) + ")");
    }

    void CheckRecords() const
    {
        // Each sum is widened to 64 bits before adding, so two 32-bit counts near their maximum
        // cannot wrap and pass.
        for (const InputFileRecords& file : shard_.Header.Files)
            CheckAtMost(std::uint64_t{file.valid} + file.invalid,
                        "the valid and invalid records of DNA file \"" + file.name + "\"", file.records,
                        "its records read");
    }

    void CheckPair(std::size_t p) const
    {
        const RunStatistics& s = shard_.Statistics;
        const std::string pair = names_.Pair(p);
        const LengthTotals amplicons = TotalsOf(s.AmpliconHistos[p]);
        CheckLength(amplicons.Longest, "the amplicon lengths of " + pair);
        // Every DNA match of a pair adds one amplicon length, so the two figures must agree
        // exactly, not merely bound one another.
        if (amplicons.Total != s.PairMatches[p])
            Refuse(pair + " has " + std::to_string(s.PairMatches[p]) + " DNA matches but its amplicon lengths count " +
                   std::to_string(amplicons.Total) + "; the two are equal in every run");
        // The pair's combinations are p * nE up to p * nE + nE - 1, each checked against this
        // pair's amplicon totals.
        for (std::size_t e = 0; e < s.nE; ++e) CheckCombination(p * s.nE + e, amplicons);
    }

    void CheckCombination(std::size_t q, const LengthTotals& amplicons) const
    {
        const RunStatistics& s = shard_.Statistics;
        const std::string combination = names_.Combination(q);
        CheckAtMost(s.PairEnzymeMatches[q], "the DNA matches of " + combination, amplicons.Total,
                    "those of its pair");
        const char* ends[2] = {"forward", "reverse"};
        const LengthHisto* histos[2] = {&s.ForwardFragmentHistos[q], &s.ReverseFragmentHistos[q]};
        const std::uint32_t uncut[2] = {s.ForwardUncut[q], s.ReverseUncut[q]};
        for (std::size_t end = 0; end < 2; ++end) {
            const std::string trfs = std::string("the ") + ends[end] + " T-RFs of " + combination;
            const LengthTotals totals = TotalsOf(*histos[end]);
            CheckLength(totals.Longest, trfs);
            CheckAtMost(totals.Total, trfs, s.PairEnzymeMatches[q], "its DNA matches");
            CheckAtMost(uncut[end], std::string("the uncut ") + ends[end] + " amplicons of " + combination,
                        totals.Total, "its " + std::string(ends[end]) + " T-RFs");
            // An empty T-RF histogram has Longest 0 and passes; a pair with no amplicon has
            // Longest 0, so any T-RF of it is refused.
            CheckWithinAmplicon(totals.Longest, trfs, amplicons.Longest);
            const auto& taxa = shard_.Taxa.Fragments[end];
            // Without taxa in the file these lists are empty and the taxon checks are skipped;
            // when taxa are present, ReadTaxa sized them to every combination.
            if (q < taxa.size()) {
                const std::string taxonTrfs = std::string("the taxa's ") + ends[end] + " T-RFs of " + combination;
                CheckLength(LongestOf(taxa[q]), taxonTrfs);
                CheckWithinAmplicon(LongestOf(taxa[q]), taxonTrfs, amplicons.Longest);
            }
        }
    }

    void CheckWithinAmplicon(std::uint64_t longest, const std::string& trfs, std::uint64_t amplicon) const
    {
        if (longest > amplicon)
            Refuse(trfs + " reach " + std::to_string(longest) + " bp, above the longest amplicon of the pair (" +
                   std::to_string(amplicon) + " bp); a T-RF lies within its amplicon");
    }

    // References held only for the single Run call that CheckStatistics makes on a temporary
    // Checker.
    const ShardStatistics& shard_;
    const std::string& fileName_;
    ItemNames names_;
};

}  // namespace

void CheckStatistics(const ShardStatistics& shard, const std::string& fileName) { Checker(shard, fileName).Run(); }
