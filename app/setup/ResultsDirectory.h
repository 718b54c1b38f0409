#pragma once
// The results directory and the analysis log of a run.

#include <string>

class CreatedDirectories;

// Names and creates the results directory (OutputDirectoryRoot, date-stamped
// on request), its log directory with a copy of the parameter file, the
// transcript ScreenStream (after showing the title), both parameter
// listings and the version file; then the sequence subdirectories and
// streams. Returns the log directory. Any failure throws a RunError; the
// directories made until then are in `created`.
std::string CreateResultsDirectoryAndLog(CreatedDirectories& created);
