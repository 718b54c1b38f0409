/*
 * Evaluates one record against every forward and reverse primer pair and, inside each counted
 * amplicon, against every enzyme, storing amplicons, T-RF lengths and optional mismatch positions
 * in a SequenceResult. The matcher has state: SetSequence fixes the strand it searches, and each
 * Search call sets marks that Mark() then reads. So FoundAmplicon and EvaluateEnzymes must run
 * right after the searches that set those marks. Evaluate tries the record as read, and its
 * reverse complement only when no counted pair was found, then chooses the route.
 */
#include "app/sequence/SequenceEvaluator.h"

namespace {

using Mark = SequenceMatcher::MarkIndex;

// Narrows a cell count to 32 bits; used for offsets and lengths within one record.
std::uint32_t Distance(const SeqCell* first, const SeqCell* last) { return static_cast<std::uint32_t>(last - first); }

}  // namespace

SequenceEvaluator::SequenceEvaluator(const RunItems& items, const EvaluationSettings& settings,
                                     SequenceMatcher& matcher)
    : items_(items), settings_(settings), matcher_(matcher)
{
}

void SequenceEvaluator::Evaluate(const NucDNA& record, SequenceResult& result)
{
    // Clearing first leaves only this record's amplicons and fragments in a reused result.
    result.Clear();
    bool enzymeMatched = false;
    matcher_.SetSequence(record);
    bool pairFound = RunPass(record, Orientation::AsRead, result, enzymeMatched);
    if (!pairFound && settings_.RevertWhenNoMatch) {
        // The reverse complement is kept in the result so the commit can write that strand.
        // Uncounted amplicons from the first pass stay in Amplicons, ahead of the second pass's.
        result.Reverted.Revert(record);
        result.Evaluated = Orientation::ReverseComplement;
        // The matcher must be pointed at the new strand before the second pass, since its marks
        // point into the sequence it was given.
        matcher_.SetSequence(result.Reverted);
        pairFound = RunPass(result.Reverted, Orientation::ReverseComplement, result, enzymeMatched);
    }
    result.Route = RouteOf(pairFound, enzymeMatched);
}

bool SequenceEvaluator::RunPass(const NucDNA& sequence, Orientation strand, SequenceResult& result,
                                bool& enzymeMatched)
{
    bool pairFound = false;
    for (std::size_t f = 0; f < items_.Forward.size(); ++f) {
        if (!matcher_.SearchForwardPrimer(f)) continue;
        // Read right after the forward search and kept for every reverse primer of this forward
        // primer.
        const std::uint32_t forwardMismatches = matcher_.ForwardPrimerDistance(f);
        for (std::size_t r = 0; r < items_.Reverse.size(); ++r) {
            if (!matcher_.SearchReversePrimer(r)) continue;
            const AmpliconResult amplicon = FoundAmplicon(sequence, strand, f, r, forwardMismatches);
            // An amplicon outside the length limits is never recorded, so it is neither written
            // nor counted, and it does not set pairFound.
            if (!LengthAllowed(amplicon.Length)) continue;
            result.Amplicons.push_back(amplicon);
            // An amplicon too degenerate between its primers is kept for the grouped files but
            // gets no fragments and does not count as a found pair.
            if (!result.Amplicons.back().Counted) continue;
            if (settings_.MismatchPositions) NoteMismatchPositions(f, r, result);
            // Each counted amplicon then appends one fragment per enzyme, so its fragment for
            // enzyme e sits at FirstFragment+e; with 3 enzymes, the second counted amplicon starts
            // at 3.
            result.Amplicons.back().FirstFragment = static_cast<std::uint32_t>(result.Fragments.size());
            EvaluateEnzymes(sequence, result, enzymeMatched);
            pairFound = true;
        }
    }
    return pairFound;
}

AmpliconResult SequenceEvaluator::FoundAmplicon(const NucDNA& sequence, Orientation strand, std::size_t f,
                                                std::size_t r, std::uint32_t forwardMismatches)
{
    AmpliconResult amplicon;
    amplicon.Forward = static_cast<std::uint32_t>(f);
    amplicon.Reverse = static_cast<std::uint32_t>(r);
    amplicon.Strand = strand;
    amplicon.Counted = !TooDegenerateBetweenPrimers(sequence);
    const SeqCell* firstLetter = sequence.SequenceBegin() + 1;
    // Begin is measured from the first letter. Length runs from the forward primer's start to the
    // reverse primer's end, so it includes both primers.
    amplicon.Begin = Distance(firstLetter, matcher_.Mark(Mark::ForwardPrimerBegin));
    amplicon.Length = Distance(matcher_.Mark(Mark::ForwardPrimerBegin), matcher_.Mark(Mark::ReversePrimerEnd));
    amplicon.ForwardMismatches = forwardMismatches;
    amplicon.ReverseMismatches = matcher_.ReversePrimerDistance(r);
    return amplicon;
}

