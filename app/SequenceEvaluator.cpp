/*
 * Runs SequenceEvaluator through one SequenceMatcher, searching each sequence for every forward
 * primer, then every reverse primer, then every enzyme. The matcher's marks point into the
 * sequence last given to SetSequence. Pair and combination match counts go straight into the run
 * statistics, while amplicon and T-RF lengths collect in lengths_ and are applied once per
 * sequence. If no pair passes, the reverse complement gets one more pass, and Route then sends the
 * sequence to an output.
 */
#include "app/SequenceEvaluator.h"

namespace {

using Mark = SequenceMatcher::MarkIndex;

// Counts the cells from first up to last; last must not lie before first.
std::uint32_t Distance(const SeqCell* first, const SeqCell* last) { return static_cast<std::uint32_t>(last - first); }

}  // namespace

SequenceEvaluator::SequenceEvaluator(const RunItems& items, const EvaluationSettings& settings,
                                     SequenceOutputs& outputs, SequenceMatcher& matcher,
                                     RunStatistics& statistics)
    : items_(items), settings_(settings), outputs_(outputs), matcher_(matcher), statistics_(statistics)
{
}

void SequenceEvaluator::EvaluateSequence(NucDNA& working, NucDNA& reverted)
{
    // Shared by both passes, so an enzyme found on either strand counts.
    bool enzymeMatched = false;
    NucDNA* evaluated = &working;
    // The matcher's marks point into the sequence set here, so it is set again before the reverted
    // pass.
    matcher_.SetSequence(working);
    bool pairFound = RunPass(working, enzymeMatched);
    if (!pairFound && settings_.RevertWhenNoMatch) {
        reverted.Revert(working);
        evaluated = &reverted;
        matcher_.SetSequence(reverted);
        pairFound = RunPass(reverted, enzymeMatched);
    }
    // The no-primer reject output gets working, the sequence as read; the other outputs get the
    // strand that was evaluated last.
    Route(working, *evaluated, pairFound, enzymeMatched);
    // Length counts gathered during evaluation are committed here, once per sequence.
    lengths_.Apply();
}

bool SequenceEvaluator::RunPass(NucDNA& sequence, bool& enzymeMatched)
{
    bool pairFound = false;
    for (std::size_t f = 0; f < items_.Forward.size(); ++f) {
        // Reverse primers are searched only after a forward primer matched, each reverse primer in
        // turn.
        if (!matcher_.SearchForwardPrimer(f)) continue;
        for (std::size_t r = 0; r < items_.Reverse.size(); ++r) {
            if (!matcher_.SearchReversePrimer(r)) continue;
            const std::size_t pair = statistics_.PairIndex(f, r);
            // Written before the degeneration check, so the grouped file also holds amplicons
            // whose inner region is rejected below.
            if (outputs_.Grouped != nullptr) {
                sequence.WriteSegment(outputs_.Grouped->Buffer(pair), outputs_.AcceptedFormat,
                                      matcher_.Mark(Mark::ForwardPrimerBegin), matcher_.Mark(Mark::ReversePrimerEnd));
                outputs_.Grouped->Written(pair);
            }
            // Such a pair is neither counted nor makes the pass succeed.
            if (TooDegenerateBetweenPrimers(sequence)) continue;
            EvaluatePair(sequence, f, r, enzymeMatched);
            pairFound = true;
        }
    }
    return pairFound;
}

