#pragma once
// Worker threads that process whole batches and hand them back in the order
// they were submitted, so the one thread that consumes them sees the same
// sequence of batches whatever the number of workers (minimap2's
// read -> work in parallel -> write in order). Locks are taken once per
// batch, never per item: a batch is filled, submitted, processed by one
// worker and taken back whole.
//
// The pool owns a ring of `slots` batches that are recycled rather than
// reallocated, so their buffers keep their capacity from batch to batch.
// Submitted batches are taken by the workers in submission order and given
// back by Oldest() in the same order. An exception thrown by a worker is
// kept with its batch and rethrown by Oldest() on the consuming thread,
// where a single-threaded run would have met it.
//
// Usage, from one thread:
//   while (more input or pool.InFlight() > 0) {
//       while (more input and !pool.Full()) { fill pool.Free(); pool.Submit(); }
//       consume pool.Oldest(); pool.Recycle();
//   }
//
// `Worker` has `void Process(Batch&)`; each worker is used by its own
// thread only.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

template <class Batch, class Worker>
class OrderedBatchPool {
public:
    // One thread per worker; `slots` batches at most in flight (at least
    // one more than there are workers, or the consumer waits for nothing).
    OrderedBatchPool(std::vector<std::unique_ptr<Worker>> workers, std::size_t slots)
        : workers_(std::move(workers)), slots_(slots < workers_.size() + 1 ? workers_.size() + 1 : slots)
    {
        try {
            for (std::unique_ptr<Worker>& worker : workers_)
                threads_.emplace_back([this, &worker] { Work(*worker); });
        } catch (...) {
            Stop();
            throw;
        }
    }

    // Batches still queued are dropped: the run is ending or has failed.
    ~OrderedBatchPool() { Stop(); }

    OrderedBatchPool(const OrderedBatchPool&) = delete;
    OrderedBatchPool& operator=(const OrderedBatchPool&) = delete;

    std::size_t InFlight() const { return submitted_ - recycled_; }
    bool Full() const { return InFlight() == slots_.size(); }

    // The batch to fill next; only while !Full().
    Batch& Free() { return slots_[submitted_ % slots_.size()].batch; }

    // Hands the batch last returned by Free() to the workers.
    void Submit()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++submitted_;
        }
        queued_.notify_one();
    }

    // Waits until the oldest batch in flight is processed and returns it;
    // rethrows what its worker threw. Only while InFlight() > 0.
    Batch& Oldest()
    {
        Slot& slot = slots_[recycled_ % slots_.size()];
        std::unique_lock<std::mutex> lock(mutex_);
        processed_.wait(lock, [&slot] { return slot.done; });
        if (slot.failure) std::rethrow_exception(slot.failure);
        return slot.batch;
    }

    // The workers, for what they kept of the batches they processed: read
    // only while InFlight() == 0. A worker touches its state only while it
    // processes a batch, and the lock taken by Oldest() orders that before
    // this read.
    std::size_t WorkerCount() const { return workers_.size(); }
    Worker& WorkerAt(std::size_t i) { return *workers_[i]; }

    // Gives the batch returned by Oldest() back for filling.
    void Recycle()
    {
        Slot& slot = slots_[recycled_ % slots_.size()];
        std::lock_guard<std::mutex> lock(mutex_);
        slot.done = false;
        slot.failure = nullptr;
        ++recycled_;
    }

private:
    struct Slot {
        Batch batch;
        bool done = false;
        std::exception_ptr failure;
    };

    void Stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        queued_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void Work(Worker& worker)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            queued_.wait(lock, [this] { return stopping_ || taken_ < submitted_; });
            if (stopping_) return;
            Slot& slot = slots_[taken_++ % slots_.size()];
            lock.unlock();
            std::exception_ptr failure;
            try {
                worker.Process(slot.batch);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            slot.failure = failure;
            slot.done = true;
            processed_.notify_all();
        }
    }

    std::vector<std::unique_ptr<Worker>> workers_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable processed_;
    bool stopping_ = false;
    // Batches ever submitted, taken by a worker and recycled; the slot of
    // batch number n is n % slots. submitted_ and recycled_ are written by
    // the consuming thread only, under the lock when workers read them.
    std::size_t submitted_ = 0;
    std::size_t taken_ = 0;
    std::size_t recycled_ = 0;
    std::vector<std::thread> threads_;
};
