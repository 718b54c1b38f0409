#pragma once
// Running the built program on a parameter file in a temporary directory
// and looking at what it left behind.

#include "support/TestSupport.h"

#include <string>
#include <vector>

// Parameter lines naming the input fixtures (tests/data/app/inputs).
extern const char* const InputLines;

// Copies the input fixtures into `dir`.
void CopyInputs(const TempDir& dir);

// Every path below `root`, relative, sorted, directories with a trailing
// '/', each UTC time stamp replaced by "<stamp>".
std::vector<std::string> Tree(const std::string& root);

// `text` with each UTC time stamp replaced by "<stamp>".
std::string MaskStamps(const std::string& text);

// The last line of a run that got past its set-up, "Run completed: ..." or
// "Run failed: ..."; empty when `text` does not end with one.
std::string EndLineOf(const std::string& text);
// `text` without that line and the blank line before it.
std::string WithoutEndLine(const std::string& text);

// The title box that starts the console output and the transcript.
std::string TitleBox();

constexpr const char* SetupSeparator = "\n-------------------------------------------------\n";
constexpr const char* StampPattern = "UTC_[0-9]{4}_[0-9]{2}[A-Z][a-z]{2}_[0-9]{2}_Time_[0-9]{2}_[0-9]{2}_[0-9]{2}";
