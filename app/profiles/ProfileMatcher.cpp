/*
 * Matches each observed peak to the taxa's predicted fragment lengths and summarises the result
 * per sample. MatchProfiles groups profiles by sample in first-seen order and runs MatchProfile on
 * each. PredictedOf picks the predicted counts for the primer pair, enzyme and end; IsKeptPeak
 * drops peaks below the minimum relative area; and CandidatesOf lists the lengths within
 * tolerance, either by a fixed shift in exact millionths or by a size model in doubles. Summarise
 * then counts peaks and areas and keeps the taxa that are candidates in every profile of the
 * sample. Results point into the ObservedProfiles passed in, which must outlive them.
 */
#include "app/profiles/ProfileMatcher.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>

namespace {

// A 128-bit type for the products in IsKeptPeak, which can exceed 64 bits.
__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t HundredPercentInMillionths = 100 * MillionthsPerUnit;

std::uint64_t Distance(std::int64_t target, std::uint32_t length)
{
    const std::int64_t predicted = static_cast<std::int64_t>(length) * MillionthsPerUnit;
    // Absolute difference in millionths, e.g. target 100200000 against length 100 gives 200000.
    return static_cast<std::uint64_t>(target > predicted ? target - predicted : predicted - target);
}

// The (length, taxon) counts of one pair, enzyme and end; empty without taxa.
const std::vector<TaxonLengthCount>& PredictedOf(const ObservedProfile& profile, const ReportModel& model,
                                                  const ProfileMatchSettings& settings)
{
    static const std::vector<TaxonLengthCount> none;
    const auto& fragments = model.Taxa().Fragments[static_cast<std::size_t>(profile.End)];
    const std::size_t q = model.PairEnzymeIndex(settings.ForwardIndex, settings.ReverseIndex, profile.EnzymeIndex);
    // An index outside the fragment table yields the shared empty list, so that profile's peaks
    // get no candidates.
    return q < fragments.size() ? fragments[q] : none;
}

void SortCandidates(std::vector<PeakCandidate>& candidates, const TaxonCounts& taxa,
                    const std::function<double(std::uint32_t)>& distance)
{
    // Closest first; ties go to the shorter length, then to the taxon name.
    std::sort(candidates.begin(), candidates.end(), [&](const PeakCandidate& a, const PeakCandidate& b) {
        const double da = distance(a.Length), db = distance(b.Length);
        if (da != db) return da < db;
        if (a.Length != b.Length) return a.Length < b.Length;
        return taxa.Names[a.Taxon] < taxa.Names[b.Taxon];
    });
}

// The first count at `length` or longer.
std::vector<TaxonLengthCount>::const_iterator FirstAtLeast(const std::vector<TaxonLengthCount>& predicted,
                                                            std::int64_t length)
{
    // Binary search, so the predicted list must be ascending by length.
    return std::lower_bound(predicted.begin(), predicted.end(), length,
                            [](const TaxonLengthCount& count, std::int64_t shortest) {
                                return static_cast<std::int64_t>(count.Length) < shortest;
                            });
}

// Exact: the shifted size against whole lengths, in millionths.
std::vector<PeakCandidate> ShiftedCandidates(const ObservedPeak& peak, const std::vector<TaxonLengthCount>& predicted,
                                             const ProfileMatchSettings& settings, const TaxonCounts& taxa)
{
    const std::int64_t target = peak.Size - settings.Shift;
    const std::int64_t low = target - settings.Tolerance;
    const std::int64_t high = target + settings.Tolerance;
    std::vector<PeakCandidate> candidates;
    // The whole window lies below zero, so no length can match.
    if (high < 0) return candidates;
    // The window's low end is rounded up to whole base pairs. Trace: size 100.3, shift 0.1 and
    // tolerance 0.2 give target 100200000, low 100000000, high 100400000 and shortest 100. Length
    // 100 lies on the edge and becomes a candidate; 101 exceeds high and ends the loop.
    const std::int64_t shortest = low <= 0 ? 0 : (low + MillionthsPerUnit - 1) / MillionthsPerUnit;
    for (auto entry = FirstAtLeast(predicted, shortest);
         entry != predicted.end() && static_cast<std::int64_t>(entry->Length) * MillionthsPerUnit <= high; ++entry)
        candidates.push_back({entry->Length, entry->Taxon, entry->Sequences});
    SortCandidates(candidates, taxa, [&](std::uint32_t length) { return static_cast<double>(Distance(target, length)); });
    return candidates;
}

// A fitted model is a binary fraction already: the window is decided in
// doubles, over the lengths whose fitted sizes can reach it.
std::vector<PeakCandidate> CalibratedCandidates(const ObservedPeak& peak,
                                                const std::vector<TaxonLengthCount>& predicted,
                                                const SizeModel& model, const ProfileMatchSettings& settings,
                                                const TaxonCounts& taxa)
{
    const double size = static_cast<double>(peak.Size) / MillionthsPerUnit;
    const double tolerance = static_cast<double>(settings.Tolerance) / MillionthsPerUnit;
    const auto distance = [&](std::uint32_t length) { return std::fabs(size - model.FittedSize(length)); };
    std::vector<PeakCandidate> candidates;
    const double slope = 1 + model.B;
    // The bounds below divide by the slope, so a zero or negative slope yields no candidates.
    if (slope <= 0) return candidates;
    // The bounds invert size = A + slope·length and are widened by one length on each side. The
    // distance test in the loop decides membership, so the bounds only limit the scan.
    const double shortest = std::floor((size - tolerance - model.A) / slope) - 1;
    const double longest = (size + tolerance - model.A) / slope + 1;
    for (auto entry = FirstAtLeast(predicted, static_cast<std::int64_t>(std::max(0.0, shortest)));
         entry != predicted.end() && entry->Length <= longest; ++entry)
        if (distance(entry->Length) <= tolerance) candidates.push_back({entry->Length, entry->Taxon, entry->Sequences});
    SortCandidates(candidates, taxa, distance);
    return candidates;
}

std::vector<PeakCandidate> CandidatesOf(const ObservedPeak& peak, int end,
                                        const std::vector<TaxonLengthCount>& predicted,
                                        const ProfileMatchSettings& settings, const TaxonCounts& taxa)
{
    // A model for the profile's end takes precedence over the shift.
    const std::optional<SizeModel>& model = settings.Models[static_cast<std::size_t>(end)];
    if (model) return CalibratedCandidates(peak, predicted, *model, settings, taxa);
    return ShiftedCandidates(peak, predicted, settings, taxa);
}

MatchedProfile MatchProfile(const ObservedProfile& profile, const ReportModel& model,
                            const ProfileMatchSettings& settings)
{
    MatchedProfile matched;
    matched.Profile = &profile;
    const std::vector<TaxonLengthCount>& predicted = PredictedOf(profile, model, settings);
    // Relative area is measured against TotalArea, which includes every peak, noise included.
    for (const ObservedPeak& peak : profile.Peaks)
        if (IsKeptPeak(peak, profile.TotalArea, settings.MinRelativeArea))
            matched.Kept.push_back({peak, CandidatesOf(peak, profile.End, predicted, settings, model.Taxa())});
    // A stable sort, so peaks of equal size keep their file order.
    std::stable_sort(matched.Kept.begin(), matched.Kept.end(),
                     [](const MatchedPeak& a, const MatchedPeak& b) { return a.Peak.Size < b.Peak.Size; });
    return matched;
}

struct TaxonEvidence {
    std::size_t Profiles = 0;  // profiles with a kept peak the taxon is a candidate of
    std::uint64_t Area = 0;    // of those peaks
};

// Counts, ranks and keeps what the sample's profiles agree on.
void Summarise(SampleMatch& sample, const TaxonCounts& taxa)
{
    std::map<std::uint32_t, TaxonEvidence> evidence;
    for (const MatchedProfile& profile : sample.Profiles) {
        std::vector<std::uint32_t> inProfile;
        for (const MatchedPeak& peak : profile.Kept) {
            // Peaks and KeptArea count every kept peak; the explained counts need at least one
            // candidate.
            ++sample.Peaks;
            sample.KeptArea += peak.Peak.Area;
            if (peak.Candidates.empty()) continue;
            ++sample.ExplainedPeaks;
            sample.ExplainedArea += peak.Peak.Area;
            std::vector<std::uint32_t> inPeak;
            for (const PeakCandidate& candidate : peak.Candidates) inPeak.push_back(candidate.Taxon);
            std::sort(inPeak.begin(), inPeak.end());
            // A taxon with several candidate lengths in one peak adds that peak's area only once.
            inPeak.erase(std::unique(inPeak.begin(), inPeak.end()), inPeak.end());
            for (std::uint32_t taxon : inPeak) evidence[taxon].Area += peak.Peak.Area;
            inProfile.insert(inProfile.end(), inPeak.begin(), inPeak.end());
        }
        std::sort(inProfile.begin(), inProfile.end());
        inProfile.erase(std::unique(inProfile.begin(), inProfile.end()), inProfile.end());
        // Each taxon is counted at most once per profile. Its count equals the number of profiles
        // only when it is a candidate in all of them: with a forward and a reverse profile, a
        // taxon in both is consistent, while one found only in forward is not. A profile with no
        // kept peaks therefore leaves no consistent taxa.
        for (std::uint32_t taxon : inProfile) ++evidence[taxon].Profiles;
    }
    for (const auto& [taxon, found] : evidence)
        if (found.Profiles == sample.Profiles.size()) sample.ConsistentTaxa.push_back(taxon);
    // Largest evidence area first, then by name.
    std::sort(sample.ConsistentTaxa.begin(), sample.ConsistentTaxa.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (evidence[a].Area != evidence[b].Area) return evidence[a].Area > evidence[b].Area;
        return taxa.Names[a] < taxa.Names[b];
    });
    // These areas run parallel to ConsistentTaxa, one per taxon.
    for (std::uint32_t taxon : sample.ConsistentTaxa) sample.ConsistentTaxaArea.push_back(evidence[taxon].Area);
}

}  // namespace

