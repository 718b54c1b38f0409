#pragma once
// One primer placed by weighted edit distance, as both engines place it:
// the first anchor in the search direction (leftmost for a forward search,
// rightmost for a reverse one) at which an alignment within the limit
// exists (with Primer3PrimeExact, one whose 3' cells match exactly), then
// the look-ahead over up to `steps` further anchors, each taken when its
// alignment is strictly cheaper than the best so far.
//
// Coordinates as in NucDNA_Search.h: a range is half-open [first, last) of
// cells; a forward alignment begins at its anchor, a reverse one ends just
// before it; both stay inside the range. The distance computation uses the
// thread-local work buffer of NucDNA_Levenshtein.h.

#include "nucleotide/EditAnchors.h"
#include "nucleotide/NucPattern.h"
#include "nucleotide/Nucleotide64.h"
#include "nucleotide/PrimerEnzymeParameters.h"

#include <cstddef>
#include <cstdint>

// A site [First, Last) and its distance; a null First means none.
struct EditSite {
    const SeqCell* First = nullptr;
    const SeqCell* Last = nullptr;
    std::uint32_t Distance = 0;
};

// The anchors the indexed engine has not ruled out for one pattern, with
// EditAnchors offsets counted from Origin (the sequence's start cell).
// Without Anchors every anchor is tried.
struct AnchorFilter {
    const EditAnchors* Anchors = nullptr;
    std::size_t Pattern = 0;
    const SeqCell* Origin = nullptr;
};

class EditSiteSearch {
public:
    // `parameters` as normalised by PrimerEnzymeAlgorithms (costs of at
    // least 1); `primer` must outlive the object.
    EditSiteSearch(const PrimerEnzymeParameters& parameters, const NucPattern& primer, std::int32_t steps);

    EditSite Forward(const SeqCell* first, const SeqCell* last, const AnchorFilter& filter = {}) const;
    // The look-ahead stops at a site beginning before `bound`.
    EditSite Reverse(const SeqCell* first, const SeqCell* last, const SeqCell* bound,
                     const AnchorFilter& filter = {}) const;

private:
    template <bool Backward>
    EditSite Search(const SeqCell* first, const SeqCell* last, const SeqCell* bound, const AnchorFilter& filter) const;
    template <bool Backward>
    EditSite LookAhead(EditSite site, const SeqCell* first, const SeqCell* last, const SeqCell* bound,
                       const AnchorFilter& filter) const;
    template <bool Backward>
    EditSite AlignAt(const SeqCell* anchor, std::uint32_t maxDistance, const SeqCell* first,
                     const SeqCell* last) const;

    std::uint32_t maxDistance_;
    std::uint32_t insertion_;
    std::uint32_t deletion_;
    std::uint32_t wrongCode_;
    // Primer cells that close every alignment exactly: a forward search
    // ends at the primer's right end, a reverse one at its left end, and
    // either is the 3' end of the primer it searches.
    std::uint32_t exactEnd_;
    const NucPattern& primer_;
    std::int32_t steps_;
};