void SequenceEvaluator::EvaluateEnzymes(const NucDNA& sequence, SequenceResult& result, bool& enzymeMatched)
{
    const SeqCell* ampliconBegin = matcher_.Mark(Mark::ForwardPrimerBegin);
    const SeqCell* ampliconEnd = matcher_.Mark(Mark::ReversePrimerEnd);
    for (std::size_t e = 0; e < items_.Enzymes.size(); ++e) {
        // A fragment entry is pushed even when the enzyme finds no site, which keeps exactly one
        // entry per enzyme.
        if (matcher_.SearchEnzyme(e, items_.Enzymes[e].CutPosition)) enzymeMatched = true;
        FragmentResult fragments;
        // The forward T-RF runs from the amplicon start to the forward cut; the reverse T-RF runs
        // from the reverse cut to the amplicon end.
        fragments.Forward = FragmentLength(sequence, ampliconBegin, matcher_.Mark(Mark::ForwardCut));
        fragments.Reverse = FragmentLength(sequence, matcher_.Mark(Mark::ReverseCut), ampliconEnd);
        result.Fragments.push_back(fragments);
    }
}

// The region strictly between the primer sites; empty when they touch or
// when a tolerant look-ahead made them overlap.
bool SequenceEvaluator::TooDegenerateBetweenPrimers(const NucDNA& sequence) const
{
    if (settings_.MaxDegenerationBetweenPrimers < 0) return false;
    const SeqCell* first = matcher_.Mark(Mark::ForwardPrimerEnd);
    const SeqCell* last = matcher_.Mark(Mark::ReversePrimerBegin);
    if (last <= first) return false;
    return sequence.ExcessDegeneration(first, last, settings_.MaxDegenerationBetweenPrimers);
}

// The length the amplicon histogram counts, so a limited run counts exactly
// the part of an unlimited run's histogram inside the limits.
bool SequenceEvaluator::LengthAllowed(std::uint32_t length) const
{
    // Both limits are inclusive. With min 100 and max 500, 99 and 501 are refused, while 100 and
    // 500 are kept.
    if (length < settings_.MinAmpliconLength) return false;
    return settings_.MaxAmpliconLength == 0 || length <= settings_.MaxAmpliconLength;
}

void SequenceEvaluator::NoteMismatchPositions(std::size_t f, std::size_t r, SequenceResult& result)
{
    AmpliconResult& amplicon = result.Amplicons.back();
    // Positions go into one shared list: forward positions first, then reverse ones. FirstPosition
    // 7, ForwardPositions 2 and ReversePositions 1 put the forward positions at 7 and 8 and the
    // reverse one at 9. positions_ is reused as scratch between calls.
    amplicon.FirstPosition = static_cast<std::uint32_t>(result.MismatchPositions.size());
    matcher_.ForwardMismatchPositions(f, positions_);
    result.MismatchPositions.insert(result.MismatchPositions.end(), positions_.begin(), positions_.end());
    amplicon.ForwardPositions = static_cast<std::uint32_t>(positions_.size());
    matcher_.ReverseMismatchPositions(r, positions_);
    result.MismatchPositions.insert(result.MismatchPositions.end(), positions_.begin(), positions_.end());
    amplicon.ReversePositions = static_cast<std::uint32_t>(positions_.size());
}

std::int64_t SequenceEvaluator::FragmentLength(const NucDNA& sequence, const SeqCell* first,
                                               const SeqCell* last) const
{
    // A missing mark, or a fragment whose degeneration exceeds the limit, gives NoFragment instead
    // of a length.
    if (first == nullptr || last == nullptr) return FragmentResult::NoFragment;
    if (settings_.MaxFragmentDegeneration >= 0 &&
        sequence.ExcessDegeneration(first, last, settings_.MaxFragmentDegeneration))
        return FragmentResult::NoFragment;
    return last - first;
}

SequenceRoute SequenceEvaluator::RouteOf(bool pairFound, bool enzymeMatched) const
{
    // Enzymes are searched only inside counted amplicons, so enzymeMatched implies pairFound. A
    // pair without any enzyme match is accepted only when AcceptedRequiresEnzymeMatch is off.
    if (enzymeMatched || (pairFound && !settings_.AcceptedRequiresEnzymeMatch)) return SequenceRoute::Accepted;
    return pairFound ? SequenceRoute::RejectedNoEnzymes : SequenceRoute::RejectedNoPrimers;
}
