#pragma once
// The informational options every command-line tool is expected to answer.

// With exactly one argument, "--help" or "--version", prints the usage or
// the version line to standard output and returns true: the caller ends
// with status 0 before the run set-up, so nothing is read or created.
// Any other command line returns false and is left to the run set-up,
// which takes a single argument as the parameter file name.
bool HandleInformationalOption(int argc, const char* const* argv);
