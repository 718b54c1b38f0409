/*
 * Gathers one two-byte cell per counted amplicon for each primer pair, end and enzyme, holding the
 * T-RF length's offset in the detection window, along with a taxon id for each amplicon. TakePeaks
 * then replaces each offset with the index of the peak it falls in. Taxon names are interned to
 * ids in order of first appearance. Add is called for every sequence before TakePeaks, which hands
 * over the bins and leaves the collector empty so it can start over.
 */
#include "app/enzyme_sets/SequenceBins.h"

#include <algorithm>
#include <utility>

namespace {

// Offset -> peak index over the window, reused for every pair, enzyme and
// end.
class PeakMap {
public:
    // The offset table covers the window inclusively (MaxLength - MinLength + 1 entries); a
    // negative resolution is taken as 0.
    explicit PeakMap(const ResolutionSettings& instrument)
        : reach_(static_cast<std::uint32_t>(std::max(instrument.Resolution, 0))),
          peakAt_(static_cast<std::size_t>(std::max(instrument.MaxLength - instrument.MinLength, 0)) + 1, NotSeen)
    {
    }

    // Turns the offsets of one pair, enzyme and end into peak indices in
    // place (a peak's index never exceeds its first offset); returns the
    // peaks.
    std::uint32_t OffsetsToPeaks(std::vector<std::uint16_t>& cells)
    {
        // The table is cleared on every call because it is shared across pairs, enzymes and ends;
        // present offsets are first only marked with 0.
        std::fill(peakAt_.begin(), peakAt_.end(), NotSeen);
        for (std::uint16_t cell : cells)
            if (cell != NotSeen) peakAt_[cell] = 0;
        std::uint32_t peaks = 0;
        std::uint32_t last = 0;
        for (std::uint32_t offset = 0; offset < peakAt_.size(); ++offset) {
            if (peakAt_[offset] == NotSeen) continue;
            // A new peak starts at the first present offset, or when the gap to the previous
            // present offset exceeds the resolution. With resolution 2, offsets 10, 12 and 15 give
            // peaks 0, 0 and 1: 12 - 10 = 2 is within reach and 15 - 12 = 3 is not.
            if (peaks == 0 || offset - last > reach_) ++peaks;
            last = offset;
            peakAt_[offset] = static_cast<std::uint16_t>(peaks - 1);
        }
        for (std::uint16_t& cell : cells)
            if (cell != NotSeen) cell = peakAt_[cell];
        return peaks;
    }

private:
    std::uint32_t reach_;
    std::vector<std::uint16_t> peakAt_;
};

}  // namespace

SequenceBinCollector::SequenceBinCollector(std::size_t forwardCount, std::size_t reverseCount,
                                           std::size_t enzymeCount, const ResolutionSettings& instrument)
    : nR_(reverseCount), nE_(enzymeCount), instrument_(instrument)
{
    bins_.Pairs.resize(forwardCount * reverseCount);
    for (PairBins& pair : bins_.Pairs)
        for (auto& end : pair.Bins) end.resize(enzymeCount);
}

std::uint32_t SequenceBinCollector::Intern(std::string_view taxon)
{
    key_.assign(taxon.data(), taxon.size());
    // A new name gets the next id, so ids run densely from 0.
    const auto [entry, added] = ids_.try_emplace(key_, static_cast<std::uint32_t>(bins_.TaxonNames.size()));
    if (added) bins_.TaxonNames.push_back(key_);
    return entry->second;
}

std::uint16_t SequenceBinCollector::Cell(std::int64_t length) const
{
    // Lengths above UINT32_MAX are clamped before the window test; a negative length or one
    // outside the window becomes NotSeen.
    if (length < 0 || !instrument_.InWindow(static_cast<std::uint32_t>(std::min<std::int64_t>(length, UINT32_MAX))))
        return NotSeen;
    return static_cast<std::uint16_t>(length - instrument_.MinLength);
}

void SequenceBinCollector::Add(std::string_view taxonName, const SequenceResult& result)
{
    std::uint32_t taxon = 0;
    bool interned = false;
    for (const AmpliconResult& amplicon : result.Amplicons) {
        if (!amplicon.Counted) continue;
        // The taxon is interned only once the sequence shows a counted amplicon, so a taxon with
        // none takes no id.
        if (!interned) taxon = Intern(taxonName);
        interned = true;
        // Pair index f * nR + r, matching the layout the constructor sized.
        PairBins& pair = bins_.Pairs[amplicon.Forward * nR_ + amplicon.Reverse];
        pair.Taxa.push_back(taxon);
        for (std::size_t e = 0; e < nE_; ++e) {
            const FragmentResult& fragments = result.FragmentsOf(amplicon, e);
            pair.Bins[0][e].push_back(Cell(fragments.Forward));
            pair.Bins[1][e].push_back(Cell(fragments.Reverse));
        }
    }
}

SequenceBins SequenceBinCollector::TakePeaks()
{
    PeakMap map(instrument_);
    for (PairBins& pair : bins_.Pairs)
        for (std::size_t end = 0; end < 2; ++end) {
            pair.Peaks[end].clear();
            for (std::vector<std::uint16_t>& cells : pair.Bins[end]) {
                // No more cells will be appended, so the growth slack is released before the bins
                // are kept for counting.
                cells.shrink_to_fit();
                pair.Peaks[end].push_back(map.OffsetsToPeaks(cells));
            }
        }
    SequenceBins bins = std::move(bins_);
    // The moved-from bins are reset explicitly so the collector is reliably empty afterwards.
    bins_ = SequenceBins();
    ids_.clear();
    return bins;
}
