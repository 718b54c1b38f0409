/*
 * Scans a sequence range for a pattern whose cells each accept or refuse a sequence cell, under
 * three rules: exact, up to a number of refused cells, and weighted edit distance. Each rule has a
 * forward form that takes the lowest hit and a reverse form that takes the highest. Hits are
 * reported through matchFirst and matchLast, and matchFirst is null when nothing matches. The
 * tolerant forms return the mismatch count or distance. The exact and mismatch forms use
 * CandidateStarts so that every placement tested lies wholly in the range, while the edit-distance
 * forms pass each anchor to the adaptive Levenshtein functions.
 */
#include "nucleotide/NucDNA_Search.h"

#include "nucleotide/NucDNA_Levenshtein.h"

#include <cstddef>

namespace {

bool MatchesAt(const PatternCell* pattern, std::ptrdiff_t n, const SeqCell* start)
{
    for (std::ptrdiff_t i = 0; i < n; ++i)
        if (!Accepts(pattern[i], start[i])) return false;
    return true;
}

// Refused positions of the pattern placed at `start`; counting stops as
// soon as the count exceeds `tolerance`.
std::uint32_t MismatchesAt(const PatternCell* pattern, std::ptrdiff_t n, const SeqCell* start,
                           std::uint32_t tolerance)
{
    std::uint32_t count = 0;
    for (std::ptrdiff_t i = 0; i < n; ++i)
        if (!Accepts(pattern[i], start[i]) && ++count > tolerance) break;
    return count;
}

// Number of candidate starts, 0 when the pattern is empty or longer than
// the range. Compared as differences so that no pointer outside the range
// is ever formed.
std::ptrdiff_t CandidateStarts(const PatternCell* patternFirst, const PatternCell* patternLast,
                               const SeqCell* sequenceFirst, const SeqCell* sequenceLast)
{
    // Example: a 4-cell pattern over 10 sequence cells gives 7 starts, offsets 0 to 6, while a
    // 10-cell pattern over 4 cells gives 0.
    const std::ptrdiff_t n = patternLast - patternFirst;
    const std::ptrdiff_t cells = sequenceLast - sequenceFirst;
    return (n <= 0 || cells < n) ? 0 : cells - n + 1;
}

}  // namespace

void NucDNA_SearchForward(const PatternCell* patternFirst, const PatternCell* patternLast,
                          const SeqCell* sequenceFirst, const SeqCell* sequenceLast,
                          const SeqCell*& matchFirst, const SeqCell*& matchLast)
{
    const std::ptrdiff_t starts = CandidateStarts(patternFirst, patternLast, sequenceFirst, sequenceLast);
    const std::ptrdiff_t n = patternLast - patternFirst;
    // Starts are tried from the range start upward, so the leftmost full match wins.
    for (std::ptrdiff_t i = 0; i < starts; ++i) {
        if (MatchesAt(patternFirst, n, sequenceFirst + i)) {
            matchFirst = sequenceFirst + i;
            matchLast = matchFirst + n;
            return;
        }
    }
    // matchLast is left untouched on failure, so only matchFirst signals the outcome.
    matchFirst = nullptr;
}

void NucDNA_SearchReverse(const PatternCell* patternFirst, const PatternCell* patternLast,
                          const SeqCell* sequenceFirst, const SeqCell* sequenceLast,
                          const SeqCell*& matchFirst, const SeqCell*& matchLast)
{
    const std::ptrdiff_t starts = CandidateStarts(patternFirst, patternLast, sequenceFirst, sequenceLast);
    const std::ptrdiff_t n = patternLast - patternFirst;
    // Starts are tried from the last one down, so the rightmost match wins. With no starts i
    // begins at -1 and the body never runs.
    for (std::ptrdiff_t i = starts - 1; i >= 0; --i) {
        if (MatchesAt(patternFirst, n, sequenceFirst + i)) {
            matchFirst = sequenceFirst + i;
            matchLast = matchFirst + n;
            return;
        }
    }
    matchFirst = nullptr;
}

