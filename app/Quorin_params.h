#pragma once
// The run set-up: parameters, checks, results directory and analysis log,
// primers and enzymes.

#include "params/TxtParamChain.h"

#include <string>

// Registers the run parameters with `chain`, in the order of the listings,
// bound to the globals of Quorin_globals.h (which receive their defaults).
// The symbolic-value dictionaries live as long as the process.
void RegisterRunParameters(TxtParamChain& chain);

// Reads the parameter file named on the command line (or asked for), checks
// and normalises the values, creates the results directory with its log and
// the sequence streams, and defines the primers and enzymes. Returns only
// on success; every failure ends the process with its message and status 1.
void ProcessParams(int argc, const char* const* argv);

// Reads the dictionaries, builds ForwardPrimers, ReversePrimers and
// Enzymes, and writes the duplicates reports into `logDirectory`.
void DefinePrimersAndEnzymes(const std::string& logDirectory);
