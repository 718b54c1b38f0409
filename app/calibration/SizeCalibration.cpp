/*
 * Pairs calibration members with peaks of their samples' profiles and fits a size model per end.
 * PairMembers walks the samples in first-listed order, each sample's profiles by end then enzyme,
 * then its members, making one row each. FitEnd gathers the rows of one end that found a peak,
 * fits them with FitSizeModel and reports the RMS of the residuals. CalibrateSizes fits only ends
 * that some profile has. A RunError is thrown when a member's sequence was never read or when such
 * an end has no pair.
 */
#include "app/calibration/SizeCalibration.h"

#include "app/profiles/ProfileMatcher.h"
#include "util/RunError.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr const char* EndNames[2] = {"forward", "reverse"};

std::optional<std::uint32_t> PredictedOf(const std::vector<FragmentResult>& fragments, std::size_t enzyme, int end)
{
    if (enzyme >= fragments.size()) return std::nullopt;
    // A negative Forward or Reverse means no T-RF at that end. An enzyme index past the list also
    // gives none; this is the case for a member read without a counted amplicon, whose list is
    // empty.
    const std::int64_t length = end == 0 ? fragments[enzyme].Forward : fragments[enzyme].Reverse;
    if (length < 0) return std::nullopt;
    return static_cast<std::uint32_t>(length);
}

// The nearest kept peak within the window around the shifted length.
std::optional<std::int64_t> NearestPeak(const ObservedProfile& profile, std::uint32_t length,
                                        const CalibrationSettings& settings)
{
    // Positions are compared in millionths of a bp: length 150 with a Shift of 1500000 centres the
    // window at 151.5 bp.
    const std::int64_t centre = static_cast<std::int64_t>(length) * MillionthsPerUnit + settings.Shift;
    std::optional<std::int64_t> nearest;
    for (const ObservedPeak& peak : profile.Peaks) {
        if (!IsKeptPeak(peak, profile.TotalArea, settings.MinRelativeArea)) continue;
        const std::int64_t distance = std::llabs(peak.Size - centre);
        if (distance > CalibrationWindow) continue;
        // With no peak yet, `best` is one past the window, so any peak inside wins. On an equal
        // distance the smaller size is kept: a centre of 150 bp with peaks at 148 and 152 picks
        // 148.
        const std::int64_t best = nearest ? std::llabs(*nearest - centre) : CalibrationWindow + 1;
        if (distance < best || (distance == best && peak.Size < *nearest)) nearest = peak.Size;
    }
    return nearest;
}

std::vector<const ObservedProfile*> ProfilesOfSample(const ObservedProfiles& profiles, const std::string& sample)
{
    std::vector<const ObservedProfile*> of;
    for (const ObservedProfile& profile : profiles.Profiles)
        if (profile.Sample == sample) of.push_back(&profile);
    // stable_sort keeps file order among profiles of the same end and enzyme, so rows run forward
    // first, then by enzyme.
    std::stable_sort(of.begin(), of.end(), [](const ObservedProfile* a, const ObservedProfile* b) {
        if (a->End != b->End) return a->End < b->End;
        return a->EnzymeIndex < b->EnzymeIndex;
    });
    return of;
}

const std::vector<FragmentResult>& FragmentsOfMember(const MemberFragments& fragments,
                                                     const CalibrationMember& member)
{
    const std::vector<FragmentResult>* found = fragments.Find(member.SequenceId);
    // A member id that names no read sequence stops the whole calibration instead of producing an
    // empty row.
    if (found == nullptr)
        throw RunError("ERROR: Calibration member " + member.SequenceId + " of sample " + member.Sample +
                       " is not a sequence of the DNA files.");
    return *found;
}

