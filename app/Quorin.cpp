/*
 * Runs one analysis after the parameters are processed, unless an informational option is handled
 * first.
 */
#include "app/Quorin.h"

#include "app/CommandLine.h"
#include "app/Quorin_params.h"
#include "app/RunAnalysis.h"

int RunQuorin(int argc, const char* const* argv)
{
    // An informational option ends the program before any parameters are read.
    if (HandleInformationalOption(argc, argv)) return 0;
    ProcessParams(argc, argv);
    RunAnalysis();
    return 0;
}
