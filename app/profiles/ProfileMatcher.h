#pragma once
// Observed profiles against the predicted T-RFs of one primer pair: which
// taxa could have made each peak, and which taxa every profile of a
// sample agrees on. Reads the report model alone (its taxon counts), so it
// works on the statistics of any run, merged ones included.
//
// A peak is noise, and left out of everything below, when its area is
// under MinRelativeArea percent of its profile's total (every peak of the
// profile counted, noise included); a profile whose total is 0 keeps its
// peaks only when MinRelativeArea is 0. A kept peak of size s matches a
// predicted T-RF length L of its enzyme and end when
// |s - Shift - L| <= Tolerance; every taxon with sequences at such a
// length is a candidate. A peak with a candidate is explained.
//
// With a calibrated model for the peak's end the peak matches L instead
// when |s - (L + A + B·L)| <= Tolerance: the model replaces the shift.
//
// A taxon is consistent with a sample when every profile of the sample
// has a kept peak it is a candidate of. Consistent taxa are ranked by the
// area of the kept peaks they are candidates of, summed over the sample's
// profiles (a peak counts once however many of the taxon's lengths it
// matches), the largest first, ties by name.

#include "app/profiles/ObservedProfile.h"
#include "app/profiles/SizeModel.h"
#include "app/reports/ReportModel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ProfileMatchSettings {
    std::size_t ForwardIndex = 0;  // the pair, in the run's primer lists
    std::size_t ReverseIndex = 0;
    std::int64_t Shift = 0;                    // bp in millionths, observed minus predicted
    std::int64_t Tolerance = 1500000;          // bp in millionths, 0 or more
    std::int64_t MinRelativeArea = 1000000;    // percent in millionths
    EndSizeModels Models;                      // calibrated ends; none: the shift
};

// Whether a peak of a profile of `total` area is kept, not noise.
bool IsKeptPeak(const ObservedPeak& peak, std::uint64_t total, std::int64_t minRelativeArea);

struct PeakCandidate {
    std::uint32_t Length = 0;     // predicted T-RF length in bp
    std::uint32_t Taxon = 0;      // taxon id of the model's taxa
    std::uint32_t Sequences = 0;  // of that taxon with that T-RF
};

struct MatchedPeak {
    ObservedPeak Peak;
    // By distance |s - Shift - L| (calibrated: |s - fitted size of L|),
    // then length, then taxon name.
    std::vector<PeakCandidate> Candidates;
};

struct MatchedProfile {
    const ObservedProfile* Profile = nullptr;  // into the profiles matched
    std::vector<MatchedPeak> Kept;             // by size, then line
};

struct SampleMatch {
    std::string Sample;
    std::vector<MatchedProfile> Profiles;  // by enzyme in list order, the forward end first
    std::size_t Peaks = 0;                 // kept
    std::size_t ExplainedPeaks = 0;
    std::uint64_t KeptArea = 0;  // millionths, over the sample's profiles
    std::uint64_t ExplainedArea = 0;
    std::vector<std::uint32_t> ConsistentTaxa;  // taxon ids, best first
    // Of each consistent taxon, in the same order: the kept area of the
    // peaks it is a candidate of, each peak once.
    std::vector<std::uint64_t> ConsistentTaxaArea;
};

// The sample's consistent taxa by name, best first, joined by "; "; empty
// when there is none.
std::string ConsistentTaxaText(const SampleMatch& sample, const TaxonCounts& taxa);

// One entry per sample, in the order the samples were first met. The
// profiles must have their enzymes resolved and must outlive the result.
std::vector<SampleMatch> MatchProfiles(const ObservedProfiles& profiles, const ReportModel& model,
                                       const ProfileMatchSettings& settings);
