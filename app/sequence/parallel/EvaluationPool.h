#pragma once
// The evaluation threads of a run: batches of records evaluated and
// counted in parallel, each worker with its own matcher and tally, handed
// back in input order for the single committing thread.

#include "app/sequence/SequenceEvaluator.h"
#include "app/sequence/parallel/BatchEvaluator.h"
#include "app/sequence/parallel/RecordBatch.h"
#include "nucleotide/PrimerEnzymeParameters.h"
#include "nucleotide/SequenceMatcher.h"
#include "util/OrderedBatchPool.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using EvaluationPool = OrderedBatchPool<RecordBatch, BatchEvaluator>;

// `threads` workers (at least 2: one thread needs no pool) over the run's
// items, which must outlive the pool.
std::unique_ptr<EvaluationPool> MakeEvaluationPool(std::size_t threads, const PrimerEnzymeParameters& parameters,
                                                   const RunItems& items, const EvaluationSettings& settings,
                                                   SequenceMatcher::Engine engine, const TallySettings& tally);

// Every worker's tally, in the workers' order; only once no batch is in
// flight.
std::vector<SequenceTally*> WorkerTallies(EvaluationPool& pool);

// The number of evaluating threads a Threads value asks for: 0 means every
// hardware thread (1 when the system does not say), and no value gives
// more than MaxThreads.
std::size_t EvaluationThreads(std::int32_t requested);
constexpr std::size_t MaxThreads = 256;
