/*
 * One worker's construction and its loop over a batch: each record is evaluated into its result,
 * and that filled result is then counted.
 */
#include "app/sequence/parallel/BatchEvaluator.h"

#include "app/sequence/MatchingEngine.h"

// matcher_ is declared before evaluator_, so the matcher exists when the evaluator is handed it.
BatchEvaluator::BatchEvaluator(const PrimerEnzymeParameters& parameters, const RunItems& items,
                               const EvaluationSettings& settings, SequenceMatcher::Engine engine,
                               const TallySettings& tally)
    : matcher_(MakeSequenceMatcher(parameters, items, engine)), evaluator_(items, settings, matcher_), tally_(tally)
{
}

void BatchEvaluator::Process(RecordBatch& batch)
{
    for (std::size_t i = 0; i < batch.RecordCount(); ++i) {
        evaluator_.Evaluate(batch.Record(i), batch.Result(i));
        tally_.Count(batch.Record(i), batch.Result(i), batch.Ordinal(i));
    }
}
