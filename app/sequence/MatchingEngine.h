#pragma once
// The matching engine of a run. Both give the same marks, counts and
// outputs: the indexed engine finds each primer's and enzyme's sites once
// per sequence and answers every pair and enzyme from them; the reference
// engine scans the sequence again for every question. The reference is
// chosen only by the environment variable QUORIN_ENGINE=reference, a
// switch for benchmarking and diagnosing the indexed engine.

#include "app/sequence/SequenceEvaluator.h"
#include "nucleotide/PrimerEnzymeParameters.h"
#include "nucleotide/SequenceMatcher.h"

// True when QUORIN_ENGINE asks for the reference engine.
bool ReferenceEngineRequested();
// The engine QUORIN_ENGINE asks for; the indexed one unless it names the reference.
SequenceMatcher::Engine RequestedEngine();

// The matcher of the run's items, in their order; the items must outlive it.
SequenceMatcher MakeSequenceMatcher(const PrimerEnzymeParameters& parameters, const RunItems& items,
                                    SequenceMatcher::Engine engine);
