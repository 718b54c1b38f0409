#pragma once
// Weighted edit distance of a whole pattern against the sequence next to one
// anchor cell, computed in a band that adapts to the largest distance the
// caller accepts, so a call costs O(pattern length x band width) whatever
// the sequence length.
//
// Costs (forward; the reverse function is the mirror image): a sequence cell
// aligned to a pattern cell that accepts it 0, that refuses it wrongCodeCost;
// a sequence cell aligned to no pattern cell insertionCost; a pattern cell
// aligned to no sequence cell deletionCost. Callers pass insertionCost >= 1
// and deletionCost >= 1 (an insertion cost of 0 is taken as 1).
//
// Equal distances are resolved in favour of an alignment that consumes as
// many sequence cells as pattern cells (after the exact prefix), then the
// shortest longer one, then the longest shorter one. Only alignments inside
// [sequenceFirst, sequenceLast) are considered: a pattern running over the
// end of the range is aligned with deletions, never with cells past the end.
//
// The work buffer is thread-local and only grows, so calls allocate only
// when a longer pattern or a larger distance than ever before appears on
// the calling thread. Not re-entrant within one thread.

#include "nucleotide/Nucleotide64.h"

#include <cstdint>

// Returned when no alignment of cost <= maxDistance exists.
constexpr std::uint32_t NucDNA_LevenshteinFailure = 0xFFFFFFFF;

// A distance returned below that lies within `maxDistance`; the failure
// value never does, whatever the limit.
inline bool NucDNA_AcceptableDistance(std::uint32_t distance, std::uint32_t maxDistance)
{
    return distance != NucDNA_LevenshteinFailure && distance <= maxDistance;
}

// The alignment begins exactly at sequenceFirst. alignmentEnd = one past its
// last sequence cell, or nullptr on failure. An empty pattern gives 0 with
// alignmentEnd = sequenceFirst. With exactTail, the last exactTail pattern
// cells (all of them, if fewer) must close the alignment one to one with
// letters they accept: no wrong code, insertion or deletion among them.
std::uint32_t NucDNA_ForwardAdaptiveLevenshteinDistance(
    std::uint32_t maxDistance, std::uint32_t insertionCost, std::uint32_t deletionCost,
    std::uint32_t wrongCodeCost, const PatternCell* patternFirst, const PatternCell* patternLast,
    const SeqCell* sequenceFirst, const SeqCell* sequenceLast, const SeqCell*& alignmentEnd,
    std::uint32_t exactTail = 0);

// The alignment ends exactly at sequenceLast (its last cell is the one before
// it). alignmentBegin = its first sequence cell, or nullptr on failure. An
// empty pattern gives 0 with alignmentBegin = sequenceLast. exactTail as
// above, for the first pattern cells, which close this alignment.
std::uint32_t NucDNA_ReverseAdaptiveLevenshteinDistance(
    std::uint32_t maxDistance, std::uint32_t insertionCost, std::uint32_t deletionCost,
    std::uint32_t wrongCodeCost, const PatternCell* patternFirst, const PatternCell* patternLast,
    const SeqCell* sequenceFirst, const SeqCell* sequenceLast, const SeqCell*& alignmentBegin,
    std::uint32_t exactTail = 0);
