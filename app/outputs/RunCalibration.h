#pragma once
// Sizes calibrated on the run's mock community, after the sequence loop:
// the members' T-RFs it kept, paired with the calibration samples' peaks
// (app/calibration/SizeCalibration.h); each end's model told on the
// console and in the transcript, unpaired members noted, and
// Calibration_Output_File_Name written when named.

#include "app/calibration/MemberFragments.h"
#include "app/profiles/SizeModel.h"
#include "app/setup/Run.h"

#include <memory>

// The members' T-RFs to collect during the loop; null when the run does
// not calibrate.
std::unique_ptr<MemberFragments> CreateMemberFragments(const Run& run);

// The model of each end the profiles have; none without calibration. Writes
// to the run's transcript. An
// end without a pair, or a member the DNA files lack, throws a RunError.
EndSizeModels CalibrateRunSizes(Run& run, const MemberFragments* members);
