#pragma once

// The whole run: set-up from the parameter file, the sequence loop and the
// reports. Returns the process exit status. Each call is a run of its own,
// with nothing left of an earlier one in the process.
int RunQuorin(int argc, const char* const* argv);
