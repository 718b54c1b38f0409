// Primers matched by edit distance: the same anchors, in the same order,
// and the same distance computation as the reference searches, except that
// anchors where EditAnchors shows no alignment within the limit can exist
// are passed over (their distance could never be accepted).

#include "nucleotide/IndexedMatcher.h"

#include "nucleotide/NucDNA_Levenshtein.h"

#include <algorithm>

namespace {

using Mark = PrimerEnzymeAlgorithms::MarkIndex;

struct EditSearch {
    std::uint32_t insertion;
    std::uint32_t deletion;
    std::uint32_t wrongCode;
    const PatternCell* patternFirst;
    const PatternCell* patternLast;
};

struct EditSite {
    const SeqCell* first = nullptr;
    const SeqCell* last = nullptr;
    std::uint32_t distance = 0;
};

bool Acceptable(std::uint32_t distance, std::uint32_t maxDistance)
{
    return distance != NucDNA_LevenshteinFailure && distance <= maxDistance;
}

std::uint32_t ForwardDistance(const EditSearch& e, std::uint32_t maxDistance, const SeqCell* anchor,
                              const SeqCell* last, const SeqCell*& end)
{
    return NucDNA_ForwardAdaptiveLevenshteinDistance(maxDistance, e.insertion, e.deletion, e.wrongCode,
                                                     e.patternFirst, e.patternLast, anchor, last, end);
}

std::uint32_t ReverseDistance(const EditSearch& e, std::uint32_t maxDistance, const SeqCell* first,
                              const SeqCell* anchor, const SeqCell*& begin)
{
    return NucDNA_ReverseAdaptiveLevenshteinDistance(maxDistance, e.insertion, e.deletion, e.wrongCode,
                                                     e.patternFirst, e.patternLast, first, anchor, begin);
}

}  // namespace

std::uint32_t IndexedMatcher::MaxEdits(const PrimerEnzymeParameters& p)
{
    const std::int32_t cheapest = std::min(p.InsertionCost, std::min(p.DeletionCost, p.WrongCodeCost));
    return static_cast<std::uint32_t>(p.PrimerMismatches / std::max(cheapest, 1));
}

bool IndexedMatcher::SearchForwardPrimerByEdits(std::size_t forward)
{
    const NucPattern& primer = *forward_[forward];
    const PrimerEnzymeParameters& p = reference_.Parameters();
    const EditSearch e{static_cast<std::uint32_t>(p.InsertionCost), static_cast<std::uint32_t>(p.DeletionCost),
                       static_cast<std::uint32_t>(p.WrongCodeCost), primer.PatternBegin, primer.PatternEnd};
    const auto maxDistance = static_cast<std::uint32_t>(p.PrimerMismatches);
    const SeqCell* last = sequenceBegin_ + cellCount_;
    EditSite site;
    for (std::int64_t s = 1; primer.PatternLength() > 0 && s < cellCount_; ++s) {
        if (!anchors_.MayBegin(forward, s)) continue;
        site.distance = ForwardDistance(e, maxDistance, sequenceBegin_ + s, last, site.last);
        if (Acceptable(site.distance, maxDistance)) {
            site.first = sequenceBegin_ + s;
            break;
        }
    }
    if (site.first) {
        const EditSite start = site;
        for (std::int64_t k = 1; k <= primerSteps_[forward] && site.distance > 0; ++k) {
            if (last - start.first < k) break;
            if (!anchors_.MayBegin(forward, (start.first - sequenceBegin_) + k)) continue;
            const SeqCell* end = nullptr;
            const std::uint32_t d = ForwardDistance(e, site.distance - 1, start.first + k, last, end);
            if (Acceptable(d, site.distance - 1)) site = {start.first + k, end, d};
        }
    }
    reference_.SetMark(Mark::ForwardPrimerBegin, site.first);
    reference_.SetMark(Mark::ForwardPrimerEnd, site.first ? site.last : nullptr);
    return site.first != nullptr;
}

bool IndexedMatcher::SearchReversePrimerByEdits(std::size_t reverse)
{
    const std::size_t id = forward_.size() + reverse;
    const NucPattern& primer = *reverse_[reverse];
    const PrimerEnzymeParameters& p = reference_.Parameters();
    const EditSearch e{static_cast<std::uint32_t>(p.InsertionCost), static_cast<std::uint32_t>(p.DeletionCost),
                       static_cast<std::uint32_t>(p.WrongCodeCost), primer.PatternBegin, primer.PatternEnd};
    const auto maxDistance = static_cast<std::uint32_t>(p.PrimerMismatches);
    const SeqCell* rangeFirst = reference_.Mark(Mark::ForwardPrimerEnd);
    const std::int64_t firstOffset = rangeFirst - sequenceBegin_;
    EditSite site;
    for (std::int64_t a = cellCount_; primer.PatternLength() > 0 && a > firstOffset; --a) {
        if (!anchors_.MayEnd(id, a)) continue;
        site.distance = ReverseDistance(e, maxDistance, rangeFirst, sequenceBegin_ + a, site.first);
        if (Acceptable(site.distance, maxDistance)) {
            site.last = sequenceBegin_ + a;
            break;
        }
        site.first = nullptr;
    }
    if (site.first) {
        const EditSite start = site;
        for (std::int64_t k = 1; k <= primerSteps_[id] && site.distance > 0; ++k) {
            if (start.last - rangeFirst < k) break;
            if (!anchors_.MayEnd(id, (start.last - sequenceBegin_) - k)) continue;
            const SeqCell* begin = nullptr;
            const std::uint32_t d = ReverseDistance(e, site.distance - 1, rangeFirst, start.last - k, begin);
            if (!Acceptable(d, site.distance - 1)) continue;
            if (begin < reference_.Mark(Mark::ForwardPrimerBegin)) break;
            site = {begin, start.last - k, d};
        }
    }
    reference_.SetMark(Mark::ReversePrimerBegin, site.first);
    reference_.SetMark(Mark::ReversePrimerEnd, site.first ? site.last : nullptr);
    return site.first != nullptr;
}
