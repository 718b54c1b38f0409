#include "nucleotide/IndexedMatcher.h"

#include <algorithm>
#include <utility>

namespace {

using Mark = PrimerEnzymeAlgorithms::MarkIndex;
constexpr std::size_t None = static_cast<std::size_t>(-1);
// Longer sequences (whole genomes) are searched by the reference scans:
// their per-letter tables would outgrow the sequence itself.
constexpr std::int64_t MaxIndexedCells = std::int64_t(1) << 24;

PatternSpan SpanOf(const NucPattern& pattern) { return {pattern.PatternBegin, pattern.PatternEnd}; }

// The site a look-ahead moves to from site `site`: the reference tries each
// start up to `steps` further right (forward) or left (Backward), never
// past the start `bound`, and takes it when it has fewer mismatches than
// the best so far. Starts missing from the list have more than the
// tolerance, so only listed ones can be taken.
template <bool Backward>
std::size_t LookAhead(const SiteIndex::Sites& sites, std::size_t site, std::int32_t steps, std::int64_t bound)
{
    const std::int64_t start = sites.Starts[site];
    const std::int64_t reach = std::min<std::int64_t>(steps, Backward ? start - bound : bound - start);
    const std::size_t further = Backward ? site : sites.Size - 1 - site;
    std::size_t best = site;
    for (std::size_t k = 1; k <= further && sites.Counts[best] > 0; ++k) {
        const std::size_t next = Backward ? site - k : site + k;
        const std::int64_t distance = Backward ? start - sites.Starts[next] : sites.Starts[next] - start;
        if (distance > reach) break;
        if (sites.Counts[next] < sites.Counts[best]) best = next;
    }
    return best;
}

// The first listed site starting at or after `first`, or None.
std::size_t FirstAtOrAfter(const SiteIndex::Sites& sites, std::int64_t first)
{
    const std::uint32_t* end = sites.Starts + sites.Size;
    const auto before = [](std::uint32_t start, std::int64_t value) { return start < value; };
    const std::uint32_t* found = std::lower_bound(sites.Starts, end, first, before);
    return found == end ? None : static_cast<std::size_t>(found - sites.Starts);
}

// The last listed site starting at or before `last`, or None.
std::size_t LastAtOrBefore(const SiteIndex::Sites& sites, std::int64_t last)
{
    const auto before = [](std::int64_t value, std::uint32_t start) { return value < start; };
    const std::uint32_t* found = std::upper_bound(sites.Starts, sites.Starts + sites.Size, last, before);
    return found == sites.Starts ? None : static_cast<std::size_t>(found - sites.Starts) - 1;
}

}  // namespace

IndexedMatcher::IndexedMatcher(PrimerEnzymeAlgorithms& reference, std::vector<const NucPattern*> forwardPrimers,
                               std::vector<const NucPattern*> reversePrimers, std::vector<const NucPattern*> enzymes,
                               std::size_t maxSites)
    : reference_(reference), forward_(std::move(forwardPrimers)), reverse_(std::move(reversePrimers)),
      enzymes_(std::move(enzymes))
{
    const PrimerEnzymeParameters& p = reference_.Parameters();
    primersIndexed_ = !p.Levenshtein;
    enzymeTolerant_ = p.EnzymeMismatches > 0;
    std::vector<PatternSpan> primerSpans;
    for (const auto* list : {&forward_, &reverse_}) {
        for (const NucPattern* primer : *list) {
            primerSpans.push_back(SpanOf(*primer));
            primerSteps_.push_back(EffectiveLookAhead(p.PrimerLookAhead, primer->PatternLength()));
        }
    }
    std::vector<PatternSpan> enzymeSpans;
    for (const NucPattern* enzyme : enzymes_) {
        enzymeSpans.push_back(SpanOf(*enzyme));
        enzymeSteps_.push_back(EffectiveLookAhead(p.EnzymeLookAhead, enzyme->PatternLength()));
    }
    if (primersIndexed_) {
        primers_ = SiteIndex(primerSpans, static_cast<std::uint32_t>(p.PrimerMismatches), maxSites);
    } else {
        anchors_ = EditAnchors(primerSpans, MaxEdits(p), maxSites);
    }
    enzymeSites_ = SiteIndex(enzymeSpans, static_cast<std::uint32_t>(p.EnzymeMismatches), maxSites);
    forwardCache_.resize(enzymes_.size());
    reverseCache_.resize(std::max<std::size_t>(reverse_.size(), 1) * enzymes_.size());
}

void IndexedMatcher::SetSequence(const SeqCell* sequenceBegin, const SeqCell* sequenceEnd)
{
    reference_.SetSequence(sequenceBegin, sequenceEnd);
    sequenceBegin_ = sequenceBegin;
    cellCount_ = sequenceBegin ? sequenceEnd - sequenceBegin : 0;
    indexed_ = cellCount_ <= MaxIndexedCells &&
               letters_.Assign(sequenceBegin ? sequenceBegin + 1 : nullptr, sequenceEnd);
    if (!indexed_) return;
    ++generation_;
    indexed_ = (primersIndexed_ ? primers_.Index(letters_) : anchors_.Index(letters_)) && enzymeSites_.Index(letters_);
}