void SequenceEvaluator::EvaluatePair(NucDNA& sequence, std::size_t f, std::size_t r, bool& enzymeMatched)
{
    const SeqCell* ampliconBegin = matcher_.Mark(Mark::ForwardPrimerBegin);
    const SeqCell* ampliconEnd = matcher_.Mark(Mark::ReversePrimerEnd);
    const std::size_t pair = statistics_.PairIndex(f, r);
    // The pair count is added at once; the amplicon length goes through lengths_ and counts only
    // when Apply runs.
    ++statistics_.PairMatches[pair];
    lengths_.Add(statistics_.AmpliconHistos[pair], Distance(ampliconBegin, ampliconEnd));

    for (std::size_t e = 0; e < items_.Enzymes.size(); ++e) {
        // enzymeMatched is set on a cut site even when neither fragment length below is recorded.
        if (matcher_.SearchEnzyme(e, items_.Enzymes[e].CutPosition)) enzymeMatched = true;
        // The forward T-RF runs from the amplicon start to the forward cut, the reverse T-RF from
        // the reverse cut to the amplicon end. With the amplicon starting at cell 10 and the
        // forward cut at cell 130, the forward T-RF is 120.
        const std::int64_t forward = FragmentLength(sequence, ampliconBegin, matcher_.Mark(Mark::ForwardCut));
        const std::int64_t reverse = FragmentLength(sequence, matcher_.Mark(Mark::ReverseCut), ampliconEnd);
        const std::size_t q = statistics_.PairEnzymeIndex(f, r, e);
        if (forward >= 0) lengths_.Add(statistics_.ForwardFragmentHistos[q], static_cast<unsigned>(forward));
        if (reverse >= 0) lengths_.Add(statistics_.ReverseFragmentHistos[q], static_cast<unsigned>(reverse));
        // A combination counts once per pair and enzyme when at least one of its fragments was
        // recorded.
        if (forward >= 0 || reverse >= 0) ++statistics_.PairEnzymeMatches[q];
    }
}

// The region strictly between the primer sites; empty when they touch or
// when a tolerant look-ahead made them overlap.
bool SequenceEvaluator::TooDegenerateBetweenPrimers(const NucDNA& sequence) const
{
    // A negative limit means no limit.
    if (settings_.MaxDegenerationBetweenPrimers < 0) return false;
    const SeqCell* first = matcher_.Mark(Mark::ForwardPrimerEnd);
    const SeqCell* last = matcher_.Mark(Mark::ReversePrimerBegin);
    // Marks that touch or overlap leave no region to check.
    if (last <= first) return false;
    return sequence.ExcessDegeneration(first, last, settings_.MaxDegenerationBetweenPrimers);
}

std::int64_t SequenceEvaluator::FragmentLength(const NucDNA& sequence, const SeqCell* first,
                                               const SeqCell* last) const
{
    // A null mark gives no fragment.
    if (first == nullptr || last == nullptr) return -1;
    if (settings_.MaxFragmentDegeneration >= 0 &&
        sequence.ExcessDegeneration(first, last, settings_.MaxFragmentDegeneration))
        return -1;
    return last - first;
}

void SequenceEvaluator::Route(NucDNA& working, NucDNA& evaluated, bool pairFound, bool enzymeMatched)
{
    // Accepted when any enzyme cut, or when a pair passed and no enzyme match is required. A
    // passed pair otherwise goes to the no-enzyme rejects, and a sequence with no pair to the
    // no-primer rejects.
    if (enzymeMatched || (pairFound && !settings_.AcceptedRequiresEnzymeMatch)) {
        WriteRoutedSequence(evaluated, outputs_.Accepted, outputs_.AcceptedFormat);
    } else if (pairFound) {
        WriteRoutedSequence(evaluated, outputs_.RejectedNoEnzymes, outputs_.RejectedFormat);
    } else {
        WriteRoutedSequence(working, outputs_.RejectedNoPrimers, outputs_.RejectedFormat);
    }
}

DNA_Out_Format RoutedSequenceFormat(bool dropBlanks)
{
    DNA_Out_Format format;
    format.LineWidth = 80;
    format.LineSeparator = '\n';
    format.DropBlanks = dropBlanks;
    format.Uppercase = false;
    format.NumericBlanks = false;
    return format;
}

void WriteRoutedSequence(NucDNA& sequence, std::ostream* stream, const DNA_Out_Format& format)
{
    if (stream == nullptr) return;
    sequence.SetOutFormat(format);
    // The column is reset so each record's line wrapping starts afresh.
    sequence.SetColumn(0);
    sequence.SetOutputStream(stream);
    sequence.WriteTitleLine(*stream, nullptr, '\t');
    *stream << '\n';
    sequence.Write();
    *stream << '\n';
}
