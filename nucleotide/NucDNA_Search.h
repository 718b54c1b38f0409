#pragma once
// Finding one occurrence of a compiled pattern in a range of sequence cells.
//
// Coordinates: ranges are half-open [first, last) of cells; the results are
// matchFirst (first cell of the occurrence) and matchLast (one past its last
// cell). A pattern cell accepts a sequence cell when
// (pattern & low half of cell) == 0; blank counts play no part.
//
// Not found: matchFirst = nullptr and the result is 0. The exact and
// tolerance forms then leave matchLast unchanged; the edit-distance forward
// form leaves it null. An empty pattern (no cells) is never found.
//
// Forward forms return the leftmost occurrence, reverse forms the rightmost;
// the first occurrence within tolerance wins even if a later one is better.

#include "nucleotide/Nucleotide64.h"

#include <cstdint>

// Exact: every position accepted.
void NucDNA_SearchForward(const PatternCell* patternFirst, const PatternCell* patternLast,
                          const SeqCell* sequenceFirst, const SeqCell* sequenceLast,
                          const SeqCell*& matchFirst, const SeqCell*& matchLast);
void NucDNA_SearchReverse(const PatternCell* patternFirst, const PatternCell* patternLast,
                          const SeqCell* sequenceFirst, const SeqCell* sequenceLast,
                          const SeqCell*& matchFirst, const SeqCell*& matchLast);

// At most `tolerance` refused positions; returns the occurrence's count.
std::uint32_t NucDNA_SearchForward(std::uint32_t tolerance, const PatternCell* patternFirst,
                                   const PatternCell* patternLast, const SeqCell* sequenceFirst,
                                   const SeqCell* sequenceLast, const SeqCell*& matchFirst,
                                   const SeqCell*& matchLast);
std::uint32_t NucDNA_SearchReverse(std::uint32_t tolerance, const PatternCell* patternFirst,
                                   const PatternCell* patternLast, const SeqCell* sequenceFirst,
                                   const SeqCell* sequenceLast, const SeqCell*& matchFirst,
                                   const SeqCell*& matchLast);

// Weighted edit distance at most maxDistance (see NucDNA_Levenshtein.h).
// Forward: the first anchor s in [sequenceFirst, sequenceLast) at which an
// alignment may begin; reverse: the last anchor e in (sequenceFirst,
// sequenceLast] at which one may end. Returns the occurrence's distance.
std::uint32_t NucDNA_SearchForward(std::uint32_t maxDistance, std::uint32_t insertionCost,
                                   std::uint32_t deletionCost, std::uint32_t wrongCodeCost,
                                   const PatternCell* patternFirst, const PatternCell* patternLast,
                                   const SeqCell* sequenceFirst, const SeqCell* sequenceLast,
                                   const SeqCell*& matchFirst, const SeqCell*& matchLast);
std::uint32_t NucDNA_SearchReverse(std::uint32_t maxDistance, std::uint32_t insertionCost,
                                   std::uint32_t deletionCost, std::uint32_t wrongCodeCost,
                                   const PatternCell* patternFirst, const PatternCell* patternLast,
                                   const SeqCell* sequenceFirst, const SeqCell* sequenceLast,
                                   const SeqCell*& matchFirst, const SeqCell*& matchLast);
