#pragma once
// The anchors at which a pattern may be aligned within an edit distance, so
// that the edit-distance searches compute the distance only there.
//
// An alignment within the distance holds at most `maxEdits` edit operations
// (each costs at least the smallest of the three costs). Cut the pattern
// into maxEdits + 1 pieces: one piece is then untouched, its cells matched
// one to one to consecutive letters, and the insertions and deletions before
// it shift it by at most maxEdits cells. So an alignment can begin at s only
// if some piece that starts a cells into the pattern occurs exactly at a
// start within s + a - maxEdits .. s + a + maxEdits; it can end at e
// (exclusive) only if such a piece occurs within e - (n - a) -+ maxEdits.
// Anchors outside these windows cannot give a distance within the limit,
// whatever the band of the distance computation keeps.
//
// Offsets count cells from the sequence's start cell (first letter 1).

#include "nucleotide/SiteIndex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class EditAnchors {
public:
    EditAnchors() = default;
    // maxSites: as for SiteIndex, for the pieces.
    EditAnchors(const std::vector<PatternSpan>& patterns, std::uint32_t maxEdits,
                std::size_t maxSites = SiteIndex::DefaultMaxSites);

    // Finds the pieces in one sequence of letters.size() letters. False
    // when they have more sites than a SiteIndex keeps (then nothing may
    // be asked).
    bool Index(const LetterCodes& letters);

    // Whether an alignment of the pattern may begin at cell `offset`, or
    // end just before it.
    bool MayBegin(std::size_t pattern, std::int64_t offset) const { return May(begins_[pattern], offset); }
    bool MayEnd(std::size_t pattern, std::int64_t offset) const { return May(ends_[pattern], offset); }

private:
    struct Piece {
        std::size_t pattern;
        std::int64_t first;  // cells of the pattern before it
    };

    // One flag per anchor offset; an empty list means no filter (a pattern
    // too short to cut).
    static bool May(const std::vector<bool>& windows, std::int64_t offset)
    {
        if (windows.empty()) return true;
        return offset >= 0 && offset < static_cast<std::int64_t>(windows.size()) &&
               windows[static_cast<std::size_t>(offset)];
    }
    static void Open(std::vector<bool>& windows, std::int64_t centre, std::int64_t radius);

    std::int64_t maxEdits_ = 0;
    std::vector<std::int64_t> lengths_;
    std::vector<bool> filtered_;
    std::vector<Piece> pieces_;
    SiteIndex pieceSites_;
    std::vector<std::vector<bool>> begins_;
    std::vector<std::vector<bool>> ends_;
};
