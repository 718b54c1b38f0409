#pragma once
// The end every analysis shares, whether it read sequences or merged
// statistics files: the reports, the page, the lines that turn unusable
// input into a failed run, and the closing of the run's outputs.

#include "app/enzyme_sets/EnzymeSetRanking.h"
#include "app/sequence/InputOutcome.h"
#include "app/profiles/SizeModel.h"
#include "app/reports/ReportModel.h"
#include "app/setup/Run.h"

#include <chrono>
#include <vector>

// Returns the exit status: AbortExitStatus when a DNA file could not be
// read or no valid sequence was analysed, else 0. `start` is when the run
// began: the page tells the time of everything before it.
// `models`: the calibrated ends the profiles are matched with; `sets`: the
// enzyme-set table's rows (none in a merge).
int FinishRun(Run& run, const ReportModel& model, const EndSizeModels& models, const std::vector<EnzymeSetRow>& sets,
              const InputOutcome& outcome, const std::vector<InputFileRecords>& files,
              std::chrono::steady_clock::time_point start);
