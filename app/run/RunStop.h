#pragma once
// The driver's side of a stop: the one place that shows a RunError and
// chooses the exit status.

#include "util/RunError.h"

#include <ostream>

// Shows the stop's text on `console` (on `standardError` for the form that
// says standard output failed), then in `transcript` when given, and
// flushes both: the transcript must hold the stop whatever follows.
// Returns the exit status.
int ReportStop(const RunError& error, std::ostream& console, std::ostream& standardError, std::ostream* transcript);
