#include "app/enzyme_sets/SetCounting.h"

#include "util/OrderedBatchPool.h"

#include <deque>
#include <memory>

namespace {

using SetPool = OrderedBatchPool<SetTask, SetCounter>;

struct TaskPlace {
    std::size_t Pair = 0;
    std::size_t End = 0;
    std::uint32_t First = 0;
};

// Every task in the order the figures are handed on.
std::vector<TaskPlace> TasksOf(const SequenceBins& bins, const std::vector<std::size_t>& pairs,
                               std::size_t enzymes)
{
    std::vector<TaskPlace> tasks;
    for (std::size_t pair : pairs) {
        if (bins.Pairs[pair].Sequences() == 0) continue;
        for (std::size_t end = 0; end < 2; ++end)
            for (std::size_t e = 0; e < enzymes; ++e) tasks.push_back({pair, end, static_cast<std::uint32_t>(e)});
    }
    return tasks;
}

// The rows of each pair and end, made when its first task is handed out and
// dropped when its last task is in: at most a few pairs and ends at a time.
class RowsInFlight {
public:
    explicit RowsInFlight(const SequenceBins& bins) : bins_(bins) {}

    const SetRows& For(const TaskPlace& place)
    {
        if (place.First == 0) made_.push_back(std::make_unique<SetRows>(RowsOf(bins_.Pairs[place.Pair], place.End)));
        return *made_.back();
    }
    void Done() { made_.pop_front(); }

private:
    const SequenceBins& bins_;
    std::deque<std::unique_ptr<SetRows>> made_;
};

void Fill(SetTask& task, const SequenceBins& bins, const EnzymeSetIndex& index, const TaskPlace& place,
          RowsInFlight& rows)
{
    task.Rows = &rows.For(place);
    task.First = place.First;
    task.TaxonCount = bins.TaxonNames.size();
    task.Index = &index;
}

// Gathers the tasks' figures; a pair and end is handed on when its last
// task is in.
class FigureGatherer {
public:
    FigureGatherer(const EnzymeSetIndex& index,
                   const std::function<void(std::size_t, std::size_t, const PairEndFigures&)>& done)
        : index_(index), done_(done), figures_(index.Count())
    {
    }

    // True when the task was the last of its pair and end.
    bool Take(const TaskPlace& place, const SetTask& task)
    {
        for (const auto& [number, figures] : task.Figures) figures_[number] = figures;
        if (place.First + 1 != index_.Enzymes()) return false;
        done_(place.Pair, place.End, figures_);
        return true;
    }

private:
    const EnzymeSetIndex& index_;
    const std::function<void(std::size_t, std::size_t, const PairEndFigures&)>& done_;
    PairEndFigures figures_;
};

}  // namespace

void CountEnzymeSets(const SequenceBins& bins, const std::vector<std::size_t>& pairs, const EnzymeSetIndex& index,
                     std::size_t threads,
                     const std::function<void(std::size_t, std::size_t, const PairEndFigures&)>& done)
{
    const std::vector<TaskPlace> tasks = TasksOf(bins, pairs, index.Enzymes());
    FigureGatherer gatherer(index, done);
    RowsInFlight rows(bins);
    if (threads <= 1) {
        SetCounter counter;
        SetTask task;
        for (const TaskPlace& place : tasks) {
            Fill(task, bins, index, place, rows);
            counter.Process(task);
            if (gatherer.Take(place, task)) rows.Done();
        }
        return;
    }
    std::vector<std::unique_ptr<SetCounter>> counters;
    for (std::size_t t = 0; t < threads; ++t) counters.push_back(std::make_unique<SetCounter>());
    // The tasks of one pair and end shrink from the first enzyme to the
    // last (the sets starting with the first are most of them), and they
    // are handed on in order: with only a few in flight the other threads
    // would wait for the heavy oldest one. Two pairs and ends in flight
    // keep every thread busy.
    SetPool pool(std::move(counters), threads + 2 * index.Enzymes());
    std::size_t next = 0;
    std::size_t taken = 0;
    while (next < tasks.size() || pool.InFlight() > 0) {
        while (next < tasks.size() && !pool.Full()) {
            Fill(pool.Free(), bins, index, tasks[next++], rows);
            pool.Submit();
        }
        if (gatherer.Take(tasks[taken++], pool.Oldest())) rows.Done();
        pool.Recycle();
    }
}
