#include "nucleotide/NucDNA_Levenshtein.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr std::uint32_t Unreachable = 0x7FFFFFFF;

// Band entries of the current call; reused by every call on this thread.
thread_local std::vector<std::uint32_t> WorkMemory;

struct Costs {
    std::uint32_t maxDistance;
    std::uint32_t insertion;
    std::uint32_t deletion;
    std::uint32_t wrongCode;
};

struct BandChoice {
    std::uint32_t distance;
    std::size_t cells;  // sequence cells consumed next to the anchor
};

// Saturates instead of wrapping, so that huge configured costs can never
// turn an unreachable entry into a cheap one.
inline std::uint32_t AddCost(std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t sum = a + b;
    return sum < a ? NucDNA_LevenshteinFailure : sum;
}

// Where pattern cell j (0-based, processing order) and sequence cell k
// (1-based, distance from the anchor) lie. Forward: from the pointers on.
// Reverse: the pointers are range ends and the walk goes backwards.
template <bool Reverse>
struct Walk {
    static PatternCell PatternAt(const PatternCell* pattern, std::size_t j)
    {
        return Reverse ? pattern[-1 - static_cast<std::ptrdiff_t>(j)] : pattern[j];
    }
    static SeqCell CellAt(const SeqCell* anchor, std::size_t k)
    {
        return Reverse ? anchor[-static_cast<std::ptrdiff_t>(k)] : anchor[k - 1];
    }
};

std::uint32_t* PrepareWorkMemory(std::size_t entries)
{
    if (WorkMemory.size() < entries) WorkMemory.resize(entries);
    std::fill_n(WorkMemory.begin(), entries, Unreachable);
    return WorkMemory.data();
}

// Adds one pattern cell to the band in place. Entry k is the cost of the
// best alignment of the pattern cells so far with k sequence cells.
template <bool Reverse>
void UpdateColumn(std::uint32_t* entry, std::size_t lo, std::size_t hi, PatternCell patternCell,
                  const SeqCell* anchor, const Costs& costs)
{
    std::uint32_t diagonal = entry[lo];
    entry[lo] = AddCost(diagonal, costs.deletion);
    for (std::size_t k = lo + 1; k < hi; ++k) {
        const std::uint32_t old = entry[k];
        const bool accepted = Accepts(patternCell, Walk<Reverse>::CellAt(anchor, k));
        const std::uint32_t substitution = accepted ? diagonal : AddCost(diagonal, costs.wrongCode);
        const std::uint32_t up = AddCost(old, costs.deletion);
        const std::uint32_t left = AddCost(entry[k - 1], costs.insertion);
        entry[k] = std::min(substitution, std::min(up, left));
        diagonal = old;
    }
}

// The pattern cells that must close the alignment exactly, in walk order
// from `cells` on (Walk::PatternAt), right after the banded part.
struct ExactTail {
    const PatternCell* cells = nullptr;
    std::size_t length = 0;
};

// Whether the tail fits the letters right after `consumed` cells next to
// the anchor; the caller keeps consumed + tail length within the range.
template <bool Reverse>
bool TailFits(const ExactTail& tail, const SeqCell* anchor, std::size_t consumed)
{
    for (std::size_t i = 0; i < tail.length; ++i)
        if (!Accepts(Walk<Reverse>::PatternAt(tail.cells, i), Walk<Reverse>::CellAt(anchor, consumed + 1 + i)))
            return false;
    return true;
}

// Candidate order: n cells, then n+1, n+2, ..., then n-1, n-2, ...; a later
// candidate wins only when strictly cheaper, and only candidates that
// `fits` are considered. Entries below n - maxDistance / deletion cost more
// than maxDistance, so scanning the whole band is the same as stopping there.
template <typename Fits>
BandChoice ChooseEnd(const std::uint32_t* entry, std::size_t lo, std::size_t hi, std::size_t n,
                     std::uint32_t maxDistance, Fits&& fits)
{
    BandChoice best{NucDNA_LevenshteinFailure, 0};
    const auto consider = [&](std::size_t k) {
        if (entry[k] < best.distance && fits(k)) best = {entry[k], k};
    };
    if (lo <= n && n < hi) consider(n);
    for (std::size_t k = std::max(n + 1, lo); k < hi; ++k) consider(k);
    for (std::size_t k = std::min(n, hi); k > lo;) consider(--k);
    if (best.distance > maxDistance) best.distance = NucDNA_LevenshteinFailure;
    return best;
}

// The adaptive band: entries above maxDistance leave at the lower edge (one
// per pattern cell), the upper edge grows while its last entry may still
// lead under maxDistance. `available` cells lie next to the anchor; entries
// beyond it would describe alignments that leave the range, so the band
// never holds them and no cell outside the range is read.
//
// With an exact tail, the band covers the pattern cells before it and an
// end is a candidate only when the tail fits the letters after it; the
// choice then counts the tail's letters too.
template <bool Reverse>
BandChoice BandedDistance(const Costs& costs, const PatternCell* pattern, std::size_t n,
                          const SeqCell* anchor, std::size_t available, const ExactTail& tail = {})
{
    const std::size_t maxInsertions = costs.maxDistance / costs.insertion;
    const std::size_t entries = std::min(n + 1 + maxInsertions, available + 1);
    std::uint32_t* entry = PrepareWorkMemory(entries);
    std::size_t hi = std::min(maxInsertions + 1, entries);
    for (std::size_t k = 0; k < hi; ++k) entry[k] = static_cast<std::uint32_t>(k) * costs.insertion;
    std::size_t lo = 0;
    for (std::size_t j = 0; j < n; ++j) {
        if (entry[lo] > costs.maxDistance) ++lo;
        if (hi < entries && entry[hi - 1] <= costs.maxDistance) ++hi;
        if (lo == hi) return {NucDNA_LevenshteinFailure, 0};
        UpdateColumn<Reverse>(entry, lo, hi, Walk<Reverse>::PatternAt(pattern, j), anchor, costs);
    }
    if (tail.length == 0) return ChooseEnd(entry, lo, hi, n, costs.maxDistance, [](std::size_t) { return true; });
    const auto fits = [&](std::size_t k) { return k + tail.length <= available && TailFits<Reverse>(tail, anchor, k); };
    BandChoice choice = ChooseEnd(entry, lo, hi, n, costs.maxDistance, fits);
    choice.cells += tail.length;
    return choice;
}

