#include "app/html/TRFProfile.h"

std::vector<ProfilePeak> ProfilePeaks(const LengthHisto& histogram, const std::vector<TaxonLengthCount>* taxa)
{
    // The counts, not every bp between the shortest and longest T-RF: one
    // T-RF of a genome-long amplicon would otherwise cost billions of steps.
    std::vector<ProfilePeak> peaks;
    histogram.ForEachCount(
        [&](std::uint32_t length, std::uint32_t count) { peaks.push_back({length, count, {}}); });
    if (taxa == nullptr) return peaks;
    auto peak = peaks.begin();
    for (const TaxonLengthCount& entry : *taxa) {
        while (peak != peaks.end() && peak->Length < entry.Length) ++peak;
        if (peak == peaks.end()) break;
        if (peak->Length == entry.Length && entry.Sequences != 0)
            peak->Parts.push_back({entry.Taxon, entry.Sequences});
    }
    return peaks;
}

std::vector<std::uint32_t> PartsByGroup(const ProfilePeak& peak, const std::vector<std::size_t>& groupOf,
                                        std::size_t groups)
{
    std::vector<std::uint32_t> sums(groups, 0);
    for (const PeakPart& part : peak.Parts)
        if (part.Taxon < groupOf.size() && groupOf[part.Taxon] < groups) sums[groupOf[part.Taxon]] += part.Sequences;
    return sums;
}
