/*
 * Helpers for tests that run single sequences through the evaluation pipeline with the reference
 * matching engine. Letters builds a synthetic sequence with sites placed at 1-based positions.
 * ReverseComplement and Wrap prepare strands and FASTA text, and MakeForward, MakeReverse and
 * MakeEnzyme build compiled items. EvaluationBench::Evaluate sends each FASTA record through the
 * evaluator, the tally and the commit in that order, keeping one tally and matcher across calls.
 * LetterOf turns a matcher mark back into a letter offset within the last record.
 */
#include "EvaluationBench.h"

#include "app/sequence/MatchingEngine.h"

#include <gtest/gtest.h>

#include <functional>

// The background alternates C and A from the first letter, so a length of 5 gives "CACAC".
Letters::Letters(std::size_t length) : text_(length, 'A')
{
    for (std::size_t i = 0; i < length; i += 2) text_[i] = 'C';
}

// `letter` is 1-based and the text overwrites letters from there on. Calls chain, as in
// WorkedExample, and later calls overwrite earlier ones where they overlap.
Letters& Letters::Put(std::size_t letter, const std::string& text)
{
    text_.replace(letter - 1, text.size(), text);
    return *this;
}

// Complements A, C, G, T, their lowercase forms, and the ambiguity pairs R/Y and M/K. Any other
// letter is reversed without being changed.
std::string ReverseComplement(const std::string& text)
{
    std::string result(text.rbegin(), text.rend());
    for (char& c : result) {
        switch (c) {
        case 'A': c = 'T'; break;
        case 'T': c = 'A'; break;
        case 'C': c = 'G'; break;
        case 'G': c = 'C'; break;
        case 'R': c = 'Y'; break;
        case 'Y': c = 'R'; break;
        case 'M': c = 'K'; break;
        case 'K': c = 'M'; break;
        case 'a': c = 't'; break;
        case 't': c = 'a'; break;
        case 'c': c = 'g'; break;
        case 'g': c = 'c'; break;
        default: break;
        }
    }
    return result;
}

// Joins pieces of `width` letters with '\n' and adds no trailing newline, so 10 letters at width 4
// give lines of 4, 4 and 2.
std::string Wrap(const std::string& text, std::size_t width)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); i += width) {
        if (i != 0) result += '\n';
        result += text.substr(i, width);
    }
    return result;
}

// 520 letters, with the forward site at letter 11, the EcoRI site at 111 and the reverse site at
// 491, all counted from 1.
Letters WorkedExample()
{
    Letters letters(520);
    letters.Put(11, ForwardSite).Put(111, EcoRISite).Put(491, ReverseSite);
    return letters;
}

namespace {

// A pattern that fails Assign or MakePattern records a non-fatal failure, and the item is still
// returned.
template <typename Item>
Item MakeItem(const std::string& name, const std::string& pattern)
{
    Item item;
    EXPECT_TRUE(item.Assign(name, pattern)) << pattern;
    EXPECT_TRUE(item.MakePattern(4, false, false)) << pattern;
    return item;
}

}  // namespace

ForwardPrimer MakeForward(const std::string& name, const std::string& pattern)
{
    return MakeItem<ForwardPrimer>(name, pattern);
}

ReversePrimer MakeReverse(const std::string& name, const std::string& pattern)
{
    return MakeItem<ReversePrimer>(name, pattern);
}

Enzyme MakeEnzyme(const std::string& name, const std::string& pattern) { return MakeItem<Enzyme>(name, pattern); }

// Gives "value:count " for each bin in ForEachCount's order, with a trailing space after every
// entry.
std::string Bins(const LengthHisto& histo)
{
    std::ostringstream out;
    histo.ForEachCount([&](std::uint32_t v, std::uint32_t count) { out << v << ':' << count << ' '; });
    return out.str();
}

void EvaluationBench::Evaluate(const std::string& fasta)
{
    // The tally and matcher are built on the first call only, from the item lists as they stand
    // then. Later calls reuse them, and ordinal_ keeps counting across batches.
    if (!tally_) {
        tally_ = std::make_unique<SequenceTally>(TallySettings{Forward.size(), Reverse.size(), Enzymes.size()});
        matcher_.emplace(MakeSequenceMatcher(Parameters, RunItems{Forward, Reverse, Enzymes},
                                             SequenceMatcher::Engine::Reference));
    }
    // The outputs are reassigned on every call, so routing flags changed between calls take
    // effect.
    outputs_.Accepted = AcceptedWanted ? &Accepted : nullptr;
    outputs_.RejectedNoPrimers = &RejectedNoPrimers;
    outputs_.RejectedNoEnzymes = &RejectedNoEnzymes;
    outputs_.AcceptedFormat = RoutedSequenceFormat(DropBlanksFromAccepted);
    outputs_.RejectedFormat = RoutedSequenceFormat(DropBlanksFromRejected);
    outputs_.Grouped = Grouped;
    SequenceEvaluator evaluator(RunItems{Forward, Reverse, Enzymes}, Settings, *matcher_);
    SequenceCommit commit(outputs_, Reverse.size());

    std::istringstream input(fasta);
    FastaReader reader;
    reader.SetInputStream(&input);
    while (input.good()) {
        ASSERT_TRUE(reader.Read(working_)) << fasta;
        // Empty records are skipped before evaluation, so they take no ordinal.
        if (working_.LetterCount() == 0) continue;
        evaluator.Evaluate(working_, result_);
        tally_->Count(working_, result_, ordinal_++);
        commit.Commit(working_, result_);
    }
}

std::ptrdiff_t EvaluationBench::LetterOf(std::size_t mark) const
{
    const SeqCell* position = matcher_ ? matcher_->Mark(mark) : nullptr;
    if (position == nullptr) return 0;
    // std::less_equal gives a total order even for pointers into different buffers, so the working
    // and reverted copies can both be tested.
    const std::less_equal<const SeqCell*> notAfter;
    const bool inWorking = notAfter(working_.SequenceBegin(), position) && notAfter(position, working_.SequenceEnd());
    return position - (inWorking ? working_.SequenceBegin() : result_.Reverted.SequenceBegin());
}
