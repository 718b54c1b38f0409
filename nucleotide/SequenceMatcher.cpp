/*
 * Runs each search either through the reference scans or through the IndexedMatcher. Indexed
 * results are written into the reference's marks, so Mark, AllMarks, the distances and enzyme
 * cutting read the same marks whichever engine answered. SetSequence chooses the engine again for
 * each sequence.
 */
#include "nucleotide/SequenceMatcher.h"

#include "nucleotide/SiteDistance.h"

#include <utility>

namespace {

using Mark = PrimerEnzymeAlgorithms::MarkIndex;

// AssociateParameters normalises the settings. The index engine is built from
// reference_.Parameters(), so both engines read the same corrected values.
PrimerEnzymeAlgorithms ReferenceFor(const PrimerEnzymeParameters& parameters)
{
    PrimerEnzymeAlgorithms reference;
    reference.AssociateParameters(parameters);
    return reference;
}

}  // namespace

SequenceMatcher::SequenceMatcher(const PrimerEnzymeParameters& parameters,
                                 std::vector<const NucPattern*> forwardPrimers,
                                 std::vector<const NucPattern*> reversePrimers, std::vector<const NucPattern*> enzymes,
                                 Engine engine, std::size_t maxSites)
    : reference_(ReferenceFor(parameters)), forward_(std::move(forwardPrimers)), reverse_(std::move(reversePrimers)),
      enzymes_(std::move(enzymes))
{
    // This runs in the constructor body, after forward_, reverse_ and enzymes_ are filled. The
    // index may keep references to those lists, which are declared after it.
    if (engine == Engine::Indexed) indexed_.emplace(reference_.Parameters(), forward_, reverse_, enzymes_, maxSites);
}

void SequenceMatcher::SetSequence(const SeqCell* sequenceBegin, const SeqCell* sequenceEnd)
{
    reference_.SetSequence(sequenceBegin, sequenceEnd);
    // The reference always receives the sequence because it holds the marks and serves as the
    // fall-back. indexedNow_ is false when there is no index engine or when the index refuses this
    // sequence.
    indexedNow_ = indexed_ && indexed_->SetSequence(sequenceBegin, sequenceEnd);
}

void SequenceMatcher::SetSite(std::size_t beginMark, std::size_t endMark, const MatchedSite& site)
{
    reference_.SetMark(beginMark, site.First);
    // A missing site (First null) leaves both marks null, never an end without a beginning.
    reference_.SetMark(endMark, site.First ? site.Last : nullptr);
}

bool SequenceMatcher::SearchForwardPrimer(std::size_t forward)
{
    // Clearing every mark starts a new primer pair on either path.
    reference_.Clear();
    if (!indexedNow_) return reference_.SearchForwardPrimer(*forward_[forward]);
    const MatchedSite site = indexed_->ForwardPrimerSite(forward);
    SetSite(Mark::ForwardPrimerBegin, Mark::ForwardPrimerEnd, site);
    return site.First != nullptr;
}

bool SequenceMatcher::SearchReversePrimer(std::size_t reverse)
{
    reference_.SetMark(Mark::ReversePrimerEnd, nullptr);
    if (!indexedNow_) return reference_.SearchReversePrimer(*reverse_[reverse]);
    // The reverse site is sought relative to the forward marks, so a successful
    // SearchForwardPrimer must come first.
    const MatchedSite forwardSite{Mark(Mark::ForwardPrimerBegin), Mark(Mark::ForwardPrimerEnd)};
    const MatchedSite site = indexed_->ReversePrimerSite(reverse, forwardSite);
    SetSite(Mark::ReversePrimerBegin, Mark::ReversePrimerEnd, site);
    return site.First != nullptr;
}

// The index answers where the sites are; cutting at them is the reference's
// own second half, so both engines cut alike.
bool SequenceMatcher::SearchEnzyme(std::size_t enzyme, std::int32_t cutPosition)
{
    if (!indexedNow_) return reference_.SearchEnzyme(*enzymes_[enzyme], cutPosition);
    // The enzyme sites are looked for only between the forward primer's beginning and the reverse
    // primer's end.
    const MatchedSite amplicon{Mark(Mark::ForwardPrimerBegin), Mark(Mark::ReversePrimerEnd)};
    const EnzymeSites sites = indexed_->EnzymeSitesIn(enzyme, amplicon);
    SetSite(Mark::ForwardEnzymeBegin, Mark::ForwardEnzymeEnd, sites.Forward);
    SetSite(Mark::ReverseEnzymeBegin, Mark::ReverseEnzymeEnd, sites.Reverse);
    return reference_.CutAtEnzymeSites(cutPosition);
}

std::uint32_t SequenceMatcher::ForwardPrimerDistance(std::size_t forward)
{
    // The distance is computed from the marks, not from the engine, so it is the same for both.
    // distanceRow_ is reused across calls.
    return SiteDistance(Parameters(), *forward_[forward], ForwardPrimerExactEnd(Parameters()), Mark(Mark::ForwardPrimerBegin),
                        Mark(Mark::ForwardPrimerEnd), distanceRow_);
}

std::uint32_t SequenceMatcher::ReversePrimerDistance(std::size_t reverse)
{
    return SiteDistance(Parameters(), *reverse_[reverse], ReversePrimerExactEnd(Parameters()), Mark(Mark::ReversePrimerBegin),
                        Mark(Mark::ReversePrimerEnd), distanceRow_);
}

void SequenceMatcher::ForwardMismatchPositions(std::size_t forward, std::vector<std::uint32_t>& positions)
{
    SiteMismatchPositions(Parameters(), *forward_[forward], ForwardPrimerExactEnd(Parameters()),
                          Mark(Mark::ForwardPrimerBegin), Mark(Mark::ForwardPrimerEnd), distanceRow_, positions);
}

void SequenceMatcher::ReverseMismatchPositions(std::size_t reverse, std::vector<std::uint32_t>& positions)
{
    SiteMismatchPositions(Parameters(), *reverse_[reverse], ReversePrimerExactEnd(Parameters()),
                          Mark(Mark::ReversePrimerBegin), Mark(Mark::ReversePrimerEnd), distanceRow_, positions);
}
