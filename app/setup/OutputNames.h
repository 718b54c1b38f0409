#pragma once
// The files a run writes, named by its parameters, and the checks that
// keep them apart from each other and from the run's inputs: all made
// before anything is created.

#include "app/setup/RunParameters.h"

#include <string>
#include <vector>

// The folders of the results directory the run makes for itself.
constexpr const char* LogFolder = "log_of_analysis";
constexpr const char* AcceptedFolder = "accepted_sequences";
constexpr const char* RejectedFolder = "rejected_sequences";

struct NamedOutput {
    const char* Parameter;  // the parameter that names it
    const char* Folder;     // the folder of the results directory it is in; "" for the directory itself
    std::string FileName;   // as given
};

// Every output the parameters name (empty names left out), in the order of
// the listings. A merge writes no sequence file.
std::vector<NamedOutput> NamedOutputs(const RunParameters& parameters);

// Each name is a bare file name inside the results directory, not one of
// its folders, and no two outputs share a name (but for a forward report
// and its reverse counterpart, which then share one file, the reverse
// report after the forward one); each refusal throws a RunError naming the
// parameters and what to change.
void CheckOutputNames(const RunParameters& parameters);

// No output is one of the files the run reads: compared by device and
// inode where both exist, by normalised path otherwise. `resultsDirectory`
// as it will be named (an undated name; a dated one is new and can hold no
// input).
void CheckOutputsAreNotInputs(const RunParameters& parameters, const std::string& parameterFileName,
                              const std::string& resultsDirectory);

// The name of a primer or enzyme as part of a grouped file name: refused
// (RunError) when it holds '/' or NUL or is "." or "..", which would put
// the file elsewhere or fail after the whole analysis.
void CheckGroupedFileNamePart(const std::string& kind, const std::string& name);
