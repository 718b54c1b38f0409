#pragma once
// RunQuorin called inside the test process, as main would call it: the
// set-up refusals and whole runs checked without starting the binary.

#include "support/TestSupport.h"

#include <string>
#include <vector>

// Calls RunQuorin with argv {"quorin", arguments...} in `workingDirectory`
// (the process's own is restored afterwards), `input` on standard input.
// The output holds standard output and standard error in the order
// written, as CommandResult does for the binary.
CommandResult RunInProcess(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                           const std::string& input = "");
