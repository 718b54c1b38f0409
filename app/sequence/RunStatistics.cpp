/*
 * Merges another run's statistics into this one by adding each counter and histogram bin, as
 * partial counts from threads or shards are combined.
 */
#include "app/sequence/RunStatistics.h"

namespace {

template <typename Count>
void AddEach(std::vector<Count>& sums, const std::vector<Count>& counts)
{
    // The loop runs over `sums` and indexes `counts` by the same position, so `counts` must have
    // at least as many elements.
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += counts[i];
}

void AddEachHisto(std::vector<LengthHisto>& sums, const std::vector<LengthHisto>& histos)
{
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i].AddFrom(histos[i]);
}

}  // namespace

void RunStatistics::Add(const RunStatistics& other)
{
    Sequences += other.Sequences;
    AddEach(PairMatches, other.PairMatches);
    AddEach(PairEnzymeMatches, other.PairEnzymeMatches);
    AddEach(ForwardUncut, other.ForwardUncut);
    AddEach(ReverseUncut, other.ReverseUncut);
    AddEachHisto(AmpliconHistos, other.AmpliconHistos);
    AddEachHisto(ForwardFragmentHistos, other.ForwardFragmentHistos);
    AddEachHisto(ReverseFragmentHistos, other.ReverseFragmentHistos);
}
