// Primers matched by edit distance: the reference's search (EditSiteSearch),
// except that anchors where EditAnchors shows no alignment within the limit
// can exist are passed over (their distance could never be accepted).

#include "nucleotide/IndexedMatcher.h"

#include "nucleotide/EditSiteSearch.h"

#include <algorithm>

std::uint32_t IndexedMatcher::MaxEdits(const PrimerEnzymeParameters& p)
{
    const std::int32_t cheapest = std::min(p.InsertionCost, std::min(p.DeletionCost, p.WrongCodeCost));
    return static_cast<std::uint32_t>(p.PrimerMismatches / std::max(cheapest, 1));
}

MatchedSite IndexedMatcher::ForwardPrimerSiteByEdits(std::size_t forward) const
{
    const EditSiteSearch search(parameters_, *forward_[forward], primerSteps_[forward]);
    const EditSite site =
        search.Forward(sequenceBegin_ + 1, sequenceBegin_ + cellCount_, {&anchors_, forward, sequenceBegin_});
    return {site.First, site.Last};
}

MatchedSite IndexedMatcher::ReversePrimerSiteByEdits(std::size_t reverse, const MatchedSite& forwardSite) const
{
    const std::size_t id = forward_.size() + reverse;
    const EditSiteSearch search(parameters_, *reverse_[reverse], primerSteps_[id]);
    const EditSite site = search.Reverse(forwardSite.Last, sequenceBegin_ + cellCount_, forwardSite.First,
                                         {&anchors_, id, sequenceBegin_});
    return {site.First, site.Last};
}
