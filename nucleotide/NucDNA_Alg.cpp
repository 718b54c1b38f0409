/*
 * Sets up PrimerEnzymeAlgorithms. It refuses unbounded settings, picks each search variant once
 * per parameter set as a member pointer, and labels the marks. SetSequence only stores the bounds.
 * It also provides the look-ahead that moves a tolerant site to a start with fewer mismatches, and
 * the conversion of a look-ahead setting into a step count.
 */
#include "nucleotide/NucDNA_Alg.h"

#include "nucleotide/NucDNA_Search.h"
#include "util/RunError.h"

namespace {

// The run corrects its settings when it reads them; settings that would
// leave a search unbounded can only come from a caller's mistake.
void RefuseUnusable(const PrimerEnzymeParameters& p)
{
    // Edit costs matter only with Levenshtein matching, where a cost of 0 would make edits free.
    const bool costsUsable = !p.Levenshtein || (p.InsertionCost > 0 && p.DeletionCost > 0 && p.WrongCodeCost > 0);
    if (p.PrimerMismatches >= 0 && p.EnzymeMismatches >= 0 && costsUsable) return;
    throw RunError("Internal error: unusable matching settings (a negative tolerance or an edit cost below 1). "
                   "Please report the issue to the authors.");
}

}  // namespace

PrimerEnzymeAlgorithms::PrimerEnzymeAlgorithms() { Helper_Construct(); }

void PrimerEnzymeAlgorithms::Helper_Construct()
{
    // Annotations fills marks 0 to 15. Mark 16 gets its own text, and every position starts null.
    for (std::size_t i = 0; i < Annotations.size(); ++i) marks_[i] = {nullptr, Annotations[i]};
    marks_[ErrorMark] = {nullptr, "(error)"};
}

void PrimerEnzymeAlgorithms::AssociateParameters(const PrimerEnzymeParameters& parameters)
{
    RefuseUnusable(parameters);
    parameters_ = parameters;
    const PrimerEnzymeParameters& p = parameters_;
    // Levenshtein wins over a mismatch tolerance. The exact variants serve a tolerance of 0.
    if (p.Levenshtein) {
        forwardPrimerSearch_ = &PrimerEnzymeAlgorithms::SearchForwardPrimer_Insertions;
        reversePrimerSearch_ = &PrimerEnzymeAlgorithms::SearchReversePrimer_Insertions;
    } else if (p.PrimerMismatches > 0) {
        forwardPrimerSearch_ = &PrimerEnzymeAlgorithms::SearchForwardPrimer_Tolerance;
        reversePrimerSearch_ = &PrimerEnzymeAlgorithms::SearchReversePrimer_Tolerance;
    } else {
        forwardPrimerSearch_ = &PrimerEnzymeAlgorithms::SearchForwardPrimer_Exact;
        reversePrimerSearch_ = &PrimerEnzymeAlgorithms::SearchReversePrimer_Exact;
    }
    // The enzyme variant is chosen apart from the primers, by its own tolerance only.
    enzymeSearch_ = p.EnzymeMismatches > 0 ? &PrimerEnzymeAlgorithms::SearchEnzyme_Tolerance
                                           : &PrimerEnzymeAlgorithms::SearchEnzyme_Exact;
}

void PrimerEnzymeAlgorithms::SetSequence(const SeqCell* sequenceBegin, const SeqCell* sequenceEnd)
{
    sequenceBegin_ = sequenceBegin;
    sequenceEnd_ = sequenceEnd;
}

void PrimerEnzymeAlgorithms::Clear()
{
    for (NucDNA_AnnotatedMark& mark : marks_) mark.Position = nullptr;
}

void PrimerEnzymeAlgorithms::SetSite(std::size_t beginMark, std::size_t endMark, const Site& site)
{
    marks_[beginMark].Position = site.first;
    // An unfound site leaves both marks null, never an end mark without its begin mark.
    marks_[endMark].Position = site.first ? site.last : nullptr;
}

// Each candidate window holds exactly one start, so a forward search of it
// answers for either direction.
template <bool Backward>
void PrimerEnzymeAlgorithms::LookAhead(const NucPattern& pattern, std::int32_t steps, const SeqCell* bound,
                                       const PrimerExactEnd& exactEnd, Site& site)
{
    const Site start = site;
    // Going forward, room is measured from the site's end; going backward, from its start. Either
    // way no shifted window crosses the bound.
    const std::int64_t room = Backward ? start.first - bound : bound - start.last;
    // Each search allows one mismatch fewer than the best so far, so only a strictly better site
    // is taken. For a site with 2 mismatches, shift 1 is searched with tolerance 1, and if it is
    // taken, shift 2 is searched with tolerance 0. Shifts are counted from the original start. The
    // loop stops once a site with 0 mismatches is found.
    for (std::int64_t k = 1; k <= steps && k <= room && site.distance > 0; ++k) {
        const std::int64_t shift = Backward ? -k : k;
        Site candidate;
        candidate.distance = NucDNA_SearchForward(site.distance - 1, pattern.PatternBegin, pattern.PatternEnd,
                                                  start.first + shift, start.last + shift, candidate.first,
                                                  candidate.last);
        // A better candidate whose 3' end fails the exact-end test is passed over, and the current
        // site stays.
        if (candidate.first && exactEnd.HoldsAt(pattern.PatternBegin, pattern.PatternEnd, candidate.first))
            site = candidate;
    }
}

// The template is defined in this file, so both directions are instantiated here for callers
// elsewhere.
template void PrimerEnzymeAlgorithms::LookAhead<false>(const NucPattern&, std::int32_t, const SeqCell*,
                                                       const PrimerExactEnd&, Site&);
template void PrimerEnzymeAlgorithms::LookAhead<true>(const NucPattern&, std::int32_t, const SeqCell*,
                                                      const PrimerExactEnd&, Site&);

std::int32_t EffectiveLookAhead(std::int32_t lookAhead, std::size_t patternLength)
{
    // For a pattern of 20 cells: -1 gives 20, -2 gives 19, and -25 gives -4, clamped to 0.
    if (lookAhead >= 0) return lookAhead;
    const std::int64_t steps = static_cast<std::int64_t>(patternLength) + 1 + lookAhead;
    return steps > 0 ? static_cast<std::int32_t>(steps) : 0;
}
