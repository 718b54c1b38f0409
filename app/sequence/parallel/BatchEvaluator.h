#pragma once
// One worker's evaluation: its own matcher (the matchers keep per-sequence
// state and scratch memory, so threads never share one) and the evaluator
// over it, applied to every record of a batch.

#include "app/sequence/SequenceEvaluator.h"
#include "app/sequence/parallel/RecordBatch.h"
#include "nucleotide/PrimerEnzymeParameters.h"
#include "nucleotide/SequenceMatcher.h"

class BatchEvaluator {
public:
    // The items must outlive the evaluator.
    BatchEvaluator(const PrimerEnzymeParameters& parameters, const RunItems& items,
                   const EvaluationSettings& settings, SequenceMatcher::Engine engine);
    BatchEvaluator(const BatchEvaluator&) = delete;
    BatchEvaluator& operator=(const BatchEvaluator&) = delete;

    // Fills the result of every record of `batch`.
    void Process(RecordBatch& batch);

private:
    SequenceMatcher matcher_;
    SequenceEvaluator evaluator_;  // searches with matcher_
};
