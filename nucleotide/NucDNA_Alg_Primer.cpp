#include "nucleotide/NucDNA_Alg.h"

#include "nucleotide/NucDNA_Levenshtein.h"
#include "nucleotide/NucDNA_Search.h"

namespace {

struct EditCosts {
    std::uint32_t maxDistance;
    std::uint32_t insertion;
    std::uint32_t deletion;
    std::uint32_t wrongCode;
};

EditCosts CostsOf(const PrimerEnzymeParameters& p)
{
    return {static_cast<std::uint32_t>(p.PrimerMismatches), static_cast<std::uint32_t>(p.InsertionCost),
            static_cast<std::uint32_t>(p.DeletionCost), static_cast<std::uint32_t>(p.WrongCodeCost)};
}

bool Acceptable(std::uint32_t distance, std::uint32_t maxDistance)
{
    return distance != NucDNA_LevenshteinFailure && distance <= maxDistance;
}

}  // namespace

bool PrimerEnzymeAlgorithms::SearchForwardPrimer_Exact(const NucPattern& primer)
{
    const SeqCell* firstLetter = sequenceBegin_ ? sequenceBegin_ + 1 : nullptr;
    Site site;
    NucDNA_SearchForward(primer.PatternBegin, primer.PatternEnd, firstLetter, sequenceEnd_, site.first, site.last);
    SetSite(ForwardPrimerBegin, ForwardPrimerEnd, site);
    return site.first != nullptr;
}

bool PrimerEnzymeAlgorithms::SearchForwardPrimer_Tolerance(const NucPattern& primer)
{
    const SeqCell* firstLetter = sequenceBegin_ ? sequenceBegin_ + 1 : nullptr;
    Site site;
    site.distance = NucDNA_SearchForward(static_cast<std::uint32_t>(parameters_.PrimerMismatches), primer.PatternBegin,
                                         primer.PatternEnd, firstLetter, sequenceEnd_, site.first, site.last);
    if (site.first) {
        const std::int32_t steps = EffectiveLookAhead(parameters_.PrimerLookAhead, primer.PatternLength());
        LookAheadForward(primer, steps, sequenceEnd_, site);
    }
    SetSite(ForwardPrimerBegin, ForwardPrimerEnd, site);
    return site.first != nullptr;
}

bool PrimerEnzymeAlgorithms::SearchForwardPrimer_Insertions(const NucPattern& primer)
{
    const SeqCell* firstLetter = sequenceBegin_ ? sequenceBegin_ + 1 : nullptr;
    const EditCosts c = CostsOf(parameters_);
    Site site;
    site.distance = NucDNA_SearchForward(c.maxDistance, c.insertion, c.deletion, c.wrongCode, primer.PatternBegin,
                                         primer.PatternEnd, firstLetter, sequenceEnd_, site.first, site.last);
    if (site.first) {
        const Site start = site;
        const std::int32_t steps = EffectiveLookAhead(parameters_.PrimerLookAhead, primer.PatternLength());
        for (std::int64_t k = 1; k <= steps && site.distance > 0; ++k) {
            if (sequenceEnd_ - start.first < k) break;
            const SeqCell* end = nullptr;
            const std::uint32_t d = NucDNA_ForwardAdaptiveLevenshteinDistance(
                site.distance - 1, c.insertion, c.deletion, c.wrongCode, primer.PatternBegin, primer.PatternEnd,
                start.first + k, sequenceEnd_, end);
            if (Acceptable(d, site.distance - 1)) site = {start.first + k, end, d};
        }
    }
    SetSite(ForwardPrimerBegin, ForwardPrimerEnd, site);
    return site.first != nullptr;
}

bool PrimerEnzymeAlgorithms::SearchReversePrimer_Exact(const NucPattern& primer)
{
    Site site;
    NucDNA_SearchReverse(primer.PatternBegin, primer.PatternEnd, Mark(ForwardPrimerEnd), sequenceEnd_, site.first,
                         site.last);
    SetSite(ReversePrimerBegin, ReversePrimerEnd, site);
    return site.first != nullptr;
}

bool PrimerEnzymeAlgorithms::SearchReversePrimer_Tolerance(const NucPattern& primer)
{
    Site site;
    site.distance = NucDNA_SearchReverse(static_cast<std::uint32_t>(parameters_.PrimerMismatches), primer.PatternBegin,
                                         primer.PatternEnd, Mark(ForwardPrimerEnd), sequenceEnd_, site.first, site.last);
    if (site.first) {
        // Bounded by the forward site's first cell, not its end: the two
        // primer sites may overlap.
        const std::int32_t steps = EffectiveLookAhead(parameters_.PrimerLookAhead, primer.PatternLength());
        LookAheadReverse(primer, steps, Mark(ForwardPrimerBegin), site);
    }
    SetSite(ReversePrimerBegin, ReversePrimerEnd, site);
    return site.first != nullptr;
}

bool PrimerEnzymeAlgorithms::SearchReversePrimer_Insertions(const NucPattern& primer)
{
    const SeqCell* rangeFirst = Mark(ForwardPrimerEnd);
    const EditCosts c = CostsOf(parameters_);
    Site site;
    site.distance = NucDNA_SearchReverse(c.maxDistance, c.insertion, c.deletion, c.wrongCode, primer.PatternBegin,
                                         primer.PatternEnd, rangeFirst, sequenceEnd_, site.first, site.last);
    if (site.first) {
        const Site start = site;
        const std::int32_t steps = EffectiveLookAhead(parameters_.PrimerLookAhead, primer.PatternLength());
        for (std::int64_t k = 1; k <= steps && site.distance > 0; ++k) {
            if (start.last - rangeFirst < k) break;
            const SeqCell* begin = nullptr;
            const std::uint32_t d = NucDNA_ReverseAdaptiveLevenshteinDistance(
                site.distance - 1, c.insertion, c.deletion, c.wrongCode, primer.PatternBegin, primer.PatternEnd,
                rangeFirst, start.last - k, begin);
            if (!Acceptable(d, site.distance - 1)) continue;
            if (begin < Mark(ForwardPrimerBegin)) break;
            site = {begin, start.last - k, d};
        }
    }
    SetSite(ReversePrimerBegin, ReversePrimerEnd, site);
    return site.first != nullptr;
}
