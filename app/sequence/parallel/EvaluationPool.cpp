#include "app/sequence/parallel/EvaluationPool.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// One batch per worker being evaluated, one being committed and one being
// filled: the reader keeps ahead of the workers without more batches in
// memory (2 * threads + 1 raised the peak memory of a two-thread W9 run
// from 1.9 to 2.2 times the single thread's, scripts/bench.sh).
std::size_t SlotsFor(std::size_t threads) { return threads + 2; }

}  // namespace

std::unique_ptr<EvaluationPool> MakeEvaluationPool(std::size_t threads, const PrimerEnzymeParameters& parameters,
                                                   const RunItems& items, const EvaluationSettings& settings,
                                                   SequenceMatcher::Engine engine, const TallySettings& tally)
{
    std::vector<std::unique_ptr<BatchEvaluator>> workers;
    workers.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t)
        workers.push_back(std::make_unique<BatchEvaluator>(parameters, items, settings, engine, tally));
    return std::make_unique<EvaluationPool>(std::move(workers), SlotsFor(threads));
}

std::vector<SequenceTally*> WorkerTallies(EvaluationPool& pool)
{
    std::vector<SequenceTally*> tallies;
    for (std::size_t w = 0; w < pool.WorkerCount(); ++w) tallies.push_back(&pool.WorkerAt(w).Tally());
    return tallies;
}

std::size_t EvaluationThreads(std::int32_t requested)
{
    std::size_t threads = requested > 0 ? static_cast<std::size_t>(requested) : std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(threads, 1, MaxThreads);
}
