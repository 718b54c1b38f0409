#pragma once
// The driver's side of the run's own streams: the transcript and the
// sequence files the Run holds.

#include "app/setup/Run.h"

#include <ostream>

// The transcript while it can still be written; null before it is opened
// or after it failed.
std::ostream* WritableTranscript(Run& run);

// The end of a run: closes the sequence outputs, then the transcript (whose
// failure is then told on the console only, as it is closed), then checks
// the console itself (told on standard error). Each failure throws a
// RunError naming the file.
void CloseRunOutputs(Run& run);

// A set-up that stopped: closes every stream without a check, before the
// directories they are in are removed.
void CloseSetUpStreams(Run& run);
