#pragma once
// The driver's side of the run's own streams: the transcript and the
// sequence files the Run holds.

#include "app/setup/Run.h"

#include <cstddef>
#include <ostream>

// The transcript while it can still be written; null before it is opened
// or after it failed.
std::ostream* WritableTranscript(Run& run);

// The end of a run: closes the sequence outputs, gives every output its
// final name, ends the console and the transcript with "Run completed: N
// files written." (or, for a run whose input failed, "Run failed: ..."),
// then closes the transcript (whose failure is then told on the console
// only, as it is closed) and checks the console itself (told on standard
// error). Each failure throws a RunError naming the file.
void CloseRunOutputs(Run& run, bool failed);

// A run stopped after its set-up: closes every stream without a check,
// removes the outputs it had not finished, and ends the console and the
// transcript with "Run failed: ...".
void AbandonRunOutputs(Run& run);

// A set-up that stopped: closes every stream without a check, before the
// directories they are in are removed.
void CloseSetUpStreams(Run& run);
