// The batch pool against the plain loop it replaces: whatever the number of
// workers and however long each batch takes, the consumer gets the batches
// back in submission order with their work done, and a worker's exception
// reaches the consumer with the batch it failed on.

#include "util/OrderedBatchPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct NumberBatch {
    int first = 0;
    std::vector<int> squares;  // of first, first+1, ...; recycled
};

// Squares the numbers; takes longer on some batches so that later batches
// overtake earlier ones. Fails on the batch starting at `failAt`.
struct SquaringWorker {
    int failAt = -1;
    long long total = 0;  // of every square this worker made; its own, unlocked
    void Process(NumberBatch& batch)
    {
        if (batch.first == failAt) throw std::runtime_error("batch " + std::to_string(failAt));
        if (batch.first % 3 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        for (std::size_t i = 0; i < batch.squares.size(); ++i) {
            const int n = batch.first + static_cast<int>(i);
            batch.squares[i] = n * n;
            total += n * n;
        }
    }
};

using Pool = OrderedBatchPool<NumberBatch, SquaringWorker>;

std::unique_ptr<Pool> MakePool(std::size_t workers, int failAt = -1)
{
    std::vector<std::unique_ptr<SquaringWorker>> all;
    for (std::size_t i = 0; i < workers; ++i) all.push_back(std::make_unique<SquaringWorker>(SquaringWorker{failAt}));
    return std::make_unique<Pool>(std::move(all), 2 * workers + 1);
}

// Feeds batches of `size` numbers from 0 to `total` and returns every square
// in the order the consumer saw them.
std::vector<int> RunPool(Pool& pool, int total, int size)
{
    std::vector<int> seen;
    int next = 0;
    while (next < total || pool.InFlight() > 0) {
        while (next < total && !pool.Full()) {
            NumberBatch& batch = pool.Free();
            batch.first = next;
            batch.squares.assign(static_cast<std::size_t>(std::min(size, total - next)), -1);
            next += size;
            pool.Submit();
        }
        const NumberBatch& done = pool.Oldest();
        seen.insert(seen.end(), done.squares.begin(), done.squares.end());
        pool.Recycle();
    }
    return seen;
}

TEST(OrderedBatchPool, ReturnsEveryBatchProcessedAndInSubmissionOrder)
{
    std::vector<int> expected;
    for (int n = 0; n < 1000; ++n) expected.push_back(n * n);
    for (std::size_t workers : {1u, 2u, 3u, 8u}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        const std::unique_ptr<Pool> pool = MakePool(workers);
        EXPECT_EQ(RunPool(*pool, 1000, 7), expected);
    }
}

// What each worker kept for itself, read once every batch is back, adds up
// to the work of all batches: the per-thread statistics of a run rely on it.
TEST(OrderedBatchPool, WorkersStateAddsUpOnceEveryBatchIsBack)
{
    long long expected = 0;
    for (int n = 0; n < 1000; ++n) expected += n * n;
    for (std::size_t workers : {1u, 2u, 3u, 8u}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        const std::unique_ptr<Pool> pool = MakePool(workers);
        RunPool(*pool, 1000, 7);
        ASSERT_EQ(pool->WorkerCount(), workers);
        long long total = 0;
        for (std::size_t w = 0; w < workers; ++w) total += pool->WorkerAt(w).total;
        EXPECT_EQ(total, expected);
    }
}

TEST(OrderedBatchPool, RethrowsAWorkersFailureWhenItsBatchIsTaken)
{
    for (std::size_t workers : {1u, 2u, 8u}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        const std::unique_ptr<Pool> pool = MakePool(workers, 70);
        try {
            RunPool(*pool, 1000, 7);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "batch 70");
        }
        // The pool is destroyed with batches still queued: no hang, no leak.
    }
}

}  // namespace
