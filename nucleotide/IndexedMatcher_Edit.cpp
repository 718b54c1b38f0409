// Primers matched by edit distance: the reference's search (EditSiteSearch),
// except that anchors where EditAnchors shows no alignment within the limit
// can exist are passed over (their distance could never be accepted).

#include "nucleotide/IndexedMatcher.h"

#include "nucleotide/EditSiteSearch.h"

#include <algorithm>

namespace {

using Mark = PrimerEnzymeAlgorithms::MarkIndex;

}  // namespace

std::uint32_t IndexedMatcher::MaxEdits(const PrimerEnzymeParameters& p)
{
    const std::int32_t cheapest = std::min(p.InsertionCost, std::min(p.DeletionCost, p.WrongCodeCost));
    return static_cast<std::uint32_t>(p.PrimerMismatches / std::max(cheapest, 1));
}

bool IndexedMatcher::SearchForwardPrimerByEdits(std::size_t forward)
{
    const EditSiteSearch search(reference_.Parameters(), *forward_[forward], primerSteps_[forward]);
    const EditSite site =
        search.Forward(sequenceBegin_ + 1, sequenceBegin_ + cellCount_, {&anchors_, forward, sequenceBegin_});
    reference_.SetMark(Mark::ForwardPrimerBegin, site.First);
    reference_.SetMark(Mark::ForwardPrimerEnd, site.First ? site.Last : nullptr);
    return site.First != nullptr;
}

bool IndexedMatcher::SearchReversePrimerByEdits(std::size_t reverse)
{
    const std::size_t id = forward_.size() + reverse;
    const EditSiteSearch search(reference_.Parameters(), *reverse_[reverse], primerSteps_[id]);
    const EditSite site = search.Reverse(reference_.Mark(Mark::ForwardPrimerEnd), sequenceBegin_ + cellCount_,
                                         reference_.Mark(Mark::ForwardPrimerBegin), {&anchors_, id, sequenceBegin_});
    reference_.SetMark(Mark::ReversePrimerBegin, site.First);
    reference_.SetMark(Mark::ReversePrimerEnd, site.First ? site.Last : nullptr);
    return site.First != nullptr;
}