Costs MakeCosts(std::uint32_t maxDistance, std::uint32_t insertionCost, std::uint32_t deletionCost,
                std::uint32_t wrongCodeCost)
{
    return {maxDistance, std::max<std::uint32_t>(insertionCost, 1), deletionCost, wrongCodeCost};
}

}  // namespace

std::uint32_t NucDNA_ForwardAdaptiveLevenshteinDistance(
    std::uint32_t maxDistance, std::uint32_t insertionCost, std::uint32_t deletionCost,
    std::uint32_t wrongCodeCost, const PatternCell* patternFirst, const PatternCell* patternLast,
    const SeqCell* sequenceFirst, const SeqCell* sequenceLast, const SeqCell*& alignmentEnd, std::uint32_t exactTail)
{
    const std::size_t n = static_cast<std::size_t>(patternLast - patternFirst);
    const std::size_t tailLength = std::min<std::size_t>(exactTail, n);
    if (tailLength > 0) {
        // No exact prefix is skipped here: with the tail fixed at the end,
        // matching the first cells one to one is no longer always cheapest.
        const ExactTail tail{patternLast - tailLength, tailLength};
        const std::size_t available = sequenceLast > sequenceFirst ? std::size_t(sequenceLast - sequenceFirst) : 0;
        const BandChoice choice =
            BandedDistance<false>(MakeCosts(maxDistance, insertionCost, deletionCost, wrongCodeCost), patternFirst,
                                  n - tailLength, sequenceFirst, available, tail);
        alignmentEnd = choice.distance == NucDNA_LevenshteinFailure ? nullptr : sequenceFirst + choice.cells;
        return choice.distance;
    }
    const SeqCell* s = sequenceFirst;
    const PatternCell* p = patternFirst;
    while (s < sequenceLast && p < patternLast && Accepts(*p, *s)) {
        ++s;
        ++p;
    }
    if (p >= patternLast) {
        alignmentEnd = s;
        return 0;
    }
    if (s > sequenceLast) {
        alignmentEnd = nullptr;
        return NucDNA_LevenshteinFailure;
    }
    const BandChoice choice =
        BandedDistance<false>(MakeCosts(maxDistance, insertionCost, deletionCost, wrongCodeCost), p,
                              static_cast<std::size_t>(patternLast - p), s,
                              static_cast<std::size_t>(sequenceLast - s));
    alignmentEnd = choice.distance == NucDNA_LevenshteinFailure ? nullptr : s + choice.cells;
    return choice.distance;
}

std::uint32_t NucDNA_ReverseAdaptiveLevenshteinDistance(
    std::uint32_t maxDistance, std::uint32_t insertionCost, std::uint32_t deletionCost,
    std::uint32_t wrongCodeCost, const PatternCell* patternFirst, const PatternCell* patternLast,
    const SeqCell* sequenceFirst, const SeqCell* sequenceLast, const SeqCell*& alignmentBegin, std::uint32_t exactTail)
{
    const std::size_t n = static_cast<std::size_t>(patternLast - patternFirst);
    const std::size_t tailLength = std::min<std::size_t>(exactTail, n);
    if (tailLength > 0) {
        const ExactTail tail{patternFirst + tailLength, tailLength};
        const std::size_t available = sequenceLast > sequenceFirst ? std::size_t(sequenceLast - sequenceFirst) : 0;
        const BandChoice choice =
            BandedDistance<true>(MakeCosts(maxDistance, insertionCost, deletionCost, wrongCodeCost), patternLast,
                                 n - tailLength, sequenceLast, available, tail);
        alignmentBegin = choice.distance == NucDNA_LevenshteinFailure ? nullptr : sequenceLast - choice.cells;
        return choice.distance;
    }
    const SeqCell* e = sequenceLast;
    const PatternCell* p = patternLast;
    while (e > sequenceFirst && p > patternFirst && Accepts(p[-1], e[-1])) {
        --e;
        --p;
    }
    if (p <= patternFirst) {
        alignmentBegin = e;
        return 0;
    }
    if (e < sequenceFirst) {
        alignmentBegin = nullptr;
        return NucDNA_LevenshteinFailure;
    }
    const BandChoice choice =
        BandedDistance<true>(MakeCosts(maxDistance, insertionCost, deletionCost, wrongCodeCost), p,
                             static_cast<std::size_t>(p - patternFirst), e,
                             static_cast<std::size_t>(e - sequenceFirst));
    alignmentBegin = choice.distance == NucDNA_LevenshteinFailure ? nullptr : e - choice.cells;
    return choice.distance;
}
