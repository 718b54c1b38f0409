#include "app/resolution/ResolvingPower.h"

#include <algorithm>

namespace {

// One peak: the distinct lengths from First to Last (inclusive) that
// single linkage joined, and the sequences at them.
struct Peak {
    std::uint32_t First = 0;
    std::uint32_t Last = 0;
    std::uint64_t Sequences = 0;
};

// The peaks of the lengths inside the window, shortest first. Lengths
// outside the window never link two peaks: the window is applied first.
std::vector<Peak> PeaksOf(const LengthHisto& lengths, const ResolutionSettings& settings)
{
    std::vector<Peak> peaks;
    const auto reach = static_cast<std::uint64_t>(std::max(settings.Resolution, 0));
    lengths.ForEachCount([&](std::uint32_t length, std::uint64_t count) {
        if (!settings.InWindow(length)) return;
        if (peaks.empty() || length - peaks.back().Last > reach) peaks.push_back({length, length, 0});
        peaks.back().Last = length;
        peaks.back().Sequences += count;
    });
    return peaks;
}

std::uint64_t SequencesIn(const LengthHisto& lengths)
{
    std::uint64_t sequences = 0;
    lengths.ForEachCount([&](std::uint32_t, std::uint64_t count) { sequences += count; });
    return sequences;
}

std::uint64_t PairsAmong(std::uint64_t sequences) { return sequences < 2 ? 0 : sequences * (sequences - 1) / 2; }

void SortUnique(std::vector<std::uint32_t>& ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

using EntryIterator = std::vector<TaxonLengthCount>::const_iterator;

// Moves `entry` past the entries up to the peak's last length; the taxon
// that alone has sequences in the peak goes into `owners`.
void TakeOwnerOf(const Peak& peak, EntryIterator& entry, EntryIterator end, std::vector<std::uint32_t>& owners)
{
    while (entry != end && entry->Length < peak.First) ++entry;
    bool found = false;
    bool shared = false;
    std::uint32_t owner = 0;
    for (; entry != end && entry->Length <= peak.Last; ++entry) {
        if (entry->Sequences == 0) continue;
        if (!found) owner = entry->Taxon;
        shared = shared || (found && entry->Taxon != owner);
        found = true;
    }
    if (found && !shared) owners.push_back(owner);
}

void CountTaxa(const std::vector<TaxonLengthCount>& entries, const std::vector<Peak>& peaks,
               ResolutionFigures& figures)
{
    std::vector<std::uint32_t> taxa;
    for (const TaxonLengthCount& entry : entries)
        if (entry.Sequences > 0) taxa.push_back(entry.Taxon);
    SortUnique(taxa);
    std::vector<std::uint32_t> owners;
    EntryIterator entry = entries.begin();
    for (const Peak& peak : peaks) TakeOwnerOf(peak, entry, entries.end(), owners);
    SortUnique(owners);
    figures.Taxa = taxa.size();
    figures.ResolvedTaxa = owners.size();
}

void CountPeaks(const std::vector<Peak>& peaks, ResolutionFigures& figures)
{
    std::uint64_t pairsTogether = 0;
    for (const Peak& peak : peaks) {
        figures.InWindow += peak.Sequences;
        figures.LargestPeak = std::max(figures.LargestPeak, peak.Sequences);
        if (peak.Sequences == 1) ++figures.SingletonPeaks;
        pairsTogether += PairsAmong(peak.Sequences);
    }
    figures.Peaks = peaks.size();
    // Outside the window the instrument sees nothing: one undetected group.
    pairsTogether += PairsAmong(figures.Sequences - figures.InWindow);
    figures.Pairs = PairsAmong(figures.Sequences);
    figures.PairsApart = figures.Pairs - pairsTogether;
}

}  // namespace

ResolutionFigures ResolvingPower(const LengthHisto& lengths, std::uint64_t uncut,
                                 const std::vector<TaxonLengthCount>& taxa, std::uint64_t collection,
                                 const ResolutionSettings& settings)
{
    ResolutionFigures figures;
    figures.Collection = collection;
    figures.Sequences = SequencesIn(lengths);
    figures.Uncut = uncut;
    const std::vector<Peak> peaks = PeaksOf(lengths, settings);
    CountPeaks(peaks, figures);
    CountTaxa(taxa, peaks, figures);
    return figures;
}

std::vector<TaxonLengthCount> OneTaxonEntries(const LengthHisto& lengths)
{
    std::vector<TaxonLengthCount> entries;
    lengths.ForEachCount([&](std::uint32_t length, std::uint32_t count) { entries.push_back({length, 0, count}); });
    return entries;
}
