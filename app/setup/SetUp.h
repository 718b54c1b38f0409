#pragma once
// The run set-up: parameters, checks, results directory and analysis log,
// primers and enzymes.

#include "app/resolution/ResolutionSettings.h"
#include "params/TxtParamChain.h"

#include <string>

class CreatedDirectories;

// Registers the run parameters with `chain`, in the order of the listings,
// bound to the globals of Quorin_globals.h (which receive their defaults).
// The symbolic-value dictionaries live as long as the process.
void RegisterRunParameters(TxtParamChain& chain);

// Reads the parameter file named on the command line (or asked for), checks
// and normalises the values, creates the results directory with its log and
// the sequence streams, and defines the primers and enzymes. Every failure
// throws a RunError; `created` lists the directories made until then.
void ProcessParams(int argc, const char* const* argv, CreatedDirectories& created);

// The instrument of the run's parameters (Detection_Min_Length,
// Detection_Max_Length, Size_Resolution), for the resolution report and any
// output that ranks by it.
ResolutionSettings RunResolutionSettings();

// Reads the dictionaries, builds ForwardPrimers, ReversePrimers and
// Enzymes, tells the console how named items were read, and writes the
// duplicates reports into `logDirectory`.
void DefinePrimersAndEnzymes(const std::string& logDirectory);
