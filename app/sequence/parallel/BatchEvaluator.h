#pragma once
// One worker's evaluation: its own matcher (the matchers keep per-sequence
// state and scratch memory, so threads never share one), the evaluator
// over it, applied to every record of a batch, and its own tally of what
// it evaluated, added to the others' once the loop is over.

#include "app/sequence/SequenceEvaluator.h"
#include "app/sequence/SequenceTally.h"
#include "app/sequence/parallel/RecordBatch.h"
#include "nucleotide/PrimerEnzymeParameters.h"
#include "nucleotide/SequenceMatcher.h"

class BatchEvaluator {
public:
    // The items must outlive the evaluator.
    BatchEvaluator(const PrimerEnzymeParameters& parameters, const RunItems& items,
                   const EvaluationSettings& settings, SequenceMatcher::Engine engine,
                   const TallySettings& tally);
    BatchEvaluator(const BatchEvaluator&) = delete;
    BatchEvaluator& operator=(const BatchEvaluator&) = delete;

    // Fills the result of every record of `batch` and counts it.
    void Process(RecordBatch& batch);
    // What this worker counted; read only once no batch is in flight.
    SequenceTally& Tally() { return tally_; }

private:
    SequenceMatcher matcher_;
    SequenceEvaluator evaluator_;  // searches with matcher_
    SequenceTally tally_;
};
