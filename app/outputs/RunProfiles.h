#pragma once
// Observed T-RFLP profiles after the loop: the matches of the run's
// profiles against the report model and the two tables. The profiles were
// read and checked during set-up (app/setup/ProfileSetUp.h).
// Matching costs little beside the reports: a plate of 96 samples x 4
// enzymes x 40 peaks (15,360 peaks, 46,775 rows) is matched and both
// tables written in 18 ms of CPU, against 157 ms for the model and every
// text report of the largest configuration of the shipped dictionaries
// (bench/Reports_bench.cpp, BM_ProfileMatching vs BM_AllReports, Release,
// on a loaded two-core machine).

#include "app/profiles/ProfileMatcher.h"
#include "app/profiles/SizeModel.h"
#include "app/reports/ReportModel.h"
#include "app/setup/Run.h"

#include <vector>

// The matches of the run's profiles; empty without profiles.
// `models`: the calibrated ends; the others are matched with the shift.
std::vector<SampleMatch> RunProfileMatches(const Run& run, const ReportModel& model, const EndSizeModels& models);
// Profile_Matches_File_Name and Profile_Summary_File_Name, when named.
void WriteRunProfileTables(const Run& run, const ReportModel& model, const EndSizeModels& models);
