#pragma once
// The matching engine of a run. Both give the same marks, counts and
// outputs: the indexed engine finds each primer's and enzyme's sites once
// per sequence and answers every pair and enzyme from them; the reference
// engine scans the sequence again for every question. The reference is
// chosen only by the environment variable QUORIN_ENGINE=reference, a
// switch for benchmarking and diagnosing the indexed engine.

#include "app/SequenceEvaluator.h"
#include "nucleotide/IndexedMatcher.h"
#include "nucleotide/NucDNA_Alg.h"

#include <memory>

// True when QUORIN_ENGINE asks for the reference engine.
bool ReferenceEngineRequested();

// The indexed matcher over `matcher` (parameters associated) and the run's
// items, or null for the reference engine. Both arguments must outlive it.
std::unique_ptr<IndexedMatcher> MakeIndexedMatcher(PrimerEnzymeAlgorithms& matcher, const RunItems& items);
