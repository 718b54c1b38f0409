#pragma once
// Evaluates every primer pair and enzyme on one sequence and retries the
// reverse complement once when no pair matched. Evaluation only reads: what
// it finds goes into a SequenceResult, which SequenceCommit alone turns into
// counts and written sequences.

#include "app/sequence/SequenceResult.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/SequenceMatcher.h"
#include "patterns/PrimerEnzyme.h"

#include <cstdint>
#include <vector>

struct EvaluationSettings {
    std::int32_t MaxDegenerationBetweenPrimers = -1;  // negative: no limit
    std::int32_t MaxFragmentDegeneration = -1;        // negative: no limit
    bool RevertWhenNoMatch = true;
    bool AcceptedRequiresEnzymeMatch = true;
    // Amplicon lengths in letters a pair may give; 0: no limit. A pair
    // whose amplicon lies outside does not match the sequence.
    std::uint32_t MinAmpliconLength = 0;
    std::uint32_t MaxAmpliconLength = 0;
    // Note where each counted amplicon's primer sites differ from their
    // primers (the sequence table's columns); off, nothing is computed.
    bool MismatchPositions = false;
};

struct RunItems {
    const std::vector<ForwardPrimer>& Forward;
    const std::vector<ReversePrimer>& Reverse;
    const std::vector<Enzyme>& Enzymes;
};

class SequenceEvaluator {
public:
    // Keeps references to the items and the matcher; both must outlive the
    // evaluator. `matcher` searches the same items, in the same order, and
    // is this evaluator's own: one evaluator per thread.
    SequenceEvaluator(const RunItems& items, const EvaluationSettings& settings, SequenceMatcher& matcher);

    // `record` holds at least one letter. `result` is overwritten; reusing
    // one result for every record keeps its buffers' capacity.
    void Evaluate(const NucDNA& record, SequenceResult& result);

private:
    // One pass over every primer pair and enzyme; true when a pair was counted.
    bool RunPass(const NucDNA& sequence, Orientation strand, SequenceResult& result, bool& enzymeMatched);
    AmpliconResult FoundAmplicon(const NucDNA& sequence, Orientation strand, std::size_t f, std::size_t r,
                                 std::uint32_t forwardMismatches);
    void EvaluateEnzymes(const NucDNA& sequence, SequenceResult& result, bool& enzymeMatched);
    bool TooDegenerateBetweenPrimers(const NucDNA& sequence) const;
    bool LengthAllowed(std::uint32_t length) const;
    void NoteMismatchPositions(std::size_t f, std::size_t r, SequenceResult& result);
    // A T-RF length from [first, last), or FragmentResult::NoFragment.
    std::int64_t FragmentLength(const NucDNA& sequence, const SeqCell* first, const SeqCell* last) const;
    SequenceRoute RouteOf(bool pairFound, bool enzymeMatched) const;

    RunItems items_;
    EvaluationSettings settings_;
    SequenceMatcher& matcher_;
    std::vector<std::uint32_t> positions_;  // scratch of NoteMismatchPositions
};
