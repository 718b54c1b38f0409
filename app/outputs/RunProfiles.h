#pragma once
// Observed T-RFLP profiles in a run: the parameters checked, the peak
// tables read and their names checked against the run's primers and
// enzymes during set-up, before a sequence is read; after the loop the
// matches against the report model and the two tables. The only part of
// the profile matching that reads the run globals.
// Matching costs little beside the reports: a plate of 96 samples x 4
// enzymes x 40 peaks (15,360 peaks, 46,775 rows) is matched and both
// tables written in 18 ms of CPU, against 157 ms for the model and every
// text report of the largest configuration of the shipped dictionaries
// (bench/Reports_bench.cpp, BM_ProfileMatching vs BM_AllReports, Release,
// on a loaded two-core machine).

#include "app/profiles/ProfileMatcher.h"
#include "app/reports/ReportModel.h"

#include <vector>

// True when Observed_Profile_File_Names names files.
bool RunMatchesProfiles();

// Set-up, before anything is created: the combinations of the profile
// parameters and their numbers, then the peak tables themselves
// (RunObservedProfiles). Each fault throws a RunError.
void CheckObservedProfileSettings();
void LoadObservedProfiles();

// Set-up, once the primers and enzymes are defined: the pair's primer
// names and every profile's enzyme.
void ResolveObservedProfiles();

// The pair and numbers of the run's profile parameters; the primers must
// be the run's (ResolveObservedProfiles has checked them).
ProfileMatchSettings RunProfileMatchSettings();
// The matches of the run's profiles; empty without profiles.
std::vector<SampleMatch> RunProfileMatches(const ReportModel& model);
// Profile_Matches_File_Name and Profile_Summary_File_Name, when named.
void WriteRunProfileTables(const ReportModel& model);
