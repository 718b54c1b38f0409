#pragma once
// The driver's side of a stop: the one place that shows a RunError and
// chooses the exit status, and the clean-up of a set-up that did not
// finish.

#include "util/RunError.h"

#include <ostream>
#include <string>
#include <vector>

// Shows the stop's text on `console` (on `standardError` for the form that
// says standard output failed), then in `transcript` when given, and
// flushes both: the transcript must hold the stop whatever follows.
// Returns the exit status.
int ReportStop(const RunError& error, std::ostream& console, std::ostream& standardError, std::ostream* transcript);

// The directories a run's set-up created, in order of creation. A set-up
// that stops removes them, newest first, so that the corrected rerun finds
// things as they were before: no half-made results directory, no
// parameter-file copy that would refuse the rerun. Directories that were
// there before the run are never listed and never touched.
class CreatedDirectories {
public:
    void Add(const std::string& directory) { directories_.push_back(directory); }
    // Creates `directory` (nothing for an empty name) and lists it when
    // this call made it. Throws as CreateDirectory does.
    void Create(const std::string& directory);
    void RemoveAll();

private:
    std::vector<std::string> directories_;
};
