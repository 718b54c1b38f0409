#pragma once
// The table of run parameters.

#include "app/setup/RunParameters.h"
#include "params/TxtParamChain.h"

// Registers the run parameters with `chain`, in the order of the listings,
// each bound to its field of `parameters` (which receives its default):
// `parameters` must outlive the chain's use. The symbolic-value
// dictionaries live as long as the process.
void RegisterRunParameters(TxtParamChain& chain, RunParameters& parameters);