std::vector<CalibrationRow> PairMembers(const ObservedProfiles& profiles,
                                        const std::vector<CalibrationMember>& members,
                                        const MemberFragments& fragments, const CalibrationSettings& settings)
{
    std::vector<CalibrationRow> rows;
    for (const std::string& sample : CalibrationSamples(members))
        for (const ObservedProfile* profile : ProfilesOfSample(profiles, sample))
            for (const CalibrationMember& member : members) {
                if (member.Sample != sample) continue;
                // Predicted and Observed start empty and are filled only when found; a peak is
                // searched for only when the member has a T-RF.
                CalibrationRow row{sample, profile->End, profile->EnzymeIndex, member.SequenceId, {}, {}};
                row.Predicted = PredictedOf(FragmentsOfMember(fragments, member), profile->EnzymeIndex, profile->End);
                if (row.Predicted) row.Observed = NearestPeak(*profile, *row.Predicted, settings);
                rows.push_back(std::move(row));
            }
    return rows;
}

double Mean(const std::vector<double>& values)
{
    double sum = 0;
    for (double value : values) sum += value;
    // Divides by the count, so an empty list would divide by zero; within this file Mean is
    // reached only after FitEnd has checked that it has pairs.
    return sum / static_cast<double>(values.size());
}

EndFit FitEnd(int end, const std::vector<CalibrationRow>& rows)
{
    std::vector<std::pair<double, double>> pairs;
    for (const CalibrationRow& row : rows)
        if (row.End == end && row.Observed)
            pairs.emplace_back(*row.Predicted, static_cast<double>(*row.Observed) / MillionthsPerUnit);
    // An end that has profiles but no pair is an error, not an identity model.
    if (pairs.empty())
        throw RunError(std::string("ERROR: Calibration ") + EndNames[end] +
                       ": no member of a calibration sample has a kept peak within 10 bp of its predicted T-RF.");
    EndFit fit;
    fit.End = end;
    fit.Model = FitSizeModel(pairs);
    fit.Pairs = pairs.size();
    std::vector<double> squares;
    // The residuals against the fitted model are squared, averaged and rooted: residuals of 0.3
    // and -0.3 give an RMS of 0.30 bp.
    for (const auto& [length, size] : pairs) squares.push_back(std::pow(size - fit.Model.FittedSize(length), 2));
    fit.Rms = std::sqrt(Mean(squares));
    return fit;
}

}  // namespace

SizeModel FitSizeModel(const std::vector<std::pair<double, double>>& pairs)
{
    std::vector<double> lengths, differences;
    for (const auto& [length, size] : pairs) {
        lengths.push_back(length);
        // Regressing size minus length, rather than size on length, makes A the offset and B the
        // extra drift per bp of L.
        differences.push_back(size - length);
    }
    SizeModel model;
    const double meanLength = Mean(lengths);
    model.A = Mean(differences);
    // With fewer than three pairs only the mean offset is kept, and B stays at the model's
    // default.
    if (pairs.size() < 3) return model;
    double covariance = 0, variance = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        covariance += (lengths[i] - meanLength) * (differences[i] - model.A);
        variance += (lengths[i] - meanLength) * (lengths[i] - meanLength);
    }
    // A single length says nothing of a slope.
    if (variance <= 0) return model;
    // Least squares: the slope is covariance over variance, and the intercept is shifted so the
    // line passes through the means. For (100,101), (200,202) and (300,303) the differences are 1,
    // 2 and 3, giving B = 200/20000 = 0.01 and A = 2 - 0.01·200 = 0.
    model.B = covariance / variance;
    model.A -= model.B * meanLength;
    return model;
}

EndSizeModels SizeCalibration::Models() const
{
    EndSizeModels models;
    // An end with no fit stays empty in the returned models.
    for (const EndFit& fit : Fits) models[static_cast<std::size_t>(fit.End)] = fit.Model;
    return models;
}

SizeCalibration CalibrateSizes(const ObservedProfiles& profiles, const std::vector<CalibrationMember>& members,
                               const MemberFragments& fragments, const CalibrationSettings& settings)
{
    SizeCalibration calibration;
    calibration.Rows = PairMembers(profiles, members, fragments, settings);
    std::array<bool, 2> ends{false, false};
    // An end counts as present when any profile of any sample has it, so a present end whose
    // calibration samples yield no pair makes FitEnd throw.
    for (const ObservedProfile& profile : profiles.Profiles) ends[static_cast<std::size_t>(profile.End)] = true;
    for (int end : {0, 1})
        if (ends[static_cast<std::size_t>(end)]) calibration.Fits.push_back(FitEnd(end, calibration.Rows));
    return calibration;
}
