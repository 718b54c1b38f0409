#pragma once
// The files a run reads, named by its parameters, checked before anything
// is created.

#include "app/setup/RunParameters.h"

#include <string>
#include <vector>

struct NamedInput {
    const char* Parameter;  // the parameter that names it, or "the parameter file"
    std::string FileName;
    // Read whole by set-up before anything is created, with messages of
    // their own (the parameter file, taxonomy and profile files).
    bool ReadBySetUp = false;
};

// Every file the run reads: the parameter file, then the DNA files (but
// standard input, "-"), dictionaries, taxonomy, profile and statistics
// files, in the order of the listings.
std::vector<NamedInput> NamedInputs(const RunParameters& parameters, const std::string& parameterFileName);

// Each DNA, dictionary and statistics file opens for reading (taxonomy and
// profile files are read in full during set-up, before anything is
// created, and the parameter file is read already);
// the first that does not throws a RunError naming the parameter, the file
// and the reason.
void CheckInputsOpen(const RunParameters& parameters);
