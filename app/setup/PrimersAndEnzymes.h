#pragma once
// The primers and enzymes of a run.

#include "app/setup/Run.h"
#include "app/setup/RunParameters.h"

#include <ostream>
#include <string>

// Reads the dictionaries and builds the primer and enzyme lists the
// parameters name (each read listed in `transcript`), tells the console
// how named items were read, and writes the duplicates reports into
// `logDirectory`. Stops with "No ... specified" without a primer.
PrimersAndEnzymes DefinePrimersAndEnzymes(const RunParameters& parameters, std::ostream& transcript,
                                          const std::string& logDirectory);