std::uint32_t NucDNA_SearchForward(std::uint32_t tolerance, const PatternCell* patternFirst,
                                   const PatternCell* patternLast, const SeqCell* sequenceFirst,
                                   const SeqCell* sequenceLast, const SeqCell*& matchFirst,
                                   const SeqCell*& matchLast)
{
    const std::ptrdiff_t starts = CandidateStarts(patternFirst, patternLast, sequenceFirst, sequenceLast);
    const std::ptrdiff_t n = patternLast - patternFirst;
    for (std::ptrdiff_t i = 0; i < starts; ++i) {
        const std::uint32_t count = MismatchesAt(patternFirst, n, sequenceFirst + i, tolerance);
        if (count <= tolerance) {
            matchFirst = sequenceFirst + i;
            matchLast = matchFirst + n;
            return count;
        }
    }
    matchFirst = nullptr;
    // The return is 0 both on failure and for a perfect hit, so matchFirst tells them apart.
    return 0;
}

std::uint32_t NucDNA_SearchReverse(std::uint32_t tolerance, const PatternCell* patternFirst,
                                   const PatternCell* patternLast, const SeqCell* sequenceFirst,
                                   const SeqCell* sequenceLast, const SeqCell*& matchFirst,
                                   const SeqCell*& matchLast)
{
    const std::ptrdiff_t starts = CandidateStarts(patternFirst, patternLast, sequenceFirst, sequenceLast);
    const std::ptrdiff_t n = patternLast - patternFirst;
    for (std::ptrdiff_t i = starts - 1; i >= 0; --i) {
        const std::uint32_t count = MismatchesAt(patternFirst, n, sequenceFirst + i, tolerance);
        if (count <= tolerance) {
            matchFirst = sequenceFirst + i;
            matchLast = matchFirst + n;
            return count;
        }
    }
    matchFirst = nullptr;
    return 0;
}

std::uint32_t NucDNA_SearchForward(std::uint32_t maxDistance, std::uint32_t insertionCost,
                                   std::uint32_t deletionCost, std::uint32_t wrongCodeCost,
                                   const PatternCell* patternFirst, const PatternCell* patternLast,
                                   const SeqCell* sequenceFirst, const SeqCell* sequenceLast,
                                   const SeqCell*& matchFirst, const SeqCell*& matchLast)
{
    // An empty pattern gives no hit here, even though the distance function alone would accept it
    // at cost 0.
    if (patternLast - patternFirst > 0) {
        // Each cell is tried in turn as the alignment's first cell, and matchLast is rewritten on
        // every try. Anchors near the range end are still tried, because the pattern can then
        // align with deletions instead of cells past the end.
        for (const SeqCell* anchor = sequenceFirst; anchor < sequenceLast; ++anchor) {
            const std::uint32_t distance = NucDNA_ForwardAdaptiveLevenshteinDistance(
                maxDistance, insertionCost, deletionCost, wrongCodeCost, patternFirst, patternLast,
                anchor, sequenceLast, matchLast);
            if (NucDNA_AcceptableDistance(distance, maxDistance)) {
                matchFirst = anchor;
                return distance;
            }
        }
    }
    matchFirst = nullptr;
    return 0;
}

std::uint32_t NucDNA_SearchReverse(std::uint32_t maxDistance, std::uint32_t insertionCost,
                                   std::uint32_t deletionCost, std::uint32_t wrongCodeCost,
                                   const PatternCell* patternFirst, const PatternCell* patternLast,
                                   const SeqCell* sequenceFirst, const SeqCell* sequenceLast,
                                   const SeqCell*& matchFirst, const SeqCell*& matchLast)
{
    if (patternLast - patternFirst > 0) {
        // Each position from the range end down is tried as the alignment's end, and sequenceFirst
        // itself is never tried. The distance function writes matchFirst directly, and a hit adds
        // the anchor as matchLast, so the highest-ending alignment wins.
        for (const SeqCell* anchor = sequenceLast; anchor > sequenceFirst; --anchor) {
            const std::uint32_t distance = NucDNA_ReverseAdaptiveLevenshteinDistance(
                maxDistance, insertionCost, deletionCost, wrongCodeCost, patternFirst, patternLast,
                sequenceFirst, anchor, matchFirst);
            if (NucDNA_AcceptableDistance(distance, maxDistance)) {
                matchLast = anchor;
                return distance;
            }
        }
    }
    // This is set explicitly because an empty pattern or an empty range skips the loop that would
    // otherwise write matchFirst.
    matchFirst = nullptr;
    return 0;
}
