/*
 * Finds the forward primer site and then the reverse primer site in the sequence, and records each
 * as begin and end marks. Each direction has three variants: exact, mismatch-tolerant, and edit
 * distance with insertions. Forward searches scan from the cell after sequenceBegin_ up to
 * sequenceEnd_. Reverse searches start at the forward primer end mark, so a forward search must
 * have run first and set it. The tolerance variants reject hits that fail the PrimerExactEnd rule
 * and then refine the hit with LookAhead. Every variant returns whether a site was found.
 */
#include "nucleotide/NucDNA_Alg.h"

#include "nucleotide/EditSiteSearch.h"
#include "nucleotide/NucDNA_Search.h"
#include "nucleotide/PrimerExactEnd.h"

bool PrimerEnzymeAlgorithms::SearchForwardPrimer_Exact(const NucPattern& primer)
{
    // The range starts one cell past sequenceBegin_, so the cell it points to is never part of a
    // hit.
    const SeqCell* firstLetter = sequenceBegin_ ? sequenceBegin_ + 1 : nullptr;
    Site site;
    NucDNA_SearchForward(primer.PatternBegin, primer.PatternEnd, firstLetter, sequenceEnd_, site.first, site.last);
    SetSite(ForwardPrimerBegin, ForwardPrimerEnd, site);
    return site.first != nullptr;
}

// A candidate whose 3' end breaks the rule is passed over as one with too
// many mismatches would be: the search resumes at the next start.
bool PrimerEnzymeAlgorithms::SearchForwardPrimer_Tolerance(const NucPattern& primer)
{
    const PrimerExactEnd exactEnd = ForwardPrimerExactEnd(parameters_);
    const auto tolerance = static_cast<std::uint32_t>(parameters_.PrimerMismatches);
    const SeqCell* from = sequenceBegin_ ? sequenceBegin_ + 1 : nullptr;
    Site site;
    // Each rejected hit restarts the scan one cell after its start, so the loop ends at the
    // leftmost start that is within tolerance and passes the end rule, or at none.
    for (;;) {
        site.distance = NucDNA_SearchForward(tolerance, primer.PatternBegin, primer.PatternEnd, from, sequenceEnd_,
                                             site.first, site.last);
        if (!site.first || exactEnd.HoldsAt(primer.PatternBegin, primer.PatternEnd, site.first)) break;
        from = site.first + 1;
    }
    if (site.first) {
        const std::int32_t steps = EffectiveLookAhead(parameters_.PrimerLookAhead, primer.PatternLength());
        LookAhead<false>(primer, steps, sequenceEnd_, exactEnd, site);
    }
    SetSite(ForwardPrimerBegin, ForwardPrimerEnd, site);
    return site.first != nullptr;
}

bool PrimerEnzymeAlgorithms::SearchForwardPrimer_Insertions(const NucPattern& primer)
{
    const SeqCell* firstLetter = sequenceBegin_ ? sequenceBegin_ + 1 : nullptr;
    const std::int32_t steps = EffectiveLookAhead(parameters_.PrimerLookAhead, primer.PatternLength());
    const EditSite found = EditSiteSearch(parameters_, primer, steps).Forward(firstLetter, sequenceEnd_);
    SetSite(ForwardPrimerBegin, ForwardPrimerEnd, {found.First, found.Last, found.Distance});
    return found.First != nullptr;
}

bool PrimerEnzymeAlgorithms::SearchReversePrimer_Exact(const NucPattern& primer)
{
    Site site;
    // The scan takes the last exact occurrence between the forward primer end and sequenceEnd_.
    NucDNA_SearchReverse(primer.PatternBegin, primer.PatternEnd, Mark(ForwardPrimerEnd), sequenceEnd_, site.first,
                         site.last);
    SetSite(ReversePrimerBegin, ReversePrimerEnd, site);
    return site.first != nullptr;
}

bool PrimerEnzymeAlgorithms::SearchReversePrimer_Tolerance(const NucPattern& primer)
{
    const PrimerExactEnd exactEnd = ReversePrimerExactEnd(parameters_);
    const auto tolerance = static_cast<std::uint32_t>(parameters_.PrimerMismatches);
    const SeqCell* to = sequenceEnd_;
    Site site;
    // Setting the range end to one before the rejected hit's end makes the last candidate start
    // one cell left of the rejected start. The loop therefore ends at the rightmost acceptable
    // start.
    for (;;) {
        site.distance = NucDNA_SearchReverse(tolerance, primer.PatternBegin, primer.PatternEnd, Mark(ForwardPrimerEnd),
                                             to, site.first, site.last);
        if (!site.first || exactEnd.HoldsAt(primer.PatternBegin, primer.PatternEnd, site.first)) break;
        to = site.last - 1;  // the next candidate starts one cell further left
    }
    if (site.first) {
        // Bounded by the forward site's first cell, not its end: the two
        // primer sites may overlap.
        const std::int32_t steps = EffectiveLookAhead(parameters_.PrimerLookAhead, primer.PatternLength());
        LookAhead<true>(primer, steps, Mark(ForwardPrimerBegin), exactEnd, site);
    }
    SetSite(ReversePrimerBegin, ReversePrimerEnd, site);
    return site.first != nullptr;
}

bool PrimerEnzymeAlgorithms::SearchReversePrimer_Insertions(const NucPattern& primer)
{
    const std::int32_t steps = EffectiveLookAhead(parameters_.PrimerLookAhead, primer.PatternLength());
    // The range is the same as in the exact reverse search. The forward begin mark is passed as a
    // further bound, just as the tolerance variant passes it to its look-ahead.
    const EditSite found = EditSiteSearch(parameters_, primer, steps)
                               .Reverse(Mark(ForwardPrimerEnd), sequenceEnd_, Mark(ForwardPrimerBegin));
    SetSite(ReversePrimerBegin, ReversePrimerEnd, {found.First, found.Last, found.Distance});
    return found.First != nullptr;
}
