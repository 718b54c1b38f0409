#pragma once

// The analysis after the set-up: the sequence loop over every DNA file,
// then the primer-pair and primer-enzyme reports. Reads the run globals.
// Returns the exit status: AbortExitStatus when a DNA file could not be
// read or no valid sequence was analysed (the reports are written all the
// same, and the last lines say what failed), else 0.
int RunAnalysis();
