/*
 * Finds restriction sites inside the amplicon, which runs from the forward primer begin mark to
 * the reverse primer end mark, and turns them into cut marks. A search variant scans forward from
 * the amplicon start for a forward site, then scans backward from the amplicon end for a reverse
 * site that does not lie before it, and stores both as marks. CutAtEnzymeSites reads those marks
 * to place the two cuts. The primer marks must be set before any call, and SearchEnzyme runs the
 * search before the cut.
 */
#include "nucleotide/NucDNA_Alg.h"

#include "nucleotide/NucDNA_Search.h"

void PrimerEnzymeAlgorithms::SearchEnzyme_Exact(const NucPattern& site)
{
    const SeqCell* ampliconFirst = Mark(ForwardPrimerBegin);
    const SeqCell* ampliconLast = Mark(ReversePrimerEnd);
    Site forward;
    NucDNA_SearchForward(site.PatternBegin, site.PatternEnd, ampliconFirst, ampliconLast, forward.first, forward.last);
    SetSite(ForwardEnzymeBegin, ForwardEnzymeEnd, forward);
    // With no forward site the reverse marks are left untouched here; CutAtEnzymeSites clears them
    // when it sees the null forward begin.
    if (!forward.first) return;
    // From the forward site's first cell: a single site is found again.
    Site reverse;
    NucDNA_SearchReverse(site.PatternBegin, site.PatternEnd, forward.first, ampliconLast, reverse.first, reverse.last);
    SetSite(ReverseEnzymeBegin, ReverseEnzymeEnd, reverse);
}

void PrimerEnzymeAlgorithms::SearchEnzyme_Tolerance(const NucPattern& site)
{
    const SeqCell* ampliconFirst = Mark(ForwardPrimerBegin);
    const SeqCell* ampliconLast = Mark(ReversePrimerEnd);
    const auto tolerance = static_cast<std::uint32_t>(parameters_.EnzymeMismatches);
    const std::int32_t steps = EffectiveLookAhead(parameters_.EnzymeLookAhead, site.PatternLength());
    Site forward;
    forward.distance = NucDNA_SearchForward(tolerance, site.PatternBegin, site.PatternEnd, ampliconFirst, ampliconLast,
                                            forward.first, forward.last);
    // The look-ahead runs only on a hit and is bounded by the amplicon end, or by the amplicon
    // start for the reverse site.
    if (forward.first) LookAhead<false>(site, steps, ampliconLast, {}, forward);
    SetSite(ForwardEnzymeBegin, ForwardEnzymeEnd, forward);
    if (!forward.first) return;
    // After the forward site's end, so an overlapping second site is not
    // taken; the look-ahead may still move it back over the forward site.
    Site reverse;
    reverse.distance = NucDNA_SearchReverse(tolerance, site.PatternBegin, site.PatternEnd, forward.last, ampliconLast,
                                            reverse.first, reverse.last);
    if (reverse.first) LookAhead<true>(site, steps, ampliconFirst, {}, reverse);
    SetSite(ReverseEnzymeBegin, ReverseEnzymeEnd, reverse);
}

void PrimerEnzymeAlgorithms::ApplyCut(std::size_t siteMark, std::ptrdiff_t offset, std::size_t cutMark)
{
    const SeqCell* ampliconFirst = Mark(ForwardPrimerBegin);
    const std::ptrdiff_t ampliconLength = Mark(ReversePrimerEnd) - ampliconFirst;
    // Offsets from the amplicon start, so no pointer outside it is formed.
    const std::ptrdiff_t cut = (Mark(siteMark) - ampliconFirst) + offset;
    // The cut must fall strictly inside the amplicon, otherwise the mark is null. Example: with an
    // amplicon of 100 cells and the site at offset 40, an offset of 5 gives cell 45. An offset of
    // -40 gives 0 and an offset of 60 gives 100, so both give null.
    SetMark(cutMark, (cut > 0 && cut < ampliconLength) ? ampliconFirst + cut : nullptr);
}

bool PrimerEnzymeAlgorithms::SearchEnzyme(const NucPattern& site, std::int32_t cutPosition)
{
    (this->*enzymeSearch_)(site);
    return CutAtEnzymeSites(cutPosition);
}

bool PrimerEnzymeAlgorithms::CutAtEnzymeSites(std::int32_t cutPosition)
{
    const bool fullHit = parameters_.FullHit;
    // No forward site means no site at all. The cut marks become the amplicon ends under FullHit,
    // or null otherwise.
    if (!Mark(ForwardEnzymeBegin)) {
        SetMark(ForwardEnzymeEnd, nullptr);
        SetMark(ReverseEnzymeBegin, nullptr);
        SetMark(ReverseEnzymeEnd, nullptr);
        SetMark(ForwardCut, fullHit ? Mark(ReversePrimerEnd) : nullptr);
        SetMark(ReverseCut, fullHit ? Mark(ForwardPrimerBegin) : nullptr);
        return false;
    }
    // A lone forward site serves both directions, so both cuts are taken from it.
    if (!Mark(ReverseEnzymeBegin)) {
        SetMark(ReverseEnzymeBegin, Mark(ForwardEnzymeBegin));
        SetMark(ReverseEnzymeEnd, Mark(ForwardEnzymeEnd));
    }
    ApplyCut(ForwardEnzymeBegin, cutPosition, ForwardCut);
    // The cut mirrored onto the other strand.
    ApplyCut(ReverseEnzymeEnd, -static_cast<std::ptrdiff_t>(cutPosition), ReverseCut);
    // This is read before the FullHit fill-in, so the result reports real cuts only, not
    // amplicon-end substitutes.
    const bool cuts = Mark(ForwardCut) || Mark(ReverseCut);
    if (fullHit) {
        if (!Mark(ForwardCut)) SetMark(ForwardCut, Mark(ReversePrimerEnd));
        if (!Mark(ReverseCut)) SetMark(ReverseCut, Mark(ForwardPrimerBegin));
    }
    return cuts;
}
