#include "app/run/RunQuorin.h"

#include "app/run/CommandLine.h"
#include "app/run/CreatedDirectories.h"
#include "app/run/Quorin_globals.h"
#include "app/setup/SetUp.h"
#include "app/run/RunAnalysis.h"
#include "app/run/RunStop.h"

#include <iostream>

namespace {

// The transcript takes the stop as well while it can still be written.
int ShowStop(const RunError& error)
{
    std::ostream* transcript = ScreenStream.is_open() && ScreenStream.good() ? &ScreenStream : nullptr;
    return ReportStop(error, std::cout, std::cerr, transcript);
}

// Closed before their directories go; nothing of them is kept.
void CloseSetUpStreams()
{
    for (std::ofstream* stream : {&ScreenStream, &AcceptedStream, &Rejected_No_Primers_Stream,
                                  &Rejected_No_Enzymes_Stream})
        if (stream->is_open()) stream->close();
}

}  // namespace

int RunQuorin(int argc, const char* const* argv)
{
    if (HandleInformationalOption(argc, argv)) return 0;
    CreatedDirectories created;
    try {
        ProcessParams(argc, argv, created);
    } catch (const RunError& error) {
        const int status = ShowStop(error);
        CloseSetUpStreams();
        created.RemoveAll();
        return status;
    }
    try {
        return RunAnalysis();
    } catch (const RunError& error) {
        return ShowStop(error);
    }
}
