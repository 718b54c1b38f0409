#pragma once
// The histogram events of one sequence, applied together once the sequence
// is evaluated. The run's T-RF histograms are far larger than the cache and
// each event of a sequence hits another one, so an add made inside the
// enzyme loop waits for its memory; applied back to back, the adds overlap
// their misses. Events are applied in the order they were recorded, so
// every histogram sees its values in the same order as with direct adds.

#include "app/RunStatistics.h"

#include <cstddef>
#include <vector>

class DeferredCounts {
public:
    // Two plain arrays rather than one of pairs: a pair assembled on the
    // stack and copied as one 16-byte value stalls on store forwarding.
    void Add(LengthHisto& histo, unsigned value)
    {
        histos_.push_back(&histo);
        values_.push_back(value);
    }

    void Apply()
    {
        for (std::size_t i = 0; i < histos_.size(); ++i) histos_[i]->Add(values_[i]);
        histos_.clear();
        values_.clear();
    }

private:
    // Kept across sequences to reuse their capacity.
    std::vector<LengthHisto*> histos_;
    std::vector<unsigned> values_;
};
