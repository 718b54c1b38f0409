#include "app/html/TRFProfile.h"

std::vector<ProfilePeak> ProfilePeaks(const LengthHisto& histogram, const std::vector<TaxonLengthCount>* taxa)
{
    std::vector<ProfilePeak> peaks;
    const std::int32_t last = histogram.LastValue();
    for (std::int32_t length = histogram.FirstValue(); length >= 0 && length <= last; ++length) {
        const std::uint32_t count = histogram.Count(static_cast<unsigned>(length));
        if (count != 0) peaks.push_back({static_cast<std::uint32_t>(length), count, {}});
    }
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
