#pragma once

// The analysis after the set-up: the sequence loop over every DNA file,
// then the primer-pair and primer-enzyme reports. Reads the run globals.
void RunAnalysis();
