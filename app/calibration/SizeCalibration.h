#pragma once
// Sizes calibrated on a mock community: observed sizes drift from true
// lengths by a few bp, more for longer fragments, and differently for
// each dye. The calibration samples' peaks are paired with their known
// members' predicted T-RFs and one model per end, size = L + a + b·L, is
// fitted by least squares over every calibration sample and enzyme.
//
// Each member is paired on its own: its predicted T-RF L for the profile's
// enzyme and end with the nearest kept peak of that profile whose size s
// has |s - Shift - L| <= 10 bp (the shift only centres the window; ties:
// the smaller size). A peak may serve several members. With fewer than 3
// pairs (or a single length) b is 0 and a the mean of s - L.

#include "app/calibration/CalibrationMembers.h"
#include "app/calibration/MemberFragments.h"
#include "app/profiles/ObservedProfile.h"
#include "app/profiles/SizeModel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How far a peak may lie from a member's shifted T-RF to be paired, bp in millionths.
constexpr std::int64_t CalibrationWindow = 10 * MillionthsPerUnit;

struct CalibrationSettings {
    std::int64_t Shift = 0;            // bp in millionths
    std::int64_t MinRelativeArea = 0;  // percent in millionths: which peaks are kept
};

// One member in one profile of its sample.
struct CalibrationRow {
    std::string Sample;
    int End = 0;  // 0 forward, 1 reverse
    std::size_t EnzymeIndex = 0;
    std::string SequenceId;
    std::optional<std::uint32_t> Predicted;  // none: the member has no T-RF there
    std::optional<std::int64_t> Observed;    // bp in millionths; none: no peak within the window
};

struct EndFit {
    int End = 0;
    SizeModel Model;
    std::size_t Pairs = 0;
    double Rms = 0;  // bp, of the pairs' residuals
};

struct SizeCalibration {
    // Calibration samples in the order first listed, each sample's
    // profiles by end (forward first) then enzyme, members in list order.
    std::vector<CalibrationRow> Rows;
    std::vector<EndFit> Fits;  // forward first; only ends the profiles have

    EndSizeModels Models() const;
};

// Throws a RunError when a member's sequence was never read, or when an
// end the profiles have yields no pair.
SizeCalibration CalibrateSizes(const ObservedProfiles& profiles, const std::vector<CalibrationMember>& members,
                               const MemberFragments& fragments, const CalibrationSettings& settings);

// The least-squares model of (length, size) pairs, as above.
SizeModel FitSizeModel(const std::vector<std::pair<double, double>>& pairs);
