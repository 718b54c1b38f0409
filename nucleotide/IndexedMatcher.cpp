#include "nucleotide/IndexedMatcher.h"

#include "nucleotide/NucDNA_Alg.h"
#include "nucleotide/PrimerExactEnd.h"

#include <algorithm>
#include <utility>

namespace {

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

IndexedMatcher::IndexedMatcher(const PrimerEnzymeParameters& parameters,
                               std::vector<const NucPattern*> forwardPrimers,
                               std::vector<const NucPattern*> reversePrimers, std::vector<const NucPattern*> enzymes,
                               std::size_t maxSites)
    : parameters_(parameters), forward_(std::move(forwardPrimers)), reverse_(std::move(reversePrimers)),
      enzymes_(std::move(enzymes))
{
    const PrimerEnzymeParameters& p = parameters_;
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

bool IndexedMatcher::SetSequence(const SeqCell* sequenceBegin, const SeqCell* sequenceEnd)
{
    sequenceBegin_ = sequenceBegin;
    cellCount_ = sequenceBegin ? sequenceEnd - sequenceBegin : 0;
    if (cellCount_ > MaxIndexedCells || !letters_.Assign(sequenceBegin ? sequenceBegin + 1 : nullptr, sequenceEnd))
        return false;
    ++generation_;
    if (!(primersIndexed_ ? primers_.Index(letters_) : anchors_.Index(letters_)) || !enzymeSites_.Index(letters_))
        return false;
    if (primersIndexed_ && parameters_.Primer3PrimeExact > 0) KeepExactEndSites();
    return true;
}

// The reference passes over such a site as over one beyond the tolerance,
// first search and look-ahead alike; without it in the lists, every
// question below is answered as the reference answers it.
void IndexedMatcher::KeepExactEndSites()
{
    const auto keep = [this](std::size_t id, const NucPattern& primer, const PrimerExactEnd& exactEnd) {
        primers_.KeepSites(id, [&](std::uint32_t start) {
            return exactEnd.HoldsAt(primer.PatternBegin, primer.PatternEnd, sequenceBegin_ + start);
        });
    };
    for (std::size_t f = 0; f < forward_.size(); ++f) keep(f, *forward_[f], ForwardPrimerExactEnd(parameters_));
    for (std::size_t r = 0; r < reverse_.size(); ++r)
        keep(forward_.size() + r, *reverse_[r], ReversePrimerExactEnd(parameters_));
}

MatchedSite IndexedMatcher::SiteAt(const SiteIndex::Sites& sites, std::size_t site, std::size_t length) const
{
    if (site == None) return {};
    const SeqCell* first = sequenceBegin_ + sites.Starts[site];
    return {first, first + length};
}

MatchedSite IndexedMatcher::ForwardPrimerSite(std::size_t forward)
{
    if (!primersIndexed_) return ForwardPrimerSiteByEdits(forward);
    const SiteIndex::Sites sites = primers_.SitesOf(forward);
    const std::size_t length = forward_[forward]->PatternLength();
    std::size_t site = None;
    if (sites.Size > 0)
        site = LookAhead<false>(sites, 0, primerSteps_[forward], cellCount_ - static_cast<std::int64_t>(length));
    return SiteAt(sites, site, length);
}

// The rightmost site of the whole sequence is the answer when it starts at
// or after the forward site's end; otherwise there is none.
MatchedSite IndexedMatcher::ReversePrimerSite(std::size_t reverse, const MatchedSite& forwardSite)
{
    currentReverse_ = reverse;
    if (!primersIndexed_) return ReversePrimerSiteByEdits(reverse, forwardSite);
    const std::size_t id = forward_.size() + reverse;
    const SiteIndex::Sites sites = primers_.SitesOf(id);
    std::size_t site = None;
    if (sites.Size > 0 && sites.Starts[sites.Size - 1] >= Offset(forwardSite.Last))
        site = LookAhead<true>(sites, sites.Size - 1, primerSteps_[id], Offset(forwardSite.First));
    return SiteAt(sites, site, reverse_[reverse]->PatternLength());
}

// The forward site is the first starting in the amplicon, the reverse one
// the last ending in it, searched from the forward site's first cell
// (exact) or after its end (with mismatches).
EnzymeSites IndexedMatcher::EnzymeSitesIn(std::size_t enzyme, const MatchedSite& amplicon)
{
    const SiteIndex::Sites sites = enzymeSites_.SitesOf(enzyme);
    const std::size_t length = enzymes_[enzyme]->PatternLength();
    const std::int64_t ampliconFirst = Offset(amplicon.First);
    const std::int64_t lastStart = Offset(amplicon.Last) - static_cast<std::int64_t>(length);
    std::size_t forward = FirstEnzymeSiteFrom(enzyme, sites, ampliconFirst);
    if (forward != None && sites.Starts[forward] > lastStart) forward = None;
    const std::int32_t steps = enzymeSteps_[enzyme];
    if (forward != None && steps > 0) forward = LookAhead<false>(sites, forward, steps, lastStart);
    if (forward == None) return {};

    const std::int64_t reverseFirst = sites.Starts[forward] + (enzymeTolerant_ ? std::int64_t(length) : 0);
    std::size_t reverse = LastEnzymeSiteUpTo(enzyme, sites, lastStart);
    if (reverse != None && sites.Starts[reverse] < reverseFirst) reverse = None;
    if (reverse != None && steps > 0) reverse = LookAhead<true>(sites, reverse, steps, ampliconFirst);
    return {SiteAt(sites, forward, length), SiteAt(sites, reverse, length)};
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
