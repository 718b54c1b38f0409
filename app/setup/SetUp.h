#pragma once
// The run set-up: parameters, checks, results directory and analysis log,
// primers and enzymes.

#include "app/resolution/ResolutionSettings.h"
#include "app/setup/RunParameters.h"

struct Run;
class CreatedDirectories;

// Reads the parameter file named on the command line (or asked for), checks
// and normalises the values, creates the results directory with its log and
// the sequence streams, and defines the primers and enzymes, each step
// handing its result to `run`. Every failure throws a RunError; `created`
// lists the directories made until then.
void ProcessParams(Run& run, int argc, const char* const* argv, CreatedDirectories& created);

// The instrument of the run's parameters (Detection_Min_Length,
// Detection_Max_Length, Size_Resolution), for the resolution report and any
// output that ranks by it.
ResolutionSettings RunResolutionSettings(const ResolvingPowerParameters& parameters);
