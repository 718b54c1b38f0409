#pragma once
// The results directory of a run, its analysis log and its sequence
// streams. Every failure throws a RunError; the directories made until then
// are listed in `created`, for the stopped set-up to remove.

#include "app/setup/Run.h"
#include "app/setup/RunParameters.h"

#include <fstream>
#include <string>

class CreatedDirectories;

// Names (Output_Directory_Root, date-stamped on request) and creates the
// results directory; returns its name. A dated name taken already, by a
// run started in the same second, gets a suffix (_2, _3, ...).
std::string CreateResultsDirectory(const OutputParameters& outputs, CreatedDirectories& created);

// Locks the results directory for this run (a live run holding it stops
// this one, naming its process) and refuses one that holds an earlier
// run's results, naming the fixes.
void ClaimResultsDirectory(const std::string& resultsDirectory, DirectoryLock& lock, CreatedDirectories& created);

// Creates log_of_analysis inside the results directory; returns its name.
std::string CreateAnalysisLog(const std::string& resultsDirectory, CreatedDirectories& created);

// The copy of the parameter file as read. It never overwrites: a second run
// into the same undated results directory stops here instead of mixing two
// analyses.
void CopyParameterFile(const ParameterFileInput& parameterFile, const std::string& logDirectory);

// Shows the title on the console, opens the transcript in the log directory
// and writes the title there.
std::ofstream OpenTranscriptAndShowTitle(const std::string& logDirectory, bool useLocaleSettings);

// Both parameter listings (the values after normalisation) and the version
// file.
void WriteAnalysisLog(const TxtParamChain& chain, const std::string& logDirectory, bool useLocaleSettings);

// The subdirectories and streams of the sequence outputs the parameters
// name; the others stay closed.
SequenceStreams OpenSequenceOutputs(const OutputParameters& outputs, const std::string& resultsDirectory,
                                    CreatedDirectories& created);
