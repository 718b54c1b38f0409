#pragma once

// The whole run: set-up from the parameter file, the sequence loop and the
// reports. Returns the process exit status.
int RunQuorin(int argc, const char* const* argv);
