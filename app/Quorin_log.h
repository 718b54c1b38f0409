#pragma once
// The results directory and the analysis log of a run.

#include "util/ConsoleUtils.h"

#include <string>

// Names and creates the results directory (OutputDirectoryRoot, date-stamped
// on request), its log directory with a copy of the parameter file, the
// transcript ScreenStream (after showing the title), both parameter
// listings and the version file; then the sequence subdirectories and
// streams. Returns the log directory. Any failure ends the process.
std::string CreateResultsDirectoryAndLog();