std::int64_t IndexedMatcher::Offset(std::size_t mark) const { return reference_.Mark(mark) - sequenceBegin_; }

void IndexedMatcher::SetSite(std::size_t beginMark, std::size_t endMark, const SiteIndex::Sites& sites,
                             std::size_t site, std::size_t length)
{
    const SeqCell* first = site == None ? nullptr : sequenceBegin_ + sites.Starts[site];
    reference_.SetMark(beginMark, first);
    reference_.SetMark(endMark, first ? first + length : nullptr);
}

bool IndexedMatcher::SearchForwardPrimer(std::size_t forward)
{
    if (!indexed_) return reference_.SearchForwardPrimer(*forward_[forward]);
    if (!primersIndexed_) return SearchForwardPrimerByEdits(forward);
    const SiteIndex::Sites sites = primers_.SitesOf(forward);
    const std::size_t length = forward_[forward]->PatternLength();
    std::size_t site = None;
    if (sites.Size > 0)
        site = LookAhead<false>(sites, 0, primerSteps_[forward], cellCount_ - static_cast<std::int64_t>(length));
    SetSite(Mark::ForwardPrimerBegin, Mark::ForwardPrimerEnd, sites, site, length);
    return site != None;
}

// The rightmost site of the whole sequence is the answer when it starts at
// or after the forward site's end; otherwise there is none.
bool IndexedMatcher::SearchReversePrimer(std::size_t reverse)
{
    if (!indexed_) return reference_.SearchReversePrimer(*reverse_[reverse]);
    if (!primersIndexed_) return SearchReversePrimerByEdits(reverse);
    const std::size_t id = forward_.size() + reverse;
    currentReverse_ = reverse;
    const SiteIndex::Sites sites = primers_.SitesOf(id);
    std::size_t site = None;
    if (sites.Size > 0 && sites.Starts[sites.Size - 1] >= Offset(Mark::ForwardPrimerEnd))
        site = LookAhead<true>(sites, sites.Size - 1, primerSteps_[id], Offset(Mark::ForwardPrimerBegin));
    SetSite(Mark::ReversePrimerBegin, Mark::ReversePrimerEnd, sites, site, reverse_[reverse]->PatternLength());
    return site != None;
}

bool IndexedMatcher::SearchEnzyme(std::size_t enzyme, std::int32_t cutPosition)
{
    if (!indexed_) return reference_.SearchEnzyme(*enzymes_[enzyme], cutPosition);
    FindEnzymeSites(enzyme);
    return reference_.CutAtEnzymeSites(cutPosition);
}

// Sites inside the amplicon [mark 0, mark 11): the forward one is the first
// starting in it, the reverse one the last ending in it, searched from the
// forward site's first cell (exact) or after its end (with mismatches).
void IndexedMatcher::FindEnzymeSites(std::size_t enzyme)
{
    const SiteIndex::Sites sites = enzymeSites_.SitesOf(enzyme);
    const std::size_t length = enzymes_[enzyme]->PatternLength();
    const std::int64_t ampliconFirst = Offset(Mark::ForwardPrimerBegin);
    const std::int64_t lastStart = Offset(Mark::ReversePrimerEnd) - static_cast<std::int64_t>(length);
    std::size_t forward = FirstEnzymeSiteFrom(enzyme, sites, ampliconFirst);
    if (forward != None && sites.Starts[forward] > lastStart) forward = None;
    const std::int32_t steps = enzymeSteps_[enzyme];
    if (forward != None && steps > 0) forward = LookAhead<false>(sites, forward, steps, lastStart);
    SetSite(Mark::ForwardEnzymeBegin, Mark::ForwardEnzymeEnd, sites, forward, length);
    if (forward == None) return;

    const std::int64_t reverseFirst = sites.Starts[forward] + (enzymeTolerant_ ? std::int64_t(length) : 0);
    std::size_t reverse = LastEnzymeSiteUpTo(enzyme, sites, lastStart);
    if (reverse != None && sites.Starts[reverse] < reverseFirst) reverse = None;
    if (reverse != None && steps > 0) reverse = LookAhead<true>(sites, reverse, steps, ampliconFirst);
    SetSite(Mark::ReverseEnzymeBegin, Mark::ReverseEnzymeEnd, sites, reverse, length);
}

std::size_t IndexedMatcher::FirstEnzymeSiteFrom(std::size_t enzyme, const SiteIndex::Sites& sites,
                                                std::int64_t first)
{
    CachedSite& cached = forwardCache_[enzyme];
    if (cached.generation != generation_ || cached.bound != first)
        cached = {generation_, first, FirstAtOrAfter(sites, first)};
    return cached.site;
}

std::size_t IndexedMatcher::LastEnzymeSiteUpTo(std::size_t enzyme, const SiteIndex::Sites& sites,
                                               std::int64_t lastStart)
{
    CachedSite& cached = reverseCache_[currentReverse_ * enzymes_.size() + enzyme];
    if (cached.generation != generation_ || cached.bound != lastStart)
        cached = {generation_, lastStart, LastAtOrBefore(sites, lastStart)};
    return cached.site;
}
