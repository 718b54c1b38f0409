/*
 * Drives one run in two guarded stages, set-up and then analysis. A RunError from either stage is
 * shown through ReportStop, and each stage cleans up in its own way.
 */
#include "app/run/RunQuorin.h"

#include "app/run/CommandLine.h"
#include "app/setup/CreatedDirectories.h"
#include "app/run/RunStreams.h"
#include "app/run/RunAnalysis.h"
#include "app/run/RunStop.h"
#include "app/setup/SetUp.h"

#include <iostream>

namespace {

// The transcript takes the stop as well while it can still be written.
int ShowStop(Run& run, const RunError& error)
{
    return ReportStop(error, std::cout, std::cerr, WritableTranscript(run));
}

}  // namespace

int RunQuorin(int argc, const char* const* argv)
{
    // This returns before a Run exists, so nothing is opened or created.
    if (HandleInformationalOption(argc, argv)) return 0;
    Run run;
    CreatedDirectories created;
    try {
        ProcessParams(run, argc, argv, created);
    } catch (const RunError& error) {
        const int status = ShowStop(run, error);
        // The streams are closed before the directories the set-up made are removed, since those
        // streams write into them.
        CloseSetUpStreams(run);
        created.RemoveAll();
        return status;
    }
    try {
        return RunAnalysis(run);
    } catch (const RunError& error) {
        const int status = ShowStop(run, error);
        // After a set-up has finished, its directories stay; only the unfinished outputs are
        // dropped.
        AbandonRunOutputs(run);
        return status;
    }
}