bool IsKeptPeak(const ObservedPeak& peak, std::uint64_t total, std::int64_t minRelativeArea)
{
    // A zero or negative threshold keeps every peak, even when the total is zero.
    if (minRelativeArea <= 0) return true;
    if (total == 0) return false;
    // Tests area/total·100 ≥ minRelativeArea/10^6 without division, so 1000000 means 1%. A peak of
    // 2 units in a total of 200 gives 2e6·1e8 = 2e14 against 1e6·200e6 = 2e14, so it is kept.
    return Wide(peak.Area) * HundredPercentInMillionths >= Wide(static_cast<std::uint64_t>(minRelativeArea)) * total;
}

std::string ConsistentTaxaText(const SampleMatch& sample, const TaxonCounts& taxa)
{
    std::string text;
    for (std::uint32_t taxon : sample.ConsistentTaxa) text += (text.empty() ? "" : "; ") + taxa.Names[taxon];
    return text;
}

std::vector<SampleMatch> MatchProfiles(const ObservedProfiles& profiles, const ReportModel& model,
                                       const ProfileMatchSettings& settings)
{
    std::vector<SampleMatch> samples;
    std::unordered_map<std::string, std::size_t> sampleIndex;
    for (const ObservedProfile& profile : profiles.Profiles) {
        // Samples are listed in the order of their first profile.
        const auto [entry, added] = sampleIndex.try_emplace(profile.Sample, samples.size());
        // The counters start at zero and are filled in by Summarise.
        if (added) samples.push_back({profile.Sample, {}, 0, 0, 0, 0, {}, {}});
        samples[entry->second].Profiles.push_back(MatchProfile(profile, model, settings));
    }
    for (SampleMatch& sample : samples) {
        // Orders profiles by enzyme index, then forward before reverse. The stable sort keeps
        // first-met order on ties, and Summarise runs after it.
        std::stable_sort(sample.Profiles.begin(), sample.Profiles.end(),
                         [](const MatchedProfile& a, const MatchedProfile& b) {
                             if (a.Profile->EnzymeIndex != b.Profile->EnzymeIndex)
                                 return a.Profile->EnzymeIndex < b.Profile->EnzymeIndex;
                             return a.Profile->End < b.Profile->End;
                         });
        Summarise(sample, model.Taxa());
    }
    return samples;
}
