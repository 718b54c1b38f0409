#pragma once
// Observed T-RFLP profiles in a run's set-up: the parameters checked, the
// peak tables read, and their names checked against the run's primers and
// enzymes, before a sequence is read.

#include "app/calibration/CalibrationMembers.h"
#include "app/profiles/ObservedProfile.h"
#include "app/profiles/ProfileMatcher.h"
#include "app/setup/Run.h"
#include "app/setup/RunParameters.h"

#include <ostream>
#include <vector>

// True when Observed_Profile_File_Names names files.
bool RunMatchesProfiles(const ObservedProfileParameters& parameters);

// Before anything is created: the combinations of the profile parameters
// and their numbers. Each fault throws a RunError.
void CheckObservedProfileSettings(const RunParameters& parameters);
// The peak tables; none without profiles. A fault throws a RunError.
ObservedProfiles LoadObservedProfiles(const ObservedProfileParameters& parameters);

// The members of Observed_Calibration_File; none without it. A sample
// without a profile throws a RunError.
std::vector<CalibrationMember> LoadCalibrationMembers(const ObservedProfileParameters& parameters,
                                                      const ObservedProfiles& profiles);

// The console notes of resolved profiles: rows skipped per peak table,
// samples whose profiles are of one enzyme only.
void TellObservedProfileNotes(const ObservedProfiles& profiles, const PrimersAndEnzymes& items,
                              std::ostream& transcript);

// Once the primers and enzymes are defined: the pair's primer names and
// every profile's enzyme, resolved against `items`; a name the run does
// not have throws a RunError.
ObservedProfiles ResolveObservedProfiles(ObservedProfiles profiles, const ObservedProfileParameters& parameters,
                                         const PrimersAndEnzymes& items);

// The pair and numbers of the run's profile parameters; the primers must
// be the run's (ResolveObservedProfiles has checked them).
ProfileMatchSettings RunProfileMatchSettings(const ObservedProfileParameters& parameters,
                                             const PrimersAndEnzymes& items);
