/*
 * Places one primer by weighted edit distance. Search walks the anchors of [first, last) in the
 * search direction, skips those the filter rules out, and aligns at each until one alignment is
 * within the limit. LookAhead then tries up to steps_ further anchors past that site's start
 * (forward) or end (reverse). Each try has a limit one below the best distance so far, so only a
 * strictly cheaper alignment replaces the site. AlignAt fixes the anchor side of a site and hands
 * the other side to the distance routine.
 */
#include "nucleotide/EditSiteSearch.h"

#include "nucleotide/NucDNA_Levenshtein.h"

#include <algorithm>

namespace {

template <bool Backward>
bool MayAnchor(const AnchorFilter& filter, const SeqCell* anchor)
{
    if (filter.Anchors == nullptr) return true;
    const std::int64_t offset = anchor - filter.Origin;
    // A reverse alignment ends just before its anchor, so the offset is checked as an end; a
    // forward one is checked as a beginning.
    return Backward ? filter.Anchors->MayEnd(filter.Pattern, offset) : filter.Anchors->MayBegin(filter.Pattern, offset);
}

// The anchor `k` cells on from `anchor` in the search direction.
template <bool Backward>
const SeqCell* Step(const SeqCell* anchor, std::int64_t k)
{
    return Backward ? anchor - k : anchor + k;
}

}  // namespace

// A negative Primer3PrimeExact becomes 0, meaning no primer cells are held to an exact match.
EditSiteSearch::EditSiteSearch(const PrimerEnzymeParameters& parameters, const NucPattern& primer,
                               std::int32_t steps)
    : maxDistance_(static_cast<std::uint32_t>(parameters.PrimerMismatches)),
      insertion_(static_cast<std::uint32_t>(parameters.InsertionCost)),
      deletion_(static_cast<std::uint32_t>(parameters.DeletionCost)),
      wrongCode_(static_cast<std::uint32_t>(parameters.WrongCodeCost)),
      exactEnd_(static_cast<std::uint32_t>(std::max(parameters.Primer3PrimeExact, 0))), primer_(primer), steps_(steps)
{
}

EditSite EditSiteSearch::Forward(const SeqCell* first, const SeqCell* last, const AnchorFilter& filter) const
{
    // The bound is first. No alignment inside the range begins before it, so the bound never cuts
    // a forward look-ahead.
    return Search<false>(first, last, first, filter);
}

EditSite EditSiteSearch::Reverse(const SeqCell* first, const SeqCell* last, const SeqCell* bound,
                                 const AnchorFilter& filter) const
{
    return Search<true>(first, last, bound, filter);
}

template <bool Backward>
EditSite EditSiteSearch::Search(const SeqCell* first, const SeqCell* last, const SeqCell* bound,
                                const AnchorFilter& filter) const
{
    // An empty primer tries no anchor and yields no site. Otherwise each cell is one anchor, e.g.
    // [first, first+5) gives first..first+4 forward, or first+5 down to first+1 in reverse.
    const std::int64_t anchors = primer_.PatternLength() > 0 ? last - first : 0;
    const SeqCell* origin = Backward ? last : first;
    for (std::int64_t i = 0; i < anchors; ++i) {
        const SeqCell* anchor = Step<Backward>(origin, i);
        if (!MayAnchor<Backward>(filter, anchor)) continue;
        const EditSite site = AlignAt<Backward>(anchor, maxDistance_, first, last);
        if (NucDNA_AcceptableDistance(site.Distance, maxDistance_))
            return LookAhead<Backward>(site, first, last, bound, filter);
    }
    return {};
}

template <bool Backward>
EditSite EditSiteSearch::LookAhead(EditSite site, const SeqCell* first, const SeqCell* last, const SeqCell* bound,
                                   const AnchorFilter& filter) const
{
    const SeqCell* start = Backward ? site.Last : site.First;
    const std::int64_t room = Backward ? start - first : last - start;
    // Steps are counted from the first site's start, not from the latest one. The loop stops at
    // distance 0, since nothing is cheaper, so site.Distance - 1 never wraps.
    for (std::int64_t k = 1; k <= steps_ && k <= room && site.Distance > 0; ++k) {
        const SeqCell* anchor = Step<Backward>(start, k);
        if (!MayAnchor<Backward>(filter, anchor)) continue;
        const EditSite candidate = AlignAt<Backward>(anchor, site.Distance - 1, first, last);
        if (!NucDNA_AcceptableDistance(candidate.Distance, site.Distance - 1)) continue;
        // A cheaper reverse site that begins before bound ends the look-ahead, and the best
        // earlier site is kept.
        if (candidate.First < bound) break;
        site = candidate;
    }
    return site;
}

template <bool Backward>
EditSite EditSiteSearch::AlignAt(const SeqCell* anchor, std::uint32_t maxDistance, const SeqCell* first,
                                 const SeqCell* last) const
{
    EditSite site;
    if (Backward) {
        // site.First is handed to the reverse routine, which searches leftward within first for
        // the start it finds.
        site.Last = anchor;
        site.Distance = NucDNA_ReverseAdaptiveLevenshteinDistance(maxDistance, insertion_, deletion_, wrongCode_,
                                                                  primer_.PatternBegin, primer_.PatternEnd, first,
                                                                  anchor, site.First, exactEnd_);
    } else {
        site.First = anchor;
        site.Distance = NucDNA_ForwardAdaptiveLevenshteinDistance(maxDistance, insertion_, deletion_, wrongCode_,
                                                                  primer_.PatternBegin, primer_.PatternEnd, anchor,
                                                                  last, site.Last, exactEnd_);
    }
    return site;
}
